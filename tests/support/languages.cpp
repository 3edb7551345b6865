/*
 * Splits the comma-separated TABULO_LANGUAGES string into one entry per language.
 */
#include "languages.h"

namespace tabulo::test {

QStringList builtLanguages() { return QString::fromLatin1(TABULO_LANGUAGES).split(QLatin1Char(',')); }

} // namespace tabulo::test
