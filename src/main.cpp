#include "application.h"
#include "file_dialog.h"
#include "file_name.h"
#include "posix_services.h"
#include "qt_message_box.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The whole argument text is one file name: take it before Qt could read options out of it, and
    // keep its bytes, whatever their encoding.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << tabulo::decodeFileName(QByteArray(argv[i]));
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabuloscope"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    tabulo::QtMessageBoxService boxes;
    tabulo::QtScreenService screen;
    tabulo::PosixProcessService process(arguments);
    tabulo::PosixFileService files;
    tabulo::QtFileDialogService dialog;
    tabulo::Application app({ boxes, screen, process, files, dialog });
    app.start();
    return QApplication::exec();
}
