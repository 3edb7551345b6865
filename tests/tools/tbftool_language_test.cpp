// tbftool in the user's language: its help and messages follow LANG; C, and the help2man run that
// makes the man page, keep them English.
#include "languages.h"
#include "tbftool_run.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // The environment of a user whose session runs in `lang`, with nothing else set.
    QProcessEnvironment sessionIn(const QString& lang, const QString& language = QString())
    {
        // Starts from the full system environment and removes LC_ALL, LC_MESSAGES and LANGUAGE,
        // which would otherwise take precedence over LANG when a language is chosen.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANGUAGE" })
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), lang);
        // An empty language leaves LANGUAGE unset, so LANG alone decides.
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        return environment;
    }

    // Columns on a terminal: East Asian wide characters take two.
    int columns(const QString& line)
    {
        // Counts UTF-16 code units, adding 2 for each unit in the listed wide ranges and 1 for
        // every other. For example, two CJK ideographs count 4, and a character beyond U+FFFF
        // counts 2 through its two surrogates.
        int n = 0;
        for (const QChar c : line) {
            const char16_t u = c.unicode();
            const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF)
                || (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F)
                || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
            n += wide ? 2 : 1;
        }
        return n;
    }

    TEST(TbftoolLanguage, HelpAndMessagesInFrench)
    {
        const QProcessEnvironment french = sessionIn(QStringLiteral("fr_FR.UTF-8"));
        const ToolRun help = runTool({ QStringLiteral("--help") }, french);
        ASSERT_EQ(help.exitCode, 0) << testing::PrintToString(help);
        // The French texts contain U+202F, a narrow no-break space, before each colon. The match
        // therefore checks the translation's typography as well as its words.
        for (const char* text : { "Lit, vérifie, construit et dessine des fichiers Tabuloscope (TBF 1.0).",
                 "Verbes\u202f:", "Codes de sortie\u202f:", "dump\u202f: afficher la source JSON.",
                 "Charger FILE exactement comme la visionneuse.", "dump FILE [--json | --csv]" })
            EXPECT_TRUE(help.out.contains(QString::fromUtf8(text))) << text << "\n" << help.out.toStdString();
        // Qt's own part of the help, from its catalogue (qt6-translations-l10n).
        EXPECT_TRUE(help.out.contains(QStringLiteral("Options :"))) << help.out.toStdString();

        // An unknown verb must give exit code 3, name the verb between French guillemets, and
        // point to --help.
        const ToolRun wrong = runTool({ QStringLiteral("frob") }, french);
        EXPECT_EQ(wrong.exitCode, 3);
        EXPECT_TRUE(wrong.err.contains(QString::fromUtf8("tbftool: verbe inconnu «\u202ffrob\u202f»")))
            << wrong.err.toStdString();
        EXPECT_TRUE(wrong.err.contains(QStringLiteral("Lancez tbftool --help pour en savoir plus.")))
            << wrong.err.toStdString();
    }

    // A refused CSV source is explained in French; the column names, a file format, stay as they are.
    TEST(TbftoolLanguage, CsvRefusalInFrench)
    {
        // The CSV source holds only a header row. Its last column, "Couleur", is not one of the
        // table's columns.
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("tableau.csv"));
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Cell,Place,Symbol,Couleur\r\n");
        file.close();
        const ToolRun refused = runTool({ QStringLiteral("build"), source, dir.filePath(QStringLiteral("out.tbf")) },
            sessionIn(QStringLiteral("fr_FR.UTF-8")));
        // Exit code 2 marks a refused source. The message is French, but the valid column names in
        // it stay in English.
        EXPECT_EQ(refused.exitCode, 2) << testing::PrintToString(refused);
        EXPECT_TRUE(refused.err.startsWith(source
            + QString::fromUtf8(
                ": ligne 1, colonne «\u202fCouleur\u202f»: pas une colonne d'un tableau\u202f; les colonnes sont "
                "\"Cell\", \"Place\", \"Symbol\", \"Symbol type\", \"Hidden\"")))
            << refused.err.toStdString();
        // A refused source leaves no output file behind.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.tbf"))));
    }

    // The CSV table is a file format: written under one language, it builds under any other.
    TEST(TbftoolLanguage, ACsvTableWrittenInOneLanguageBuildsInAnother)
    {
        QTemporaryDir dir;
        const QString table = TbfBuilder().write(dir, QStringLiteral("table.tbf"));
        // The table is dumped under German and then under Japanese; each dump must rebuild into
        // the same bytes.
        for (const char* lang : { "de_DE.UTF-8", "ja_JP.UTF-8" }) {
            const ToolRun csv = runTool(
                { QStringLiteral("dump"), table, QStringLiteral("--csv") }, sessionIn(QString::fromLatin1(lang)));
            ASSERT_EQ(csv.exitCode, 0) << lang << testing::PrintToString(csv);
            // The CSV's own text stays in English whatever the session's language.
            EXPECT_TRUE(csv.out.contains(QStringLiteral("grid row 1, column 18"))) << lang;
            const QString source = dir.filePath(QStringLiteral("table.csv"));
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(csv.rawOut);
            file.close();
            const QString built = dir.filePath(QStringLiteral("built.tbf"));
            // The build runs with runTool's default environment, not the dump's language, so the
            // CSV has to cross between languages.
            const ToolRun build = runTool({ QStringLiteral("build"), source, built });
            ASSERT_EQ(build.exitCode, 0) << lang << testing::PrintToString(build);
            EXPECT_EQ(readAll(built), readAll(table)) << lang;
        }
    }

    TEST(TbftoolLanguage, EnglishUnderCPosixAndEnglishWhateverLanguageSays)
    {
        // The baseline help, taken with runTool's default environment, must contain the English
        // "Exit codes:".
        const ToolRun english = runTool({ QStringLiteral("--help") });
        ASSERT_EQ(english.exitCode, 0);
        ASSERT_TRUE(english.out.contains(QStringLiteral("Exit codes:")));
        // C, POSIX and C.UTF-8 are each paired with a LANGUAGE naming another language; en_US has
        // no LANGUAGE at all; en_GB has a LANGUAGE list that starts with en_GB. In every case the
        // help must match the baseline byte for byte.
        for (const auto& [lang, language] :
            { std::pair { "C", "fr" }, std::pair { "POSIX", "fr" }, std::pair { "C.UTF-8", "de" },
                std::pair { "en_US.UTF-8", "" }, std::pair { "en_GB.UTF-8", "en_GB:fr" } }) {
            const ToolRun help
                = runTool({ QStringLiteral("--help") }, sessionIn(QLatin1String(lang), QLatin1String(language)));
            EXPECT_EQ(help.out, english.out) << lang << " " << language;
        }
    }

    // The help's "Verbs:" as the language's catalogue words it ("Verben:").
    QString verbsHeading(const QString& language)
    {
        // The call is expected to report back the language it was given. It is then called with an
        // empty list before the looked-up text is returned.
        EXPECT_EQ(installTranslators({ language }), language);
        const QString verbs = QCoreApplication::translate("tbftool", "Verbs:");
        installTranslators({});
        return verbs;
    }

    TEST(TbftoolLanguage, EveryLanguageHelpFitsEightyColumns)
    {
        // Every language the build produced is tested, and there must be at least one.
        const QStringList languages = builtLanguages();
        ASSERT_FALSE(languages.isEmpty());
        for (const QString& language : languages) {
            // A session in the language's main country: "de" as de_DE.UTF-8, "pt_BR" as pt_BR.UTF-8.
            const std::string lang = (QLocale(language).name() + QStringLiteral(".UTF-8")).toStdString();
            const QString verbs = verbsHeading(language);
            // The heading must differ from the English one. Otherwise a help that had fallen back
            // to English would pass the contains check below.
            ASSERT_NE(verbs, QStringLiteral("Verbs:")) << lang;
            const ToolRun help = runTool({ QStringLiteral("--help") }, sessionIn(QString::fromStdString(lang)));
            ASSERT_EQ(help.exitCode, 0) << lang;
            EXPECT_TRUE(help.out.contains(verbs)) << lang << "\n" << help.out.toStdString();
            // Each line of the help, measured with wide characters counted as two columns, must
            // fit in 80 columns.
            for (const QString& line : help.out.split(QLatin1Char('\n')))
                EXPECT_LE(columns(line), 80) << lang << ": " << line.toStdString();
        }
    }

} // namespace
} // namespace tabulo::test
