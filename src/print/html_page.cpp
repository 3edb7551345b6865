/*
 * Exports a table window as one self-contained HTML page. The page holds a JSON block with each
 * cell's texts, visibility and neighbours, and a generated stylesheet that places every cell and
 * property row where the windows place them. Its markup holds only places and ARIA roles; the
 * embedded script fills them in. htmlPage reads the state that the table window, the properties
 * window and the loaded module hold. A Content-Security-Policy built from the SHA-256 of the exact
 * style and script texts lets only those two run.
 */
#include "html_page.h"

#include "cell_label.h"
#include "cell_navigation.h"
#include "frm_description.h"
#include "frm_table.h"
#include "grid_geometry.h"
#include "mod_elements.h"
#include "records.h"
#include "table_window.h"
#include "translations.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>

#include <array>

namespace tabulo::print {

namespace {

    // Returns an empty text when the resource cannot be opened; the page then has no style or
    // script from it, and the hash covers the empty text.
    QString resourceText(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // A hash source for the Content-Security-Policy: the element's exact text may run, nothing else.
    QString cspHash(const QByteArray& text)
    {
        // Base64 of the SHA-256 digest in single quotes, the form a CSP source takes. Any change
        // to the text after hashing stops it from running.
        return QStringLiteral("'sha256-%1'")
            .arg(QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64()));
    }

    // A font as CSS: the window's size in points, the family the exporting desktop found, then a generic.
    QString cssFont(const QFont& font, const QString& wanted, const QString& generic)
    {
        // Drops every character other than letters, digits, blank, underscore and hyphen, so a
        // family name cannot close its quotes or the CSS rule.
        static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9 _-]"));
        QStringList families;
        // The wanted family comes first, then the one the desktop resolved. An empty wanted family
        // drops out, and a repeated family is kept once.
        for (const QString& family : { wanted, QFontInfo(font).family() }) {
            const QString clean = QString(family).remove(unsafe).trimmed();
            if (!clean.isEmpty() && !families.contains(u'"' + clean + u'"'))
                families << u'"' + clean + u'"';
        }
        families << generic;
        // Example: a 10 pt font resolved to "Foo", with no wanted family and generic sans-serif,
        // gives font: 10pt "Foo", sans-serif;
        return QStringLiteral("font: %1pt %2;").arg(font.pointSizeF()).arg(families.join(u", "));
    }

    QString cssBox(const QRect& r)
    {
        return QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px;")
            .arg(r.left())
            .arg(r.top())
            .arg(r.width())
            .arg(r.height());
    }

    // A box whose one line of text stands in the middle: the line is as high as the inside of the box.
    QString cssLineBox(const QRect& r, int border = 0)
    {
        // Example: a 20 px high box with a 1 px border gets line-height 18px, the height inside
        // both borders.
        return cssBox(r) + QStringLiteral("line-height:%1px;").arg(r.height() - 2 * border);
    }

    QString escaped(const QString& text) { return text.toHtmlEscaped(); }

    // The order of these moves fixes the order of the entries in each cell's "m" array in the
    // data.
    constexpr std::array kMoves { CellMove::Left, CellMove::Right, CellMove::Up, CellMove::Down, CellMove::RowStart,
        CellMove::RowEnd };

} // namespace

QByteArray scriptSafeJson(const QJsonDocument& document)
{
    // These occur only inside strings, where a \u escape stands for the same character.
    QByteArray json = document.toJson(QJsonDocument::Compact);
    // Escaping <, > and & keeps a cell text such as "</script>" or "<!--" from ending or altering
    // the script element. U+2028 and U+2029 are escaped because older JavaScript takes them as
    // line ends.
    json.replace("<", "\\u003c").replace(">", "\\u003e").replace("&", "\\u0026");
    json.replace("\xE2\x80\xA8", "\\u2028").replace("\xE2\x80\xA9", "\\u2029");
    return json;
}

