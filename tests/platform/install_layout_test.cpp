// What the installed program relies on: its folder found through the link in bin/, and the platform
// chosen for the session.
#include "qt_printing.h"
#include "session_platform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tabulo::test {
namespace {

    // Runs `program` with no arguments from `workingFolder` and answers what it printed.
    QString run(const QString& program, const QString& workingFolder)
    {
        QProcess process;
        process.setWorkingDirectory(workingFolder);
        process.start(program, {});
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    class ProgramFolder : public testing::TestWithParam<QString> { };

    TEST_P(ProgramFolder, IsTheBinarysFolderWhenStartedThroughLinks)
    {
        // The installed layout, in a folder whose name holds a blank (and maybe a character beyond
        // U+FFFF):
        //   prefix/lib/tabuloscope/tabuloscope   the program
        //   prefix/bin/tabuloscope -> ../lib/tabuloscope/tabuloscope
        //   elsewhere/viewer -> prefix/bin/tabuloscope   (a link to the link)
        // The probe enters the folder it finds and prints where it is.
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString prefix = tmp.path() + QLatin1Char('/') + GetParam();
        const QString programFolder = prefix + QStringLiteral("/lib/tabuloscope");
        ASSERT_TRUE(QDir().mkpath(programFolder));
        ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
        ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/elsewhere")));
        const QString program = programFolder + QStringLiteral("/tabuloscope");
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FOLDER_PROBE), program));
        ASSERT_EQ(
            ::symlink("../lib/tabuloscope/tabuloscope", QFile::encodeName(prefix + "/bin/tabuloscope").constData()), 0);
        ASSERT_TRUE(QFile::link(prefix + QStringLiteral("/bin/tabuloscope"), tmp.path() + "/elsewhere/viewer"));

        const QString expected = QDir(programFolder).canonicalPath();
        EXPECT_EQ(run(program, tmp.path()), expected);
        EXPECT_EQ(run(prefix + QStringLiteral("/bin/tabuloscope"), tmp.path()), expected);
        EXPECT_EQ(run(tmp.path() + QStringLiteral("/elsewhere/viewer"), QDir::rootPath()), expected);
    }

    INSTANTIATE_TEST_SUITE_P(
        Folders, ProgramFolder, testing::Values(QStringLiteral("my prefix"), QStringLiteral(u"my \U0001F4A1 prefix")));

    TEST(SessionPlatform, WaylandSessionsRunThroughXWaylandUnlessTheUserChose)
    {
        struct Case {
            const char* qtQpaPlatform;
            const char* waylandDisplay;
            const char* expected;
        };
        const Case cases[] = {
            { "", "", "" }, // X11 session: Qt's own choice
            { "", "wayland-0", "xcb;wayland" }, // Wayland session: XWayland first
            { "wayland", "wayland-0", "" }, // the user's choice wins
            { "offscreen", "", "" },
            { "xcb", "wayland-0", "" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(sessionPlatform(c.qtQpaPlatform, c.waylandDisplay), QByteArray(c.expected))
                << '"' << c.qtQpaPlatform << "\" / \"" << c.waylandDisplay << '"';
    }

} // namespace
} // namespace tabulo::test
