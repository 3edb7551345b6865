// The web page of a table: every text of the table reaches the page as data that the page's script
// writes as text, never as markup; hidden cells and cells without a caption keep the viewer's rules;
// the page loads nothing, and allows only its own style and script.

#include "cell_navigation.h"
#include "fixture_writer.h"
#include "html_page.h"
#include "records.h"
#include "table_window.h"
#include "translations.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // The parts of a page that the tests look into.
    struct Page {
        explicit Page(const QByteArray& bytes)
            : html(bytes)
        {
            data = between("<script type=\"application/json\" id=\"table-data\">", "</script>");
            script = between("<script>", "</script>");
            style = between("<style>", "</style>");
            facts = QJsonDocument::fromJson(data).object();
        }
        QByteArray between(const QByteArray& open, const QByteArray& close) const
        {
            const qsizetype start = html.indexOf(open);
            if (start < 0)
                return {};
            const qsizetype end = html.indexOf(close, start + open.size());
            return html.mid(start + open.size(), end - start - open.size());
        }
        QJsonObject cell(int index) const { return facts[u"cells"].toArray().at(index - 1).toObject(); }
        // The element of cell `index` as the markup has it.
        QString cellTag(int index) const
        {
            const QRegularExpression tag(QStringLiteral("<div id=\"c%1\"[^>]*>").arg(index));
            return tag.match(QString::fromUtf8(html)).captured();
        }
        QByteArray html;
        QByteArray data;
        QByteArray script;
        QByteArray style;
        QJsonObject facts;
    };

    Page pageOf(const TbfBuilder& builder)
    {
        print::TableWindow window;
        EXPECT_TRUE(window.loadBytes(builder.bytes()).isEmpty()) << "the viewer loads the fixture";
        return Page(print::htmlPage(window));
    }

    void hideAllBut(TbfBuilder& b, std::initializer_list<int> shown)
    {
        b.allCells([shown](int i, ElementRecord& r) {
            if (std::find(shown.begin(), shown.end(), i) == shown.end()) {
                r = ElementRecord {};
                r.Hidden = -1;
                r.Symbol = TaggedValue::text({});
            }
        });
    }

    // Texts that would be markup, end the script or the data, or quote an attribute, in every place a
    // table's text reaches the page: the caption, the quick info, a property row, the by-line.
    TEST(HtmlPage, HostileTextsArriveAsTheTextsTheyAre)
    {
        const QString hostile[] = {
            QStringLiteral("<script>alert(1)</script>"),
            QStringLiteral("</script><script>alert(2)</script>"),
            QStringLiteral("\" onmouseover=\"alert(3)"),
            QStringLiteral("Fish & Chips &amp;"),
            QStringLiteral("</td></tr></table>"),
            QStringLiteral("<!-- <![CDATA[ ]]> -->"),
            QStringLiteral("' \\u003c \\\" \\"),
            QString::fromUtf8("\u00C4\u00DF \u20AC \u201Cquoted\u201D \u0081 \u00A0"),
        };
        for (const QString& text : hostile) {
            TbfBuilder b;
            b.editCell(26, [&](ElementRecord& r) {
                r.Symbol = TaggedValue::text(text.left(20));
                r.QuickInfo = text;
                for (int row = 1; row <= kPropertyRows; ++row)
                    r.Data(row).clear();
                r.Data(1) = text;
                r.Data(8) = text + QStringLiteral("\r\n") + text;
            });
            b.infos(FileInfoRecord { text, text, 0, {} });
            const Page page = pageOf(b);
            ASSERT_FALSE(page.facts.isEmpty()) << text.toStdString() << ": the data parse as JSON";
            const QJsonObject fe = page.cell(26);
            EXPECT_EQ(fe[u"c"].toString(), text.left(20)) << text.toStdString();
            EXPECT_EQ(fe[u"q"].toString(), text) << text.toStdString();
            EXPECT_EQ(fe[u"p"].toArray().at(0).toString(), text) << text.toStdString();
            EXPECT_EQ(fe[u"p"].toArray().at(7).toString(), text + QStringLiteral("\r\n") + text);
            EXPECT_TRUE(page.facts[u"byLine"].toString().contains(text)) << text.toStdString();

            // Nothing in the data can close it or open markup, and nothing outside it comes from the file.
            for (const char* bad : { "<", ">", "&" })
                EXPECT_FALSE(page.data.contains(bad)) << bad << " in the data for " << text.toStdString();
            EXPECT_EQ(page.html.count("<script"), 2) << text.toStdString();
            EXPECT_EQ(page.html.count("</script>"), 2) << text.toStdString();
            QByteArray outside = page.html;
            outside.replace(page.data, {});
            EXPECT_FALSE(outside.contains(text.toUtf8())) << text.toStdString();
            EXPECT_FALSE(outside.contains("alert")) << text.toStdString();
        }
    }

    TEST(HtmlPage, LineSeparatorsAndMarkupAreEscapedInTheData)
    {
        const QString text = QStringLiteral("a\u2028b\u2029c</script><!--&");
        const QByteArray json = print::scriptSafeJson(QJsonDocument(QJsonObject { { QStringLiteral("t"), text } }));
        for (const char* bad : { "<", ">", "&", "\xE2\x80\xA8", "\xE2\x80\xA9" })
            EXPECT_FALSE(json.contains(bad)) << json.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(json)[u"t"].toString(), text) << "the same text, read back";
    }

    // Hidden cells are not in the grid that readers and the pointer meet; a cell without a caption is,
    // named by its quick info; a cell's description is said only where its name does not say it.
    TEST(HtmlPage, HiddenCellsAndCellsWithoutACaptionFollowTheViewer)
    {
        TbfBuilder b;
        hideAllBut(b, { 1, 3, 4, 5 });
        b.editCell(1, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text(QStringLiteral("He"));
            r.QuickInfo = QStringLiteral("2 He Helium");
        });
        b.editCell(2, [](ElementRecord& r) { r.QuickInfo = QStringLiteral("kept, never shown"); });
        b.editCell(3, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text({});
            r.QuickInfo = QStringLiteral("Mystery element");
        });
        b.editCell(4, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text({});
            r.QuickInfo.clear();
        });
        b.editCell(5, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text(QStringLiteral("X"));
            r.QuickInfo = QStringLiteral("an unknown");
        });
        const Page page = pageOf(b);

        struct Case {
            int cell;
            bool shown;
            const char* name;
            const char* description;
        };
        const Case cases[] = {
            { 1, true, "2 He Helium", "" }, // the quick info names the caption: said once
            { 2, false, "", "" },
            { 3, true, "Mystery element", "" }, // no caption: the quick info names it
            { 4, true, "", "" }, // neither: a blank cell, still a cell
            { 5, true, "X", "an unknown" },
        };
        for (const Case& c : cases) {
            const QJsonObject cell = page.cell(c.cell);
            const QString tag = page.cellTag(c.cell);
            EXPECT_EQ(cell[u"v"].toBool(), c.shown) << c.cell;
            EXPECT_EQ(tag.contains(u"role=\"gridcell\""), c.shown) << tag.toStdString();
            EXPECT_EQ(tag.contains(u"tabindex"), c.shown) << tag.toStdString();
            EXPECT_EQ(tag.contains(u"class=\"cell off\""), !c.shown) << tag.toStdString();
            if (!c.shown)
                continue;
            EXPECT_EQ(cell[u"n"].toString(), QString::fromUtf8(c.name)) << c.cell;
            EXPECT_EQ(cell[u"d"].toString(), QString::fromUtf8(c.description)) << c.cell;
            EXPECT_EQ(
                page.html.contains(QStringLiteral("<span id=\"d%1\">").arg(c.cell).toUtf8()), *c.description != '\0')
                << c.cell;
        }
        // Grid rows without a visible cell hold no row for readers; the others say their place.
        EXPECT_TRUE(page.html.contains("<div id=\"r0\" class=\"row\" aria-hidden=\"true\">"));
        EXPECT_TRUE(page.html.contains("<div id=\"r1\" class=\"row grid-row\" role=\"row\" aria-rowindex=\"2\">"));
        EXPECT_EQ(page.facts[u"first"].toInt(), 1);
    }

    // The page keeps each cell's HideProperties as the file has it: 0 shows the panel, -1 hides it, and
    // the script leaves it as it is for any other value.
    TEST(HtmlPage, HidePropertiesTravelsAsTheFileHasIt)
    {
        const Int16 values[] = { 0, -1, 1, 5, -2, 32767 };
        TbfBuilder b;
        for (int k = 0; k < static_cast<int>(std::size(values)); ++k)
            b.editCell(k + 1, [&](ElementRecord& r) { r.HideProperties = values[k]; });
        const Page page = pageOf(b);
        for (int k = 0; k < static_cast<int>(std::size(values)); ++k)
            EXPECT_EQ(page.cell(k + 1)[u"k"].toInt(), values[k]) << k;
        EXPECT_TRUE(page.script.contains("c.k === -1")) << "the panel's rule reads the value";
    }

    // The keys' moves are the viewer's, on a gapped layout: the page carries them for every cell.
    TEST(HtmlPage, MovesAreTheViewersOnAGappedLayout)
    {
        TbfBuilder b;
        // Hydrogen and helium at the ends of grid row 1, lithium below hydrogen, nothing in between.
        hideAllBut(b, { 1, 18, 36 });
        const Page page = pageOf(b);
        const auto moves = [&](int cell) {
            QList<int> m;
            for (const QJsonValue v : page.cell(cell)[u"m"].toArray())
                m << v.toInt();
            return m;
        };
        // Left, Right, Up, Down, Home, End.
        EXPECT_EQ(moves(18), (QList<int> { 0, 1, 0, 36, 0, 1 }));
        EXPECT_EQ(moves(1), (QList<int> { 18, 0, 0, 36, 18, 0 }));
        EXPECT_EQ(moves(36), (QList<int> { 0, 0, 18, 0, 0, 0 }));
    }

    TEST(HtmlPage, ThePolicyAllowsOnlyTheOwnStyleAndScriptAndNothingIsFetched)
    {
        const Page page = pageOf(TbfBuilder {});
        const auto hash = [](const QByteArray& text) {
            return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
        };
        const QRegularExpression meta(
            QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\">"));
        const QString policy = meta.match(QString::fromUtf8(page.html)).captured(1);
        EXPECT_TRUE(policy.startsWith(u"default-src 'none';")) << policy.toStdString();
        EXPECT_TRUE(policy.contains(QString::fromLatin1("style-src " + hash(page.style) + ";")))
            << policy.toStdString();
        EXPECT_TRUE(policy.contains(QString::fromLatin1("script-src " + hash(page.script) + ";")))
            << policy.toStdString();
        EXPECT_FALSE(policy.contains(u"unsafe")) << policy.toStdString();
        // No address to fetch: no src, no link but the icon's own data, no url() in the style.
        EXPECT_FALSE(page.html.contains(" src=")) << "nothing loaded by address";
        EXPECT_EQ(page.html.count("href="), 1);
        EXPECT_TRUE(page.html.contains("<link rel=\"icon\" href=\"data:image/png;base64,"));
        EXPECT_FALSE(page.style.contains("url(")) << "the style fetches nothing";
        EXPECT_FALSE(page.script.contains("fetch") || page.script.contains("XMLHttpRequest"));
    }

    // The page's own texts in the exporting user's language, through the program's catalogues.
    TEST(HtmlPage, ThePagesOwnTextsComeInTheUsersLanguage)
    {
        TbfBuilder b;
        b.infos(FileInfoRecord { QStringLiteral("Frau Weber"), QStringLiteral("3. März 2025"), 0, {} });
        ASSERT_EQ(installTranslators({ QStringLiteral("de-DE") }), QStringLiteral("de"));
        const Page german = pageOf(b);
        installTranslators({});
        EXPECT_TRUE(german.html.contains("<html lang=\"de\">"));
        EXPECT_TRUE(german.html.contains("<title>Tabuloscope - Periodensystem der Elemente</title>"));
        EXPECT_TRUE(german.html.contains("aria-label=\"Periodensystem der Elemente\""));
        EXPECT_EQ(german.facts[u"byLine"].toString(), QStringLiteral("Erstellt von Frau Weber am 3. März 2025"));
        EXPECT_EQ(german.facts[u"spoken"].toArray().at(0).toString(), QStringLiteral("Ordnungszahl / Name"));
        EXPECT_EQ(german.facts[u"topics"].toArray().at(0).toString(), QStringLiteral("Ordnungszahl / Name :"));

        const Page english = pageOf(b);
        EXPECT_TRUE(english.html.contains("<html lang=\"en\">"));
        EXPECT_EQ(english.facts[u"byLine"].toString(), QStringLiteral("Made by Frau Weber on 3. März 2025"));
    }

} // namespace
} // namespace tabulo::test
