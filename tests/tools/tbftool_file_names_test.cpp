// File names are bytes: every verb reads and writes under the very bytes it was given, whatever their
// encoding, and names them readably in its messages.

#include "file_name.h"
#include "fixture_writer.h"
#include "qt_printing.h"
#include "tbf_format.h"
#include "tbftool_run.h"

#include <QTemporaryDir>
#include <algorithm>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tabulo::test {
namespace {

    // The entries of `folder`, as bytes, sorted.
    QList<QByteArray> entries(const QByteArray& folder)
    {
        // Names come straight from readdir into QByteArray, so they are compared as raw bytes and
        // never decoded. A folder that cannot be opened yields an empty list, which then fails any
        // comparison with an expected list.
        QList<QByteArray> names;
        DIR* dir = ::opendir(folder.constData());
        if (!dir)
            return names;
        // "." and ".." are dropped so the list holds only what the tool and the test wrote.
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
        // Sorting makes the result independent of readdir's order, so it can be compared with a
        // fixed expected list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Reads the whole file in 64 KiB chunks through fopen on the byte path. A file that cannot be
    // opened gives an empty array, so to callers a missing file and an empty file look alike.
    QByteArray readBytes(const QByteArray& path)
    {
        QByteArray bytes;
        if (FILE* f = std::fopen(path.constData(), "rb")) {
            char buffer[65536];
            // The loop ends on the first fread that returns 0, whether at end of file or on an
            // error.
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                bytes.append(buffer, static_cast<qsizetype>(n));
            std::fclose(f);
        }
        return bytes;
    }

    // Returns true only if the open, the full write and the close all succeed. The close is
    // checked because buffered data is only flushed there.
    bool writeBytes(const QByteArray& path, const QByteArray& bytes)
    {
        FILE* f = std::fopen(path.constData(), "wb");
        if (!f)
            return false;
        // A short write is detected by comparing fwrite's element count with the array's size.
        const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), f)
            == static_cast<std::size_t>(bytes.size());
        // fclose is the left operand, so it runs even after a short write and the FILE is never
        // left open.
        return std::fclose(f) == 0 && written;
    }

    // One parameter of the ByteNames suite. stem is handed to the tool as bytes, unconverted;
    // shown is the text that the tool's messages must contain for that stem.
    struct NameCase {
        const char* what;
        QByteArray stem; // every file of the case is named from it
        QString shown; // how messages show it
        // Lets gtest label a failing parameter by its short description rather than printing the
        // raw bytes.
        friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }
    };

    const NameCase kNames[] = {
        { "Latin-1", "caf\xE9", QStringLiteral(u"caf\u00E9") },
        { "beyond U+FFFF", "\xF0\x9F\x92\xA1 table", QStringLiteral(u"\U0001F4A1 table") },
        { "both", "\xF0\x9F\x92\xA1 caf\xE9", QStringLiteral(u"\U0001F4A1 caf\u00E9") },
    };

    // Each test gets a fresh QTemporaryDir. folder is that directory's path, encoded into bytes
    // once, and every path the test hands to the tool is built from it.
    class ByteNames : public testing::TestWithParam<NameCase> {
    protected:
        // Joins purely as bytes. For example, suffix ".tbf" gives folder + "/" + stem + ".tbf",
        // with the stem never passing through QString.
        QByteArray path(const char* suffix) const { return folder + '/' + GetParam().stem + suffix; }
        QString shown(const char* suffix) const
        {
            // The same path as text: the directory as Qt reports it plus the case's shown form,
            // which is what messages are matched against.
            return dir.path() + QLatin1Char('/') + GetParam().shown + QLatin1String(suffix);
        }

        // dir is declared before folder so that it is constructed first, because folder's
        // initializer reads dir.path().
        QTemporaryDir dir;
        const QByteArray folder = encodeFileName(dir.path());
    };

    TEST_P(ByteNames, CheckAndDumpReadTheNamedFile)
    {
        ASSERT_TRUE(writeBytes(path(".tbf"), TbfBuilder().bytes()));
        const ToolRun check = runToolWithBytes({ "check", path(".tbf") });
        EXPECT_EQ(check.exitCode, 0) << testing::PrintToString(check);
        // check must begin its report with the readable name followed by ": loads;".
        EXPECT_TRUE(check.out.startsWith(shown(".tbf") + QStringLiteral(": loads;"))) << check.out.toStdString();

        const ToolRun dump = runToolWithBytes({ "dump", path(".tbf") });
        EXPECT_EQ(dump.exitCode, 0) << testing::PrintToString(dump);
        // dump's first line must give the length of the file that TbfBuilder writes.
        EXPECT_TRUE(dump.out.startsWith(shown(".tbf") + QStringLiteral(": %1 bytes").arg(kFileLength)))
            << dump.out.toStdString();

        const ToolRun json = runToolWithBytes({ "dump", path(".tbf"), "--json" });
        EXPECT_EQ(json.exitCode, 0) << testing::PrintToString(json);

        // A missing file is named as a person reads it.
        for (const char* verb : { "check", "dump" }) {
            // Nothing is ever written under " missing.tbf", so the open fails. That must give exit
            // code 3 and a message naming the file in its readable form.
            const ToolRun missing = runToolWithBytes({ verb, path(" missing.tbf") });
            EXPECT_EQ(missing.exitCode, 3) << verb;
            EXPECT_TRUE(missing.err.startsWith(QStringLiteral("tbftool: cannot open ") + shown(" missing.tbf") + ": "))
                << missing.err.toStdString();
        }
    }

    TEST_P(ByteNames, BuildReadsAndWritesUnderTheBytesGiven)
    {
        ASSERT_TRUE(writeBytes(path(".tbf"), TbfBuilder().bytes()));
        // The JSON dump becomes the build source, saved under the stem with ".json". The .tbf is
        // then removed so the folder holds only that source.
        const ToolRun json = runToolWithBytes({ "dump", path(".tbf"), "--json" });
        ASSERT_EQ(json.exitCode, 0) << testing::PrintToString(json);
        ASSERT_TRUE(writeBytes(path(".json"), json.rawOut));
        ASSERT_EQ(::unlink(path(".tbf").constData()), 0);

        // A new output, then one that replaces an earlier file whole and keeps its permissions.
        for (const bool earlier : { false, true }) {
            if (earlier) {
                // The earlier file has 100000 bytes, far more than the output. An overwrite that
                // did not replace it whole would leave trailing 'z' bytes and fail the byte
                // comparison below.
                ASSERT_TRUE(writeBytes(path(" out.tbf"), QByteArray(100000, 'z')));
                ASSERT_EQ(::chmod(path(" out.tbf").constData(), 0640), 0);
            }
            // The same build runs twice: first with no file under the output name, then over the
            // earlier file.
            const ToolRun build = runToolWithBytes({ "build", path(".json"), path(" out.tbf") });
            ASSERT_EQ(build.exitCode, 0) << testing::PrintToString(build);
            EXPECT_EQ(build.out, shown(" out.tbf") + QStringLiteral(": %1 bytes written\n").arg(kFileLength));
            EXPECT_EQ(readBytes(path(" out.tbf")), TbfBuilder().bytes());
            // No temporary file left, and no second name for the output.
            EXPECT_EQ(entries(folder), (QList<QByteArray> { GetParam().stem + " out.tbf", GetParam().stem + ".json" }));
            struct stat st { };
            ASSERT_EQ(::stat(path(" out.tbf").constData(), &st), 0);
            // Only the pass with an earlier file checks the mode; a freshly created output's mode
            // is not checked.
            if (earlier) {
                EXPECT_EQ(st.st_mode & 0777, 0640u);
            }
        }

        // A link is written through: it stays a link, and the file it leads to is replaced.
        ASSERT_TRUE(writeBytes(path(" out.tbf"), "an earlier build"));
        // The link's target is the bare name, so it resolves inside folder, next to the link.
        ASSERT_EQ(::symlink((GetParam().stem + " out.tbf").constData(), path(" link.tbf").constData()), 0);
        const ToolRun throughLink = runToolWithBytes({ "build", path(".json"), path(" link.tbf") });
        ASSERT_EQ(throughLink.exitCode, 0) << testing::PrintToString(throughLink);
        struct stat link { };
        // lstat examines the link itself, so this shows it stayed a link rather than being
        // replaced by a regular file.
        ASSERT_EQ(::lstat(path(" link.tbf").constData(), &link), 0);
        EXPECT_TRUE(S_ISLNK(link.st_mode));
        EXPECT_EQ(readBytes(path(" out.tbf")), TbfBuilder().bytes());
        // The link is removed so that the steps that follow see only the source and the output.
        ASSERT_EQ(::unlink(path(" link.tbf").constData()), 0);

        // Never over its own source, found by its bytes.
        const ToolRun itself = runToolWithBytes({ "build", path(".json"), path(".json") });
        EXPECT_EQ(itself.exitCode, 3) << testing::PrintToString(itself);
        EXPECT_TRUE(itself.err.contains(shown(".json") + QStringLiteral(" is the source itself")))
            << itself.err.toStdString();
        EXPECT_EQ(readBytes(path(".json")), json.rawOut);

        // A missing source fails at the open with exit code 3 and a readable name, just as check
        // and dump do.
        const ToolRun missing = runToolWithBytes({ "build", path(" missing.json"), path(" out.tbf") });
        EXPECT_EQ(missing.exitCode, 3);
        EXPECT_TRUE(missing.err.startsWith(QStringLiteral("tbftool: cannot open ") + shown(" missing.json") + ": "))
            << missing.err.toStdString();
    }

    TEST_P(ByteNames, RenderWritesUnderTheBytesGiven)
    {
        // The source has a plain ASCII name, so only the rendered outputs carry the case's bytes.
        ASSERT_TRUE(writeBytes(folder + "/table.tbf", TbfBuilder().bytes()));
        for (const char* suffix : { ".png", ".svg" }) {
            const ToolRun render = runToolWithBytes({ "render", folder + "/table.tbf", path(suffix) });
            ASSERT_EQ(render.exitCode, 0) << testing::PrintToString(render);
            EXPECT_TRUE(render.out.startsWith(shown(suffix) + QStringLiteral(": "))) << render.out.toStdString();
            EXPECT_FALSE(readBytes(path(suffix)).isEmpty()) << suffix;
        }
        // Sorted the same way entries() sorts, so the list comparison does not depend on order.
        QList<QByteArray> expected { GetParam().stem + ".png", GetParam().stem + ".svg", "table.tbf" };
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries(folder), expected);
    }

    // Qt never reads the arguments: a name that looks like one of its own options is still a name.
    TEST(TbftoolArguments, NamesLikeQtOptionsStayNames)
    {
        for (const QByteArray& name : { QByteArray("-reverse"), QByteArray("-platform") }) {
            // "--" is passed first, so each name is given as the source. No such file exists, so
            // the run must fail with an error that names it, rather than Qt consuming it as one of
            // its own options.
            const ToolRun render = runToolWithBytes({ "render", "--", name, "out.png" });
            EXPECT_NE(render.exitCode, 0) << name.toStdString();
            EXPECT_TRUE(render.err.contains(QString::fromLatin1(name))) << testing::PrintToString(render);
        }
    }

    // Suite members are named by index, because the stems' bytes cannot form gtest test names.
    INSTANTIATE_TEST_SUITE_P(Tbftool, ByteNames, testing::ValuesIn(kNames),
        [](const testing::TestParamInfo<NameCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace tabulo::test
