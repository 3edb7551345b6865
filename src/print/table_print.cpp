#include "table_print.h"

#include "cell_label.h"
#include "contrast.h"
#include "frm_table.h"
#include "table_window.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMainWindow>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>
#include <QPrinter>
#include <QSvgGenerator>
#include <array>

namespace tabulo::print {

namespace {

    constexpr qreal kPageMarginMm = 10;

    // A worksheet's lines, in window pixels: a strip on either side of the client area for the period
    // numbers (drawn on the left; the right one keeps the grid in the middle of the page), and above it
    // the title line and the line for a pupil's name.
    constexpr int kSideStrip = 14;
    constexpr int kHeaderTop = 6;
    constexpr int kTitleHeight = 24;
    constexpr int kTitlePixels = 17;
    constexpr int kNameHeight = 20;
    constexpr int kNamePixels = 13;
    constexpr int kPeriodGap = 4; // between a period number and the grid
    constexpr int kPeriods = 7;

    bool isShown(const ElementRecord& record) { return record.Hidden != True; }
    // A cell whose properties window is shown: an element, as against a header, a marker or a key.
    bool isElement(const ElementRecord& record) { return isShown(record) && record.HideProperties == 0; }

    QColor lightened(const QColor& fill)
    {
        const Rgb light = lightenedForBlack({ fill.red(), fill.green(), fill.blue() }, lightFillContrast());
        return { light.red, light.green, light.blue };
    }

    // Dresses the live window for one drawing as the options ask, and undoes it afterwards, so that the
    // window the viewer shows comes back as it was.
    class Dressing {
    public:
        Dressing(TableWindow& window, const RenderOptions& options)
            : table_(window.table())
        {
            QWidget* client = table_.mainWindow()->centralWidget();
            palette_ = client->palette();
            if (options.whiteBackground || options.fills == Fills::Outline) {
                QPalette white = palette_;
                white.setColor(QPalette::Window, Qt::white);
                client->setPalette(white);
            }
            for (int i = 1; i <= kCellCount; ++i) {
                CellLabel* cell = table_.Elements(i);
                Look& was = looks_.at(static_cast<std::size_t>(i));
                was = { cell->caption(), cell->backColor(), cell->foreColor() };
                if (options.blankCaptions && isElement(window.module().ElementTable(static_cast<Int16>(i))))
                    cell->setCaption({});
                if (options.fills == Fills::Outline)
                    cell->setBackColor(Qt::white);
                else if (options.fills == Fills::Light)
                    cell->setBackColor(lightened(was.back));
                if (options.fills != Fills::AsShown)
                    cell->setForeColor(Qt::black);
            }
            quickInfo_ = table_.lblQuickInfo()->text();
            if (options.blankCaptions)
                table_.lblQuickInfo()->clear();
        }
        ~Dressing()
        {
            table_.mainWindow()->centralWidget()->setPalette(palette_);
            for (int i = 1; i <= kCellCount; ++i) {
                CellLabel* cell = table_.Elements(i);
                const Look& was = looks_.at(static_cast<std::size_t>(i));
                cell->setCaption(was.caption);
                cell->setBackColor(was.back);
                cell->setForeColor(was.fore);
            }
            table_.lblQuickInfo()->setText(quickInfo_);
        }
        Dressing(const Dressing&) = delete;
        Dressing& operator=(const Dressing&) = delete;

    private:
        struct Look {
            QString caption;
            QColor back;
            QColor fore;
        };
        FrmTable& table_;
        QPalette palette_;
        std::array<Look, kCellCount + 1> looks_; // [0] unused
        QString quickInfo_;
    };

    int headerHeight(const TableWindow& window, const RenderOptions& options)
    {
        if (!options.worksheet)
            return 0;
        return kHeaderTop + (worksheetTitle(window, options).isEmpty() ? 0 : kTitleHeight) + kNameHeight;
    }

    QColor sheetBackground(const RenderOptions& options)
    {
        return options.whiteBackground || options.fills == Fills::Outline ? QColor(Qt::white)
                                                                          : QColor::fromRgb(FrmTable::kBackground);
    }

