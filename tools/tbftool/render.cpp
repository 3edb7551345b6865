/*
 * Chooses an output format from a file's extension and draws a table file into PNG, SVG, PDF or
 * HTML. renderTable loads the source into a table window. If the load is refused, it reruns
 * checkFile so the refusal is reported the way check reports it, and writes nothing. Otherwise it
 * shows the window, lets pending events run, and draws into an AtomicFile that only a commit puts
 * in place. Any failure reason goes to err; on success, a one-line summary goes to out.
 */
#include "render.h"

#include "byte_named_file.h"
#include "check.h"
#include "failure.h"
#include "file_name.h"
#include "frm_table.h"
#include "html_page.h"
#include "report.h"
#include "table_print.h"
#include "table_window.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QMainWindow>

namespace tabulo::tool {

using namespace authoring;

// Compares the lowercased suffix, so "Out.PNG" and "out.png" both give Png; no extension, or
// another one such as "jpg", gives no value.
std::optional<RenderFormat> renderFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return RenderFormat::Png;
    if (suffix == u"svg")
        return RenderFormat::Svg;
    if (suffix == u"pdf")
        return RenderFormat::Pdf;
    if (suffix == u"html" || suffix == u"htm")
        return RenderFormat::Html;
    return std::nullopt;
}

ExitCode renderTable(const QString& path, const QString& target, RenderFormat format, double scale, bool wholeWindow,
    const print::RenderOptions& options, QTextStream& out, QTextStream& err)
{
    print::TableWindow window;
    FrmTable& table = window.table();
    QStringList shown;
    try {
        // loadFile returns the messages the window showed, so an empty list means the table
        // loaded; a FileFailure means the file itself could not be read.
        shown = window.loadFile(path);
    } catch (const FileFailure& failure) {
        err << "tbftool: "
            << QCoreApplication::translate("tbftool", "cannot open %1: %2")
                   .arg(displayFileName(failure.path), failure.reason)
            << Qt::endl;
        return ExitCannotOpen;
    }
    if (!shown.isEmpty()) {
        // Refused: say where, as check does, and draw nothing.
        const Verdict verdict = shown.constLast() == headerMessage() ? Verdict::WrongHeader : Verdict::Refused;
        CheckReport report;
        try {
            // Checked again only to find where the refusal lies; a read failure here is ignored
            // and the report stays as constructed.
            report = checkFile(path);
        } catch (const FileFailure&) {
        }
        if (report.verdict == Verdict::Loads) { // the file changed in between
            // The check now passes, so the window's verdict and last message stand in for it and
            // the report still reads as refused.
            report.verdict = verdict;
            report.message = shown.constLast();
        }
        err << formatReport(displayFileName(path), report) << Qt::flush;
        return exitCodeOf(verdict);
    }

    table.show();
    QMainWindow* frame = table.mainWindow();
    // Pending events run after show so the window is shown before it is measured and drawn; the
    // frame's size feeds the PNG summary.
    QApplication::processEvents();

    // A temporary file beside the target, renamed over it only when complete.
    AtomicFile file(target);
    QString reason;
    QString summary;
    const QSize sheet = print::sheetSize(window, options);
    // If the temporary file cannot be opened, nothing is drawn and its error becomes the reason.
    if (!file.open()) {
        reason = file.errorString();
    } else if (format == RenderFormat::Png) {
        // The whole window or only the sheet, each at scale times its size.
        const QImage image
            = wholeWindow ? print::renderWindow(window, scale, options) : print::renderSheet(window, scale, options);
        // Encoded in memory, then written: a write that failed inside libpng (a full disk) would
        // jump out of Qt's encoder and leave its picture behind.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image))
            reason = writer.errorString();
        else if (file.device().write(png) != png.size())
            reason = file.errorString();
        // The plural follows the image height, so "pixels" agrees with the last number; the window
        // size is the frame's own, unscaled.
        summary
            = QCoreApplication::translate("tbftool", "%1 x %n pixels (the window is %2 x %3)", nullptr, image.height())
                  .arg(image.width())
                  .arg(frame->width())
                  .arg(frame->height());
    } else if (format == RenderFormat::Html) {
        print::HtmlOptions html;
        // Only the white background option reaches the web page.
        html.whiteBackground = options.whiteBackground;
        const QByteArray page = print::htmlPage(window, html);
        if (file.device().write(page) != page.size())
            reason = file.errorString();
        summary = QCoreApplication::translate("tbftool", "web page of %n bytes", nullptr, int(page.size()));
    } else if (format == RenderFormat::Svg) {
        // An empty returned string counts as success; any other text is the reason.
        reason = print::writeSvg(window, file.device(), QStringLiteral("Drawn by tbftool render"), options);
        summary = QCoreApplication::translate("tbftool", "SVG of %1 x %n pixels", nullptr, sheet.height())
                      .arg(sheet.width());
    } else {
        QSizeF mm;
        // mm is read back after writePdf to report the table's size, rounded to whole millimetres.
        reason = print::writePdf(window, file.device(), QStringLiteral("tbftool render"), mm, options);
        summary = QCoreApplication::translate("tbftool", "one A4 landscape page, the table %1 x %2 mm")
                      .arg(qRound(mm.width()))
                      .arg(qRound(mm.height()));
    }
    // Commits only after a successful drawing.
    if (reason.isEmpty() && !file.commit())
        reason = file.errorString();
    // A drawing that failed for a failed write: the system's reason says why ("No space left on device").
    if (!reason.isEmpty() && !file.errorString().isEmpty())
        reason = file.errorString();
    if (!reason.isEmpty()) {
        err << "tbftool: "
            << QCoreApplication::translate("tbftool", "cannot write %1: %2").arg(displayFileName(target), reason)
            << Qt::endl;
        return ExitCannotOpen; // an uncommitted file leaves the target as it was
    }
    // With an image 400 wide and 300 high in a 420 x 340 window, prints "out.png: 400 x 300 pixels
    // (the window is 420 x 340)".
    out << displayFileName(target) << ": " << summary << Qt::endl;
    return ExitOk;
}

} // namespace tabulo::tool
