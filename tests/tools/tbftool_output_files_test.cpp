// Where build and render write and what they read: a shared file stays its group's when a member whose
// own group is another writes it, a full disk is named as the reason, and a FIFO under a source's name
// is refused at once.

#include "fixture_writer.h"
#include "qt_printing.h"
#include "special_files.h"
#include "tbftool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulo::test {
namespace {

    // The JSON source of the sample file.
    QString sampleSource(const QTemporaryDir& dir)
    {
        const ToolRun dump = runTool({ QStringLiteral("dump"), TbfBuilder().write(dir, QStringLiteral("sample.tbf")),
            QStringLiteral("--json") });
        EXPECT_EQ(dump.exitCode, 0) << testing::PrintToString(dump);
        const QString path = dir.filePath(QStringLiteral("sample.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dump.rawOut);
        return path;
    }

    // A group's shared folder: the group "users" (100), a file of another member's, and a member whose
    // own group is another. Needs root to set it up and setpriv to become that member.
    constexpr gid_t kSharedGroup = 100;
    constexpr uid_t kOwner = 65534; // nobody
    constexpr uid_t kMember = 4242; // no one's in particular; group 4242 is theirs alone

    TEST(TbftoolOutput, ASharedFileKeepsItsGroupWhenAMemberWritesIt)
    {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (::geteuid() != 0 || setpriv.isEmpty())
            GTEST_SKIP() << "a shared folder is set up as root, and its member started through setpriv";
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString source = sampleSource(dir);
        const QString table = dir.filePath(QStringLiteral("sample.tbf"));
        const struct {
            const char* name;
            QStringList arguments;
            QString out;
        } cases[] = {
            { "build", { QStringLiteral("build"), source, dir.filePath(QStringLiteral("shared.tbf")) },
                dir.filePath(QStringLiteral("shared.tbf")) },
            { "render", { QStringLiteral("render"), table, dir.filePath(QStringLiteral("shared.png")) },
                dir.filePath(QStringLiteral("shared.png")) },
        };
        const QByteArray folder = QFile::encodeName(dir.path());
        ASSERT_EQ(::chown(folder.constData(), 0, kSharedGroup), 0);
        // No set-group-ID bit on the folder, which would give every new file its group: a new file
        // takes the writer's own group, as in a folder that has none.
        ASSERT_EQ(::chmod(folder.constData(), 0770), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0644), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(table).constData(), 0644), 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const QByteArray out = QFile::encodeName(c.out);
            QFile file(c.out);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            ASSERT_EQ(::chown(out.constData(), kOwner, kSharedGroup), 0);
            ASSERT_EQ(::chmod(out.constData(), 0660), 0);

            QProcess process;
            QProcessEnvironment environment = englishEnvironment();
            environment.insert(QStringLiteral("HOME"), dir.path());
            process.setProcessEnvironment(environment);
            process.start(setpriv,
                QStringList { QStringLiteral("--reuid=%1").arg(kMember), QStringLiteral("--regid=%1").arg(kMember),
                    QStringLiteral("--groups=%1").arg(kSharedGroup), QStringLiteral(TBFTOOL_PATH) }
                    + c.arguments);
            ASSERT_TRUE(process.waitForFinished(-1));
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

            struct stat st { };
            ASSERT_EQ(::stat(out.constData(), &st), 0);
            EXPECT_GT(st.st_size, 0);
            EXPECT_EQ(st.st_gid, kSharedGroup) << "the group's members keep their access";
            EXPECT_EQ(st.st_mode & 07777, 0660u);
        }
    }

    TEST(TbftoolOutput, AFullDiskIsNamedAsTheReason)
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString source = sampleSource(dir);
        const QString table = dir.filePath(QStringLiteral("sample.tbf"));
        const SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.skipReason().toStdString();
        const std::pair<const char*, QStringList> cases[] = {
            { "build", { QStringLiteral("build"), source, disk.filePath(QStringLiteral("out.tbf")) } },
            { "render", { QStringLiteral("render"), table, disk.filePath(QStringLiteral("out.png")) } },
        };
        for (const auto& [name, arguments] : cases) {
            SCOPED_TRACE(name);
            const ToolRun run = runTool(arguments);
            EXPECT_EQ(run.exitCode, 3) << testing::PrintToString(run);
            EXPECT_TRUE(run.err.contains(
                QStringLiteral("cannot write %1: %2").arg(arguments.last(), systemReason(ENOSPC)) + u'\n'))
                << testing::PrintToString(run);
            EXPECT_FALSE(QFile::exists(arguments.last()));
        }
    }

    TEST(TbftoolOutput, AFifoNamedAsASourceIsRefusedAtOnce)
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char* name : { "pipe.csv", "pipe.json" }) {
            SCOPED_TRACE(name);
            const Fifo fifo(dir.filePath(QLatin1String(name)));
            ASSERT_TRUE(fifo.made());
            const QString out = dir.filePath(QStringLiteral("out.tbf"));
            const ToolRun run = runTool({ QStringLiteral("build"), fifo.path(), out });
            EXPECT_EQ(run.exitCode, 3) << testing::PrintToString(run);
            EXPECT_EQ(run.err, QStringLiteral("tbftool: cannot open %1: Not a regular file\n").arg(fifo.path()));
            EXPECT_FALSE(QFile::exists(out));
        }
    }

} // namespace
} // namespace tabulo::test
