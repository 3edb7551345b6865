#include "render.h"

#include "check.h"
#include "failure.h"
#include "frm_description.h"
#include "frm_table.h"
#include "managed_window.h"
#include "mod_elements.h"

#include <QApplication>
#include <QImageWriter>
#include <QMainWindow>
#include <QPixmap>
#include <QSaveFile>

namespace tabulo::tool {

ExitCode renderTable(const QString& path, const QString& png, double scale, QTextStream& out, QTextStream& err)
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
        err << "tbftool: cannot open " << failure.path << ": " << failure.reason << Qt::endl;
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
        err << formatReport(path, report) << Qt::flush;
        return verdict;
    }

    table.show();
    QMainWindow* window = table.mainWindow();
    QApplication::processEvents();

    QPixmap pixmap(window->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    window->render(&pixmap);

    // A temporary file beside the target, renamed over it only when complete.
    QSaveFile file(png);
    QImageWriter writer(&file, "png");
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (!writer.write(pixmap.toImage()))
        reason = writer.errorString();
    else if (!file.commit())
        reason = file.errorString();
    if (!reason.isEmpty()) {
        err << "tbftool: cannot write " << png << ": " << reason << Qt::endl;
        return ExitCannotOpen; // an uncommitted QSaveFile leaves the target as it was
    }
    out << png << ": " << pixmap.width() << " x " << pixmap.height() << " pixels (the window is " << window->width()
        << " x " << window->height() << ")" << Qt::endl;
    return ExitOk;
}

} // namespace tabulo::tool
