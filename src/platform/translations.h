#pragma once

#include <QStringList>

namespace tabulo {

// The user's languages for the interface, most wanted first, as the environment asks for them. Empty
// when the messages locale is C or POSIX (LC_ALL, else LC_MESSAGES, else LANG): as with gettext,
// LANGUAGE then counts for nothing, and every text stays as written (in English's plural forms).
QStringList interfaceLanguages();

// Installs the program's translation and Qt's own (the standard dialogs and buttons, the command-line
// help) for the first of `languages` that the program is translated into; English, which the texts
// are written in, ends the search. Replaces what an earlier call installed; an empty list leaves every
// text in English. Returns the language installed ("de", "pt_BR"), or an empty text for English.
// English's plural forms ("1 cell", "2 cells") are installed in every case, under C too.
QString installTranslators(const QStringList& languages = interfaceLanguages());

// The language that installTranslators installed last ("de", "pt_BR"), or an empty text for English.
QString installedLanguage();

} // namespace tabulo
