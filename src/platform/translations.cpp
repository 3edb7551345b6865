#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tabulo {

namespace {

    // The translations are built into the program (CMake's qt_add_translations, in src/platform).
    const char* const kFolder = ":/i18n";
    const char* const kPrefix = "tabuloscope_";
    // English's own plural forms ("1 cell", "2 cells"): the texts are written in English, so this
    // catalogue holds the counted texts only, and is not a language to choose.
    const char* const kEnglishPlurals = "tabuloscope_en";

    // "pt-BR" -> "pt_BR"; "zh-Hans-CN" stays, and falls back to its language only.
    QString fileLanguage(const QString& uiLanguage)
    {
        return QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
    }

    bool isEnglish(const QString& language)
    {
        return language == u"C" || language == u"en" || language.startsWith(QLatin1String("en_"));
    }

    // The translation for `language` or, failing that, for the languages it narrows down to:
    // "de_AT" finds "de". Never the bare prefix, which would be a file for no language at all.
    QString availableFor(const QString& language)
    {
        QString name = language;
        while (!name.isEmpty()) {
            if (QFile::exists(QStringLiteral("%1/%2%3.qm").arg(QLatin1String(kFolder), QLatin1String(kPrefix), name)))
                return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            name.truncate(cut < 0 ? 0 : cut);
        }
        return {};
    }

    // The installed pair; a new call replaces both.
    std::unique_ptr<QTranslator>& programTranslator()
    {
        static std::unique_ptr<QTranslator> translator;
        return translator;
    }

    QString& installedName()
    {
        static QString name;
        return name;
    }

    std::unique_ptr<QTranslator>& qtTranslator()
    {
        static std::unique_ptr<QTranslator> translator;
        return translator;
    }

    std::unique_ptr<QTranslator>& englishTranslator()
    {
        static std::unique_ptr<QTranslator> translator;
        return translator;
    }

    // Installs a translator from `file` in `folder` in `slot`; false if there is no such file.
    bool install(std::unique_ptr<QTranslator>& slot, const QString& file, const QString& folder)
    {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file, folder))
            return false;
        QCoreApplication::installTranslator(translator.get());
        slot = std::move(translator);
        return true;
    }

} // namespace

QStringList interfaceLanguages()
{
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return {};
    return QLocale::system().uiLanguages();
}

QString installTranslators(const QStringList& languages)
{
    // Destroying a translator removes it from the application.
    programTranslator().reset();
    qtTranslator().reset();
    installedName().clear();
    // Installed first, so that a language's own catalogue, installed after it, is asked first; a
    // counted text that a catalogue still lacks then reads as good English.
    if (!englishTranslator())
        install(englishTranslator(), QLatin1String(kEnglishPlurals), QLatin1String(kFolder));

    QString chosen;
    for (const QString& uiLanguage : languages) {
        const QString language = fileLanguage(uiLanguage);
        if (isEnglish(language))
            break;
        chosen = availableFor(language);
        if (!chosen.isEmpty())
            break;
    }
    if (chosen.isEmpty())
        return {};

    if (!install(programTranslator(), QLatin1String(kPrefix) + chosen, QLatin1String(kFolder)))
        return {};
    installedName() = chosen;
    // Qt's catalogue may be missing (qt6-translations-l10n not installed): Qt's few own texts then
    // stay English.
    install(qtTranslator(), QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return chosen;
}

QString installedLanguage() { return installedName(); }

} // namespace tabulo
