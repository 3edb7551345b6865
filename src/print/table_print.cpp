#include "table_print.h"

#include "cell_label.h"
#include "frm_table.h"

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

    // Dresses the live window for one drawing as the options ask, and undoes it afterwards, so that the
    // window the viewer shows comes back as it was.
    class Dressing {
    public:
        Dressing(FrmTable& table, const RenderOptions& options)
            : table_(table)
            , options_(options)
        {
            QWidget* client = table.mainWindow()->centralWidget();
            if (options.whiteBackground) {
                palette_ = client->palette();
                QPalette white = palette_;
                white.setColor(QPalette::Window, Qt::white);
                client->setPalette(white);
            }
            if (options.blankCaptions) {
                for (int i = 1; i <= kCellCount; ++i) {
                    captions_.at(static_cast<std::size_t>(i)) = table.Elements(i)->caption();
                    table.Elements(i)->setCaption({});
                }
                quickInfo_ = table.lblQuickInfo()->text();
                table.lblQuickInfo()->clear();
            }
        }
        ~Dressing()
        {
            if (options_.whiteBackground)
                table_.mainWindow()->centralWidget()->setPalette(palette_);
            if (options_.blankCaptions) {
                for (int i = 1; i <= kCellCount; ++i)
                    table_.Elements(i)->setCaption(captions_.at(static_cast<std::size_t>(i)));
                table_.lblQuickInfo()->setText(quickInfo_);
            }
        }
        Dressing(const Dressing&) = delete;
        Dressing& operator=(const Dressing&) = delete;

    private:
        FrmTable& table_;
        RenderOptions options_;
        QPalette palette_;
        std::array<QString, kCellCount + 1> captions_; // [0] unused
        QString quickInfo_;
    };

} // namespace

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

QImage renderWindow(FrmTable& table, qreal scale, const RenderOptions& options)
{
    const Dressing dressing(table, options);
    QMainWindow* window = table.mainWindow();
    QPixmap pixmap(window->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    window->render(&pixmap);
    return pixmap.toImage();
}

void drawClientArea(FrmTable& table, QPainter& painter, const RenderOptions& options)
{
    const Dressing dressing(table, options);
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

QSizeF drawOnPage(
    FrmTable& table, QPainter& painter, const QPageLayout& layout, int resolution, const RenderOptions& options)
{
    const QSizeF size = table.mainWindow()->centralWidget()->size();
    const QRectF place = placeOnPage(size, layout.paintRectPixels(resolution));
    const qreal k = place.width() / size.width();
    const QTransform before = painter.worldTransform();
    painter.translate(place.topLeft());
    painter.scale(k, k);
    drawClientArea(table, painter, options);
    painter.setWorldTransform(before);
    return place.size() * 25.4 / resolution;
}

QString writeSvg(FrmTable& table, QIODevice& out, const QString& description, const RenderOptions& options)
{
    // The widgets paint themselves onto the generator: text stays text, lines and fills stay shapes.
    QWidget* client = table.mainWindow()->centralWidget();
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(client->size());
    svg.setViewBox(QRect(QPoint(), client->size()));
    // Fonts in points come out at the size they have on the screen.
    svg.setResolution(client->logicalDpiX());
    svg.setTitle(FrmTable::kCaption);
    svg.setDescription(description);
    QPainter painter;
    if (!painter.begin(&svg))
        return QStringLiteral("cannot draw into an SVG");
    drawClientArea(table, painter, options);
    painter.end();
    return {};
}

QString writePdf(FrmTable& table, QIODevice& out, const QString& creator, QSizeF& tableMm, const RenderOptions& options,
    const QPageLayout& layout)
{
    QPdfWriter pdf(&out);
    pdf.setTitle(FrmTable::kCaption);
    pdf.setCreator(creator);
    pdf.setPageLayout(layout);
    // At the screen's resolution a widget pixel is a device pixel and a point-sized font keeps its
    // size against the widgets; the painter's scale then enlarges all of it alike, as vectors.
    pdf.setResolution(table.mainWindow()->centralWidget()->logicalDpiX());
    QPainter painter;
    if (!painter.begin(&pdf))
        return QStringLiteral("cannot draw into a PDF");
    tableMm = drawOnPage(table, painter, pdf.pageLayout(), pdf.resolution(), options);
    if (!painter.end())
        return QStringLiteral("cannot finish the PDF");
    return {};
}

QImage renderPage(FrmTable& table, const QPageLayout& layout, qreal scale, const RenderOptions& options)
{
    // At the screen's resolution, as writePdf, so that point-sized fonts keep their size against the widgets.
    const int dpi = table.mainWindow()->centralWidget()->logicalDpiX();
    const QRect page = layout.fullRectPixels(dpi);
    QImage image(page.size() * scale, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // A paged device's painter starts at the paint rectangle; a picture's at the paper's corner.
    painter.translate(layout.paintRectPixels(dpi).topLeft());
    drawOnPage(table, painter, layout, dpi, options);
    return image;
}

QString printTable(FrmTable& table, QPrinter& printer, const RenderOptions& options)
{
    printer.setResolution(table.mainWindow()->centralWidget()->logicalDpiX());
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("cannot start printing");
    drawOnPage(table, painter, printer.pageLayout(), printer.resolution(), options);
    if (!painter.end())
        return QStringLiteral("cannot finish printing");
    return {};
}

} // namespace tabulo::print
