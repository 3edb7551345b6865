#include "editor_dialogs.h"
#include "editor_window.h"
#include "file_name.h"
#include "session_platform.h"
#include "translations.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    // The file to open, its bytes kept whatever their encoding; Qt sees only the program name and
    // the platform the session needs.
    const QString file = argc > 1 ? tabulo::decodeFileName(QByteArray(argv[1])) : QString();
    QByteArray platform = tabulo::sessionPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"));
    char platformOption[] = "-platform";
    char* qtArgv[] = { argv[0], platformOption, platform.data(), nullptr };
    int qtArgc = platform.isEmpty() ? 1 : 3;
    QApplication qt(qtArgc, qtArgv);
    QApplication::setOrganizationName(QStringLiteral("Tabuloscope"));
    QApplication::setApplicationName(tabulo::editor::EditorWindow::kProgramName);
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tabuloscope.Editor"));
    tabulo::installTranslators();

    tabulo::editor::QtEditorDialogs dialogs;
    tabulo::editor::EditorWindow window(dialogs, file);
    window.show();
    // After the window is up, so that the questions have a window to sit on.
    QTimer::singleShot(0, &window, [&window] { window.offerRecovery(); });
    return QApplication::exec();
}