    // The client area, drawn with `painter` from its origin at one unit per window pixel.
    void drawClientArea(FrmTable& table, QPainter& painter)
    {
        QWidget* client = table.mainWindow()->centralWidget();
        constexpr QWidget::RenderFlags kFlags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
        if (painter.device()->devType() != QInternal::Printer) {
            client->render(&painter, QPoint(), QRegion(), kFlags);
            return;
        }
        // Widgets render onto a printer through a pixmap; recorded as a picture first, they reach the page
        // as shapes and real text.
        QPicture picture;
        QPainter recorder(&picture);
        client->render(&recorder, QPoint(), QRegion(), kFlags);
        recorder.end();
        painter.drawPicture(0, 0, picture);
    }

    QFont pixelFont(int pixels, bool bold)
    {
        QFont font = FrmTable::clientFont();
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    }

    // The title line, the name line and the period numbers, around the client area at `client`.
    void drawWorksheetLines(
        const TableWindow& window, QPainter& painter, const QRect& client, const RenderOptions& options)
    {
        painter.save();
        painter.setPen(Qt::black);
        const QRect grid = FrmTable::cellGeometry(kFirstTopRowCell).united(FrmTable::cellGeometry(kCellCount));
        const int left = client.left() + grid.left();
        const int width = grid.width();
        int top = kHeaderTop;
        const QString title = worksheetTitle(window, options);
        if (!title.isEmpty()) {
            const QFont font = pixelFont(kTitlePixels, true);
            painter.setFont(font);
            painter.drawText(QRect(left, top, width, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(font).elidedText(title, Qt::ElideRight, width));
            top += kTitleHeight;
        }
        painter.setFont(pixelFont(kNamePixels, false));
        painter.drawText(QRect(left, top, width, kNameHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("tabulo::print::Worksheet", "Name ____________ Class ______ Date ________"));

        // The period numbers in the strip left of the grid, each in the middle of its row's height.
        painter.setFont(FrmTable::clientFont());
        const QList<int> rows = periodRows(window);
        for (int period = 1; period <= rows.size(); ++period) {
            const int firstCell = (rows.at(period - 1) - 1) * kGridColumns + 1;
            const QRect row = FrmTable::cellGeometry(firstCell).translated(client.topLeft());
            painter.drawText(QRect(0, row.top(), left - kPeriodGap, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                QString::number(period));
        }
        painter.restore();
    }

} // namespace

double lightFillContrast()
{
    const QColor grey = QColor::fromRgb(FrmTable::kBackground);
    return contrastRatio({ grey.red(), grey.green(), grey.blue() }, {});
}

QPageLayout tablePageLayout(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(size), orientation,
        QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm), QPageLayout::Millimeter);
}

QRectF placeOnPage(const QSizeF& table, const QRectF& paintRect)
{
    const qreal k = std::min(paintRect.width() / table.width(), paintRect.height() / table.height());
    return { (paintRect.width() - table.width() * k) / 2, (paintRect.height() - table.height() * k) / 2,
        table.width() * k, table.height() * k };
}

QString worksheetTitle(const TableWindow& window, const RenderOptions& options)
{
    if (!options.title.trimmed().isEmpty())
        return options.title.trimmed();
    const FileInfoRecord& info = window.module().FileInfo;
    if (info.AuthorName.trimmed().isEmpty() && info.CreatedOn.trimmed().isEmpty())
        return {};
    return window.module().ByLine();
}

QList<int> periodRows(const TableWindow& window)
{
    QList<int> rows;
    for (int row = 1; row < kGridRows && rows.size() < kPeriods; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const int cell = cellAtPlace({ row, column });
            if (isElement(window.module().ElementTable(static_cast<Int16>(cell)))) {
                rows << row;
                break;
            }
        }
    }
    return rows;
}

QRect clientAreaOnSheet(const TableWindow& window, const RenderOptions& options)
{
    const int side = options.worksheet ? kSideStrip : 0;
    return { QPoint(side, headerHeight(window, options)), FrmTable::kClientSize };
}

QSize sheetSize(const TableWindow& window, const RenderOptions& options)
{
    const QRect client = clientAreaOnSheet(window, options);
    return { client.right() + 1 + client.left(), client.bottom() + 1 };
}

QImage renderWindow(TableWindow& window, qreal scale, const RenderOptions& options)
{
    const Dressing dressing(window, options);
    QMainWindow* frame = window.table().mainWindow();
    QPixmap pixmap(frame->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    frame->render(&pixmap);
    return pixmap.toImage();
}

void drawSheet(TableWindow& window, QPainter& painter, const RenderOptions& options)
{
    const QRect client = clientAreaOnSheet(window, options);
    if (options.worksheet)
        painter.fillRect(QRect(QPoint(), sheetSize(window, options)), sheetBackground(options));
    {
        const Dressing dressing(window, options);
        const QTransform before = painter.worldTransform();
        painter.translate(client.topLeft());
        drawClientArea(window.table(), painter);
        painter.setWorldTransform(before);
    }
    // After the client area, whose background would cover the period numbers' ends: they stand in its
    // margin, left of the grid, where no cell is.
    if (options.worksheet)
        drawWorksheetLines(window, painter, client, options);
}

QImage renderSheet(TableWindow& window, qreal scale, const RenderOptions& options)
{
    QPixmap pixmap(sheetSize(window, options) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(sheetBackground(options));
    QPainter painter(&pixmap);
    drawSheet(window, painter, options);
    painter.end();
    return pixmap.toImage();
}

QSizeF drawOnPage(
    TableWindow& window, QPainter& painter, const QPageLayout& layout, int resolution, const RenderOptions& options)
{
    const QSizeF size = sheetSize(window, options);
    const QRectF place = placeOnPage(size, layout.paintRectPixels(resolution));
    const qreal k = place.width() / size.width();
    const QTransform before = painter.worldTransform();
    painter.translate(place.topLeft());
    painter.scale(k, k);
    drawSheet(window, painter, options);
    painter.setWorldTransform(before);
    return place.size() * 25.4 / resolution;
}

QString writeSvg(TableWindow& window, QIODevice& out, const QString& description, const RenderOptions& options)
{
    // The widgets paint themselves onto the generator: text stays text, lines and fills stay shapes.
    const QSize size = sheetSize(window, options);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    // Fonts in points come out at the size they have on the screen.
    svg.setResolution(window.table().mainWindow()->centralWidget()->logicalDpiX());
    svg.setTitle(FrmTable::kCaption);
    svg.setDescription(description);
    QPainter painter;
    if (!painter.begin(&svg))
        return QStringLiteral("cannot draw into an SVG");
    drawSheet(window, painter, options);
    painter.end();
    return {};
}

QString writePdf(TableWindow& window, QIODevice& out, const QString& creator, QSizeF& tableMm,
    const RenderOptions& options, const QPageLayout& layout)
{
    QPdfWriter pdf(&out);
    pdf.setTitle(FrmTable::kCaption);
    pdf.setCreator(creator);
    pdf.setPageLayout(layout);
    // At the screen's resolution a widget pixel is a device pixel and a point-sized font keeps its
    // size against the widgets; the painter's scale then enlarges all of it alike, as vectors.
    pdf.setResolution(window.table().mainWindow()->centralWidget()->logicalDpiX());
    QPainter painter;
    if (!painter.begin(&pdf))
        return QStringLiteral("cannot draw into a PDF");
    tableMm = drawOnPage(window, painter, pdf.pageLayout(), pdf.resolution(), options);
    if (!painter.end())
        return QStringLiteral("cannot finish the PDF");
    return {};
}

QImage renderPage(TableWindow& window, const QPageLayout& layout, qreal scale, const RenderOptions& options)
{
    // At the screen's resolution, as writePdf, so that point-sized fonts keep their size against the widgets.
    const int dpi = window.table().mainWindow()->centralWidget()->logicalDpiX();
    const QRect page = layout.fullRectPixels(dpi);
    QImage image(page.size() * scale, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // A paged device's painter starts at the paint rectangle; a picture's at the paper's corner.
    painter.translate(layout.paintRectPixels(dpi).topLeft());
    drawOnPage(window, painter, layout, dpi, options);
    return image;
}

QString printTable(TableWindow& window, QPrinter& printer, const RenderOptions& options)
{
    printer.setResolution(window.table().mainWindow()->centralWidget()->logicalDpiX());
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("cannot start printing");
    drawOnPage(window, painter, printer.pageLayout(), printer.resolution(), options);
    if (!painter.end())
        return QStringLiteral("cannot finish printing");
    return {};
}

} // namespace tabulo::print
