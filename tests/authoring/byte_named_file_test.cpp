// Files written atomically and read as the reader reads them, where the system refuses: a disk that
// fills tells why, and a FIFO or a folder under a source's name is refused at once, never waited on.

#include "byte_named_file.h"
#include "qt_printing.h"
#include "special_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::AtomicFile;

    // Reads a whole file back; a file that cannot be opened gives an empty array, so a missing
    // file fails the comparison with "before" instead of passing it.
    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each case must fail on the small disk with the system's own no-space reason, keep the
    // earlier contents and leave no temporary file next to the target.
    TEST(AtomicFile, AFullDiskSaysSoAndLeavesTheFileAsItWas)
    {
        // Two ways to run out of room: a write larger than the whole disk, and a write of a few
        // bytes after the disk has been filled.
        const struct {
            const char* name;
            qint64 size;
            bool fillFirst;
        } cases[] = {
            { "a file bigger than the disk", 47961, false },
            { "a few bytes on a full disk", 10, true },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const SmallDisk disk;
            if (!disk.mounted())
                GTEST_SKIP() << disk.skipReason().toStdString();
            const QString path = disk.filePath(QStringLiteral("table.tbf"));
            // Puts "before" at the target path, the contents a failed commit must leave in place.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("before");
            old.close();
            if (c.fillFirst)
                disk.fill();

            {
                AtomicFile file(path);
                ASSERT_TRUE(file.open());
                const QByteArray data(c.size, 'x');
                // The && stops at a short write, so commit runs only after every byte was
                // accepted; either way, written must come out false.
                const bool written = file.device().write(data) == data.size() && file.commit();
                EXPECT_FALSE(written);
                EXPECT_EQ(file.errorString(), systemReason(ENOSPC));
            }
            EXPECT_EQ(contentOf(path), "before");
            // Removes the filler that disk.fill() leaves, so the listing below shows only the
            // target and anything AtomicFile left behind.
            QFile::remove(disk.filePath(QStringLiteral("filler")));
            EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden),
                QStringList { QStringLiteral("table.tbf") })
                << "no temporary file left behind";
        }
    }

    TEST(OpenForReading, TakesOnlyARegularFileAndNeverWaitsForAWriter)
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
        const Fifo csv(dir.filePath(QStringLiteral("pipe.csv")));
        const Fifo json(dir.filePath(QStringLiteral("pipe.json")));
        ASSERT_TRUE(csv.made() && json.made());
        // Each path with the reason openForReading must give: the two FIFOs are refused as not
        // regular files, which keeps the call from waiting for a writer; the folder and the
        // missing file give the system's reasons.
        const std::pair<QString, QString> cases[] = {
            { csv.path(), QStringLiteral("Not a regular file") },
            { json.path(), QStringLiteral("Not a regular file") },
            { dir.filePath(QStringLiteral("folder.csv")), systemReason(EISDIR) },
            { dir.filePath(QStringLiteral("none.csv")), systemReason(ENOENT) },
        };
        for (const auto& [path, expected] : cases) {
            SCOPED_TRACE(path.toStdString());
            QFile file;
            QString reason;
            EXPECT_FALSE(authoring::openForReading(file, path, reason));
            EXPECT_EQ(reason, expected);
            // A refused path must also leave the QFile closed.
            EXPECT_FALSE(file.isOpen());
        }
    }

} // namespace
} // namespace tabulo::test
