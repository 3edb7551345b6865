#include "render.h"

#include "byte_named_file.h"
#include "check.h"
#include "failure.h"
#include "file_name.h"
#include "frm_description.h"
#include "frm_table.h"
#include "managed_window.h"
#include "mod_elements.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QMainWindow>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSvgGenerator>

namespace tabulo::tool {

namespace {

    // A page's worth of margin on every side, so that printers that cannot print to the edge lose nothing.
    constexpr qreal kPageMarginMm = 10;

    QString writePng(QMainWindow* window, double scale, QIODevice& file, QString& summary)
    {
        QPixmap pixmap(window->size() * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        window->render(&pixmap);
        QImageWriter writer(&file, "png");
        if (!writer.write(pixmap.toImage()))
            return writer.errorString();
        summary = QStringLiteral("%1 x %2 pixels (the window is %3 x %4)")
                      .arg(pixmap.width())
                      .arg(pixmap.height())
                      .arg(window->width())
                      .arg(window->height());
        return {};
    }

    // The widgets paint themselves onto the generator: text stays text, lines and fills stay shapes.
    QString writeSvg(QWidget* client, QIODevice& file, QString& summary)
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(client->size());
        svg.setViewBox(QRect(QPoint(), client->size()));
        // Fonts in points come out at the size they have on the screen.
        svg.setResolution(client->logicalDpiX());
        svg.setTitle(FrmTable::kCaption);
        svg.setDescription(QStringLiteral("Drawn by tbftool render"));
        QPainter painter;
        if (!painter.begin(&svg))
            return QStringLiteral("cannot draw into an SVG");
        client->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        summary = QStringLiteral("SVG of %1 x %2 pixels").arg(client->width()).arg(client->height());
        return {};
    }

    QString writePdf(QWidget* client, QIODevice& file, QString& summary)
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(FrmTable::kCaption);
        pdf.setCreator(QStringLiteral("tbftool render"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
            QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm), QPageLayout::Millimeter));
        // At the screen's resolution a widget pixel is a device pixel and a point-sized font keeps its
        // size against the widgets; the painter's scale then enlarges all of it alike, as vectors.
        pdf.setResolution(client->logicalDpiX());
        QPainter painter;
        if (!painter.begin(&pdf))
            return QStringLiteral("cannot draw into a PDF");
        const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
        const QSizeF size = client->size();
        const qreal k = std::min(page.width() / size.width(), page.height() / size.height());
        painter.translate((page.width() - size.width() * k) / 2, (page.height() - size.height() * k) / 2);
        painter.scale(k, k);
        client->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        if (!painter.end())
            return QStringLiteral("cannot finish the PDF");
        summary = QStringLiteral("one A4 landscape page, the table %1 x %2 mm")
                      .arg(qRound(size.width() * k * 25.4 / pdf.resolution()))
                      .arg(qRound(size.height() * k * 25.4 / pdf.resolution()));
        return {};
    }

} // namespace

std::optional<RenderFormat> renderFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return RenderFormat::Png;
    if (suffix == u"svg")
        return RenderFormat::Svg;
    if (suffix == u"pdf")
        return RenderFormat::Pdf;
    return std::nullopt;
}

ExitCode renderTable(
    const QString& path, const QString& target, RenderFormat format, double scale, QTextStream& out, QTextStream& err)
{
    // Wired as the viewer wires them; the message box stand-in keeps a refusal off the screen.
    WindowManager windows;
    FrmTable table(windows);
    FrmDescription description(windows);
    CapturedBoxes boxes;
    ModElements module(table, description, boxes);
    table.attach(module);
    description.attach(module, table, nullptr);

    module.ResetTable();
    try {
        module.LoadElementFile(path);
    } catch (const FileFailure& failure) {
        err << "tbftool: cannot open " << displayFileName(failure.path) << ": " << failure.reason << Qt::endl;
        return ExitCannotOpen;
    }
    if (!boxes.shown.isEmpty()) {
        // Refused: say where, as check does, and draw nothing.
        const ExitCode verdict = boxes.shown.constLast() == kHeaderMessage ? ExitWrongHeader : ExitFormatFailure;
        CheckReport report;
        try {
            report = checkFile(path);
        } catch (const FileFailure&) {
        }
        if (report.verdict == ExitOk) { // the file changed in between
            report.verdict = verdict;
            report.message = boxes.shown.constLast();
        }
        err << formatReport(displayFileName(path), report) << Qt::flush;
        return verdict;
    }

    table.show();
    QMainWindow* window = table.mainWindow();
    QApplication::processEvents();

    // A temporary file beside the target, renamed over it only when complete.
    AtomicFile file(target);
    QString reason;
    QString summary;
    if (!file.open())
        reason = file.errorString();
    else if (format == RenderFormat::Png)
        reason = writePng(window, scale, file.device(), summary);
    else if (format == RenderFormat::Svg)
        reason = writeSvg(window->centralWidget(), file.device(), summary);
    else
        reason = writePdf(window->centralWidget(), file.device(), summary);
    if (reason.isEmpty() && !file.commit())
        reason = file.errorString();
    if (!reason.isEmpty()) {
        err << "tbftool: cannot write " << displayFileName(target) << ": " << reason << Qt::endl;
        return ExitCannotOpen; // an uncommitted file leaves the target as it was
    }
    out << displayFileName(target) << ": " << summary << Qt::endl;
    return ExitOk;
}

} // namespace tabulo::tool
