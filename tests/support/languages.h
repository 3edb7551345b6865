#pragma once

#include <QStringList>

namespace tabulo::test {

// The languages built into the programs besides English ("de", "pt_BR"): CMake's TABULO_LANGUAGES,
// the one list, so that a language added there is checked by every test that goes through them all.
QStringList builtLanguages();

} // namespace tabulo::test