QByteArray htmlPage(TableWindow& window, const HtmlOptions& options)
{
    FrmTable& table = window.table();
    FrmDescription& properties = window.description();
    const ModElements& module = window.module();
    // A cell counts as shown when its label is not hidden. The same test drives the moves, the
    // first cell and the markup.
    const auto shown = [&table](int i) { return !table.Elements(i)->isHidden(); };

    // The facts, as the viewer's own windows hold them after the load.
    QJsonArray cells;
    // Stays 0 when no cell is shown.
    int firstShown = 0;
    for (int i = 1; i <= kCellCount; ++i) {
        const CellLabel* c = table.Elements(i);
        const ElementRecord& record = module.ElementTable(i);
        QJsonArray texts;
        // Property rows run from 1 to kPropertyRows, so p[0] in the data holds row 1.
        for (int row = 1; row <= kPropertyRows; ++row)
            texts.append(record.Data(row));
        QJsonArray moves;
        for (const CellMove move : kMoves)
            moves.append(cellInDirection(i, move, shown));
        if (firstShown == 0 && shown(i))
            firstShown = i;
        cells.append(QJsonObject {
            { QStringLiteral("v"), shown(i) },
            { QStringLiteral("c"), c->caption() },
            { QStringLiteral("n"), c->accessibleText() },
            { QStringLiteral("d"), c->accessibleDetail() },
            { QStringLiteral("q"), record.QuickInfo },
            { QStringLiteral("k"), record.HideProperties },
            { QStringLiteral("p"), texts },
            { QStringLiteral("m"), moves },
        });
    }
    QJsonArray order;
    // Lists cell numbers row by row across the grid, kGridRows × kGridColumns entries in all.
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            order.append(cellAtPlace({ row, column }));
    QJsonArray topics;
    QJsonArray spoken;
    for (int row = 1; row <= kPropertyRows; ++row) {
        topics.append(properties.lblDataTopic(row)->text());
        spoken.append(propertyTopic(row));
    }
    const QJsonObject facts {
        { QStringLiteral("cells"), cells },
        { QStringLiteral("order"), order },
        { QStringLiteral("first"), firstShown },
        { QStringLiteral("topics"), topics },
        { QStringLiteral("spoken"), spoken },
        { QStringLiteral("byLine"), properties.lblByLine()->text() },
    };
    const QByteArray data = scriptSafeJson(QJsonDocument(facts));

    // The style: the page's own, then this table's places and colours.
    QString css = resourceText(QStringLiteral(":/html/html_page.css"));
    const QSize client = FrmTable::kClientSize;
    // whiteBackground replaces only the table's background with white; the cells below keep their
    // own colours.
    const QColor background = options.whiteBackground ? QColor(Qt::white) : QColor::fromRgb(FrmTable::kBackground);
    css += QStringLiteral("#table .client{width:%1px;height:%2px;background:%3;%4}\n")
               .arg(client.width())
               .arg(client.height())
               .arg(background.name(), cssFont(FrmTable::clientFont(), {}, QStringLiteral("sans-serif")));
    // The grid ends where the quick-info line begins, at that line's top.
    css += QStringLiteral("#grid{width:%1px;height:%2px;}\n")
               .arg(client.width())
               .arg(FrmTable::kQuickInfoGeometry.top());
    css += QStringLiteral(".row.grid-row{%1}\n")
               .arg(cssFont(FrmTable::gridRowFont(), QStringLiteral("Times New Roman"), QStringLiteral("serif")));
    for (int row = 0; row < kGridRows; ++row) {
        // Each row takes its top and height from the cell in its first column.
        const QRect r = cellRect(cellAtPlace({ row, 0 }));
        css += QStringLiteral("#r%1{top:%2px;height:%3px;width:%4px;}\n")
                   .arg(row)
                   .arg(r.top())
                   .arg(r.height())
                   .arg(client.width());
    }
    for (int i = 1; i <= kCellCount; ++i) {
        const CellLabel* c = table.Elements(i);
        QRect r = cellRect(i);
        // A cell is placed inside its row element, whose top the #r rule already sets, so the cell
        // keeps only its left edge and its size.
        r.moveTop(0); // within its row
        css += QStringLiteral("#c%1{%2background:%3;color:%4;outline-color:%5;}\n")
                   .arg(i)
                   .arg(cssLineBox(r, 1), c->backColor().name(), c->foreColor().name(),
                       CellLabel::frameColorOn(c->backColor()).name());
    }
    css += QStringLiteral("#quick-info{%1}\n").arg(cssLineBox(FrmTable::kQuickInfoGeometry));
    // The properties panel's colours and font come from the window that holds the by-line label,
    // as that window is now.
    const QWidget* panel = properties.lblByLine()->window();
    css += QStringLiteral("#properties .client{width:%1px;height:%2px;background:%3;color:%4;%5}\n")
               .arg(FrmDescription::kClientSize.width())
               .arg(FrmDescription::kClientSize.height())
               .arg(panel->palette().color(QPalette::Window).name(),
                   panel->palette().color(QPalette::WindowText).name(),
                   cssFont(panel->font(), {}, QStringLiteral("sans-serif")));
    for (int row = 1; row <= kPropertyRows; ++row) {
        css += QStringLiteral("#topic%1{%2}\n").arg(row).arg(cssLineBox(properties.lblDataTopic(row)->geometry()));
        const QRect entry = properties.txtElementEntry(row)->geometry();
        css += QStringLiteral("#entry%1{%2}\n")
                   .arg(row)
                   .arg(row == kPropertyRows ? cssBox(entry) : cssLineBox(entry, 1));
    }
    css += QStringLiteral("#by-line{%1}\n").arg(cssLineBox(properties.lblByLine()->geometry()));
    const QByteArray style = css.toUtf8();
    const QByteArray script = resourceText(QStringLiteral(":/html/html_page.js")).toUtf8();

    // The markup: places and roles only. The script writes every text of the table into it.
    const QString gridName = table.mainWindow()->findChild<QWidget*>(QStringLiteral("grdElements"))->accessibleName();
    QString grid;
    QString details;
    bool anyShown = false;
    for (int row = 0; row < kGridRows; ++row) {
        QString rowCells;
        bool rowShown = false;
        for (int column = 0; column < kGridColumns; ++column) {
            const int i = cellAtPlace({ row, column });
            if (shown(i)) {
                rowShown = true;
                rowCells += QStringLiteral("<div id=\"c%1\" class=\"cell\" role=\"gridcell\" aria-colindex=\"%2\" "
                                           "tabindex=\"-1\"></div>")
                                .arg(i)
                                .arg(column + 1);
                // A detail span is written only for a shown cell that has a detail text.
                if (!table.Elements(i)->accessibleDetail().isEmpty())
                    details += QStringLiteral("<span id=\"d%1\"></span>").arg(i);
            } else {
                // Hidden as in the viewer: no text, no pointer, not in the grid that readers see.
                rowCells += QStringLiteral("<div id=\"c%1\" class=\"cell off\"></div>").arg(i);
            }
        }
        anyShown = anyShown || rowShown;
        // Row 0 lacks the grid-row class and so the serif grid-row font; every row below it takes
        // that font.
        const QString rowClass = row == 0 ? QStringLiteral("row") : QStringLiteral("row grid-row");
        // A row without a visible cell has nothing for readers: it keeps its place, not a row role.
        grid += rowShown ? QStringLiteral("<div id=\"r%1\" class=\"%2\" role=\"row\" aria-rowindex=\"%3\">")
                               .arg(row)
                               .arg(rowClass)
                               .arg(row + 1)
                         : QStringLiteral("<div id=\"r%1\" class=\"%2\" aria-hidden=\"true\">").arg(row).arg(rowClass);
        grid += rowCells + QStringLiteral("</div>\n");
    }
    // With no cell shown, the grid is hidden from readers instead of being presented as an empty
    // grid.
    const QString gridRole = anyShown
        ? QStringLiteral("role=\"grid\" aria-label=\"%1\" aria-rowcount=\"%2\" aria-colcount=\"%3\"")
              .arg(escaped(gridName))
              .arg(kGridRows)
              .arg(kGridColumns)
        : QStringLiteral("aria-hidden=\"true\"");

    QString topicRows;
    for (int row = 1; row <= kPropertyRows; ++row) {
        topicRows += QStringLiteral("<div id=\"topic%1\" class=\"topic\"></div>").arg(row);
        // Only the last property row becomes a focusable, read-only multi-line textbox, named by
        // its spoken topic; the other rows are plain boxes.
        topicRows += row == kPropertyRows ? QStringLiteral(
                         "<div id=\"entry%1\" class=\"entry\" tabindex=\"0\" role=\"textbox\" aria-readonly=\"true\" "
                         "aria-multiline=\"true\" aria-label=\"%2\"></div>\n")
                                                .arg(row)
                                                .arg(escaped(propertyTopic(row)))
                                          : QStringLiteral("<div id=\"entry%1\" class=\"entry\"></div>\n").arg(row);
    }

    QString language = installedLanguage();
    // No installed language gives "en"; "pt_BR" becomes the tag "pt-BR".
    language = language.isEmpty() ? QStringLiteral("en") : language.replace(u'_', u'-');
    QFile iconFile(QStringLiteral(":/icon-32.png"));
    // The icon is inlined as a data URI, which img-src data: in the policy allows; without the
    // resource the icon link is left out.
    const QByteArray icon = iconFile.open(QIODevice::ReadOnly) ? iconFile.readAll().toBase64() : QByteArray();
    const QString title = table.mainWindow()->windowTitle();
    // default-src 'none' blocks every kind of content the policy does not name, so the page loads
    // nothing from outside; the style and the script run only if their hashes match.
    const QString policy = QStringLiteral("default-src 'none'; img-src data:; style-src %1; script-src %2; "
                                          "base-uri 'none'; form-action 'none'")
                               .arg(cspHash(style), cspHash(script));

    QByteArray page;
    // Each text taken from the windows passes through escaped before it goes into the markup.
    page += "<!DOCTYPE html>\n<html lang=\"" + escaped(language).toUtf8() + "\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + escaped(policy).toUtf8() + "\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<meta name=\"generator\" content=\"Tabuloscope\">\n";
    page += "<title>" + escaped(title).toUtf8() + "</title>\n";
    if (!icon.isEmpty())
        page += "<link rel=\"icon\" href=\"data:image/png;base64," + icon + "\">\n";
    page += "<style>" + style + "</style>\n</head>\n<body>\n<main>\n";
    page += "<section id=\"table\" class=\"window\" aria-labelledby=\"table-title\">\n<h1 id=\"table-title\">"
        + escaped(title).toUtf8() + "</h1>\n<div class=\"client\">\n";
    page += "<div id=\"grid\" " + gridRole.toUtf8() + ">\n" + grid.toUtf8() + "</div>\n";
    page += "<div id=\"quick-info\"></div>\n</div>\n</section>\n";
    page += "<section id=\"properties\" class=\"window\" aria-labelledby=\"properties-title\">\n<h2 "
            "id=\"properties-title\">"
        + escaped(panel->windowTitle()).toUtf8() + "</h2>\n<div class=\"client\">\n" + topicRows.toUtf8()
        + "<div id=\"by-line\"></div>\n</div>\n</section>\n";
    page += "<div hidden>" + details.toUtf8() + "</div>\n";
    // An assertive live region: screen readers announce text written into it at once.
    page += "<div id=\"say\" aria-live=\"assertive\"></div>\n</main>\n";
    // A script element of type application/json is not run. It carries the facts as data, which is
    // why they were escaped by scriptSafeJson.
    page += "<script type=\"application/json\" id=\"table-data\">" + data + "</script>\n";
    // These script bytes are the ones hashed into the policy; any difference between them would
    // keep the script from running.
    page += "<script>" + script + "</script>\n</body>\n</html>\n";
    return page;
}

} // namespace tabulo::print
