// GoogleTest main for the editor: one QApplication, headless unless the caller chose a platform, and
// settings (recent files) kept in Qt's test folder and recovery copies in a folder of the run's own,
// never the user's.
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tabuloscope Tests"));
    QApplication::setApplicationName(QStringLiteral("Tabuloscope Editor Tests"));
    return RUN_ALL_TESTS();
}
