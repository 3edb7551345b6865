#include "application.h"
#include "file_dialog.h"
#include "file_name.h"
#include "posix_services.h"
#include "qt_message_box.h"
#include "session_platform.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The whole argument text is one file name: take it before Qt could read options out of it, and
    // keep its bytes, whatever their encoding.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << tabulo::decodeFileName(QByteArray(argv[i]));
    // Qt sees only the program name, and the platform the session needs; an argument, not the
    // environment, so that programs started from here keep the session's own choice.
    QByteArray platform = tabulo::sessionPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"));
    char platformOption[] = "-platform";
    char* qtArgv[] = { argv[0], platformOption, platform.data(), nullptr };
    int qtArgc = platform.isEmpty() ? 1 : 3;
    QApplication qt(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Tabuloscope"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tabuloscope.Tabuloscope"));
    tabulo::installTranslators();

    tabulo::QtMessageBoxService boxes;
    tabulo::QtScreenService screen;
    tabulo::PosixProcessService process(arguments);
    tabulo::PosixFileService files;
    tabulo::QtFileDialogService dialog;
    tabulo::Application app({ boxes, screen, process, files, dialog });
    app.start();
    return QApplication::exec();
}
