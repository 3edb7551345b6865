// The catalogues as a native speaker reads them: every message translated; each counted text in the
// plural form that the language's rule gives for 1, 2, 5 and 21; and each glossary term of
// translations/glossary.md translated by its one word wherever it stands alone.
#include "languages.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>

namespace tabulo::test {
namespace {

    QString cataloguePath(const QString& language)
    {
        return QStringLiteral(TABULO_TRANSLATIONS_DIR "/tabuloscope_%1.ts").arg(language);
    }

    struct Message {
        QString context;
        QString source;
        QString comment; // the disambiguation, which QCoreApplication::translate takes
        bool numerus = false;
        bool unfinished = false;
        QStringList translations; // one, or a numerus message's forms
    };

    QString readText(QXmlStreamReader& xml);

    // The current messages of a catalogue (those lupdate keeps as vanished or obsolete left out).
    QList<Message> readCatalogue(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            return {};
        }
        QList<Message> messages;
        QXmlStreamReader xml(&file);
        QString context;
        Message m;
        bool gone = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == u"message" && !gone)
                messages << m;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name") {
                context = readText(xml);
            } else if (xml.name() == u"message") {
                m = Message { context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", false, {} };
            } else if (xml.name() == u"source") {
                m.source = readText(xml);
            } else if (xml.name() == u"comment") {
                m.comment = readText(xml);
            } else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                gone = type == u"vanished" || type == u"obsolete";
                m.unfinished = type == u"unfinished";
                if (!m.numerus)
                    m.translations << readText(xml);
            } else if (xml.name() == u"numerusform") {
                m.translations << readText(xml);
            }
        }
        EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
        return messages;
    }

    // An element's text; lupdate writes a control character as <byte value="xd"/> (hexadecimal after
    // the x, else decimal).
    QString readText(QXmlStreamReader& xml)
    {
        QString text;
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) {
                text += xml.text();
            } else if (xml.isStartElement()) {
                ++depth;
                if (xml.name() == u"byte") {
                    const QString value = xml.attributes().value(QLatin1String("value")).toString();
                    text += QChar(value.startsWith(u'x') ? value.mid(1).toUShort(nullptr, 16) : value.toUShort());
                }
            } else if (xml.isEndElement()) {
                --depth;
            }
        }
        return text;
    }

    QString key(const Message& m) { return m.context + u'\x1f' + m.source + u'\x1f' + m.comment; }

    class Catalogues : public testing::Test {
    protected:
        void TearDown() override { installTranslators({}); }
    };

    // No user of a translated interface meets an English text, nor an empty one.
    TEST_F(Catalogues, NoMessageIsUnfinishedOrEmpty)
    {
        ASSERT_EQ(builtLanguages().size(), 12);
        for (const QString& language : builtLanguages() + QStringList { QStringLiteral("en") }) {
            const QList<Message> messages = readCatalogue(cataloguePath(language));
            EXPECT_FALSE(messages.isEmpty()) << language.toStdString();
            for (const Message& m : messages) {
                EXPECT_FALSE(m.unfinished) << language.toStdString() << ": unfinished: " << m.source.toStdString();
                EXPECT_FALSE(m.translations.isEmpty() || m.translations.contains(QString()))
                    << language.toStdString() << ": empty: " << m.source.toStdString();
            }
        }
    }

    // The forms of Polish, Russian and Ukrainian: one (1; Russian and Ukrainian also 21), few (2 to 4,
    // 22 to 24, ...), many (5 to 20, 25, ...).
    struct PluralCase {
        const char* language;
        int n;
        int form;
    };

    void PrintTo(const PluralCase& c, std::ostream* os) { *os << c.language << " " << c.n; }

    const PluralCase kPluralCases[] = {
        { "pl", 1, 0 },
        { "pl", 2, 1 },
        { "pl", 5, 2 },
        { "pl", 21, 2 },
        { "ru", 1, 0 },
        { "ru", 2, 1 },
        { "ru", 5, 2 },
        { "ru", 21, 0 },
        { "uk", 1, 0 },
        { "uk", 2, 1 },
        { "uk", 5, 2 },
        { "uk", 21, 0 },
    };

    class PluralForms : public testing::TestWithParam<PluralCase> {
    protected:
        void TearDown() override { installTranslators({}); }
    };

    // Each counted text (the English catalogue holds them all) reads, for n, as the catalogue's form
    // for n's class, with the number in it.
    TEST_P(PluralForms, EveryCountedTextTakesTheFormOfItsNumber)
    {
        const PluralCase c = GetParam();
        const QString language = QLatin1String(c.language);
        QHash<QString, Message> translated;
        for (const Message& m : readCatalogue(cataloguePath(language)))
            translated.insert(key(m), m);
        const QList<Message> counted = readCatalogue(cataloguePath(QStringLiteral("en")));
        ASSERT_FALSE(counted.isEmpty());
        ASSERT_EQ(installTranslators({ language }), language);

        const QString number = QString::number(c.n);
        for (const Message& english : counted) {
            const std::string text = english.source.toStdString();
            const auto found = translated.constFind(key(english));
            if (found == translated.cend() || !found->numerus || found->unfinished) {
                ADD_FAILURE() << c.language << ": no plural forms for \"" << text << "\"";
                continue;
            }
            ASSERT_EQ(found->translations.size(), 3) << c.language << ": \"" << text << "\"";
            const QString expected = QString(found->translations.at(c.form)).replace(QStringLiteral("%n"), number);
            const QByteArray context = english.context.toUtf8();
            const QByteArray source = english.source.toUtf8();
            const QByteArray comment = english.comment.toUtf8();
            const QString shown = QCoreApplication::translate(
                context.constData(), source.constData(), comment.isEmpty() ? nullptr : comment.constData(), c.n);
            EXPECT_EQ(shown, expected) << c.language << " " << c.n << ": \"" << text << "\"";
            EXPECT_TRUE(shown.contains(number)) << c.language << " " << c.n << ": \"" << shown.toStdString() << "\"";
        }
    }

    INSTANTIATE_TEST_SUITE_P(
        Languages, PluralForms, testing::ValuesIn(kPluralCases), [](const testing::TestParamInfo<PluralCase>& info) {
            return std::string(info.param.language) + "_" + std::to_string(info.param.n);
        });

    // The English forms themselves, installed under every language and under C.
    TEST_F(Catalogues, EnglishCountsReadRightForOne)
    {
        for (const QStringList& languages : { QStringList(), QStringList { QStringLiteral("en_GB") } }) {
            installTranslators(languages);
            EXPECT_EQ(QCoreApplication::translate("tabulo::editor::EditorWindow", "; %n cells selected", nullptr, 1),
                QStringLiteral("; 1 cell selected"));
            EXPECT_EQ(QCoreApplication::translate("tabulo::editor::EditorWindow", "; %n cells selected", nullptr, 21),
                QStringLiteral("; 21 cells selected"));
        }
    }

    // translations/glossary.md: per language, "## <language>" and a table "| term | translation |"; a
    // translation cell may list several forms, separated by commas, each matched as a part of a word
    // (a stem: "komórk, komórce"). A table "| phrase | why |" names English phrases in which a term does
    // not stand alone (a CSV file's "header row" is no header record); under "## all" for every language.
    struct Glossary {
        QHash<QString, QHash<QString, QStringList>> terms; // language -> term -> forms
        QHash<QString, QStringList> phrases; // language ("all" for every one) -> phrases
    };

    Glossary readGlossary()
    {
        Glossary g;
        QFile file(QStringLiteral(TABULO_TRANSLATIONS_DIR "/glossary.md"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ADD_FAILURE() << "cannot read translations/glossary.md";
            return g;
        }
        QString language;
        QString table;
        const QRegularExpression heading(QStringLiteral("^## +(\\S+)\\s*$"));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (const auto m = heading.match(line); m.hasMatch()) {
                language = m.captured(1);
                table.clear();
                continue;
            }
            if (!line.startsWith(u'|')) {
                table.clear();
                continue;
            }
            QStringList cells = line.split(u'|');
            cells = cells.mid(1, cells.size() - 2);
            for (QString& cell : cells)
                cell = cell.trimmed();
            if (cells.size() != 2 || cells.at(0).startsWith(QStringLiteral("---")))
                continue;
            if (table.isEmpty()) {
                table = cells.at(0); // the header row: "term" or "phrase"
                continue;
            }
            if (table == u"term") {
                QStringList forms;
                for (const QString& form : cells.at(1).split(u','))
                    if (!form.trimmed().isEmpty())
                        forms << form.trimmed();
                g.terms[language].insert(cells.at(0).toLower(), forms);
            } else if (table == u"phrase") {
                g.phrases[language] << cells.at(0);
            }
        }
        return g;
    }

    const QStringList kTerms { QStringLiteral("by-line"), QStringLiteral("caption"), QStringLiteral("cell"),
        QStringLiteral("header"), QStringLiteral("record"), QStringLiteral("viewer"), QStringLiteral("property"),
        QStringLiteral("quick info") };

    // The term as a word of its own, in the singular or the plural: "cell", "cells", "cell's",
    // "properties"; not "cellar" nor "recorded".
    QRegularExpression standingAlone(const QString& term)
    {
        QString pattern = QRegularExpression::escape(term).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
        pattern = term.endsWith(u'y') ? pattern.chopped(1) + QStringLiteral("(y|ies)") : pattern + QStringLiteral("s?");
        return QRegularExpression(
            QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(pattern), QRegularExpression::CaseInsensitiveOption);
    }

    // A caption as read: "&Open" and "打开(&O)" read "Open" and "打开".
    QString withoutAccessKey(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")));
        return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    }

    TEST(Glossary, EveryLanguageTranslatesEachTermByItsWord)
    {
        const Glossary glossary = readGlossary();
        for (const QString& language : builtLanguages()) {
            const std::string name = language.toStdString();
            const QHash<QString, QStringList> words = glossary.terms.value(language);
            for (const QString& term : kTerms)
                EXPECT_FALSE(words.value(term).isEmpty())
                    << name << ": the glossary has no word for " << term.toStdString();
            const QStringList phrases
                = glossary.phrases.value(QStringLiteral("all")) + glossary.phrases.value(language);

            for (const Message& m : readCatalogue(cataloguePath(language))) {
                QString source = withoutAccessKey(m.source);
                for (const QString& phrase : phrases)
                    source.replace(phrase, QStringLiteral("…"), Qt::CaseInsensitive);
                for (const QString& term : kTerms) {
                    const QStringList forms = words.value(term);
                    if (forms.isEmpty() || !standingAlone(term).match(source).hasMatch())
                        continue;
                    for (const QString& translation : m.translations) {
                        if (translation.isEmpty())
                            continue; // an unfinished message, which the completeness test names
                        const QString read = withoutAccessKey(translation);
                        const bool kept = std::any_of(forms.cbegin(), forms.cend(),
                            [&read](const QString& form) { return read.contains(form, Qt::CaseInsensitive); });
                        EXPECT_TRUE(kept) << name << ": \"" << term.toStdString() << "\" is not \""
                                          << forms.join(QStringLiteral(", ")).toStdString() << "\" in \""
                                          << translation.toStdString() << "\" (" << m.source.toStdString() << ")";
                    }
                }
            }
        }
    }

} // namespace
} // namespace tabulo::test
