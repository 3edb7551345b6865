// GoogleTest main for the editor: one QApplication, headless unless the caller chose a platform (on a
// screen of TABULO_TEST_SCREEN_WIDTH x _HEIGHT when they are defined), and
// settings (recent files) kept in Qt's test folder and recovery copies in a folder of the run's own,
// never the user's. The tests read the editor, and the tbftool it runs, in English with the C locale's
// numbers, whatever the language of the machine they run on (with English's plural forms, as the
// programs install them under C); the language tests install theirs.
#include "translations.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TABULO_TEST_SCREEN_WIDTH
    // One screen of that size in place of the offscreen platform's 800 x 600.
    QTemporaryDir screenFolder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = screenFolder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        file.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2, )"
                                  R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(TABULO_TEST_SCREEN_WIDTH)
                       .arg(TABULO_TEST_SCREEN_HEIGHT)
                       .toLatin1());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
#endif
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tabuloscope Tests"));
    QApplication::setApplicationName(QStringLiteral("Tabuloscope Editor Tests"));
    tabulo::installTranslators({});
    return RUN_ALL_TESTS();
}
