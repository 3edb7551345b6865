// Open, then save unchanged: every fixture the viewer loads (the fuzz seeds are the test fixtures),
// the bundled table and its JSON source, and every JSON and CSV seed, reads back (readTable) as the
// same table, and the viewer loads the saved file. Files the viewer refuses open nothing and say where.

#include "build_file.h"
#include "check.h"
#include "editor_document.h"
#include "qt_printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::readTable;
    using editor::EditorDocument;

    struct Seed {
        QString path;
        QString suffix; // what the editor should take it for
    };
    void PrintTo(const Seed& s, std::ostream* os) { *os << s.path.toStdString(); }

    std::vector<Seed> seeds()
    {
        std::vector<Seed> all { { QStringLiteral(DEFAULT_TABLE_TBF), QStringLiteral("tbf") },
            { QStringLiteral(DEFAULT_TABLE_SOURCE), QStringLiteral("json") } };
        const QDir corpus(QStringLiteral(FUZZ_CORPUS_DIR));
        const std::pair<const char*, const char*> folders[]
            = { { "fuzz_tbf_load", "tbf" }, { "fuzz_tbftool_source", "json" }, { "fuzz_tbftool_csv", "csv" } };
        for (const auto& [folder, suffix] : folders)
            for (const QFileInfo& f :
                QDir(corpus.filePath(QLatin1String(folder))).entryInfoList(QDir::Files, QDir::Name))
                all.push_back({ f.absoluteFilePath(), QLatin1String(suffix) });
        return all;
    }

    // The editor opens by suffix: each seed goes in under the one its kind has.
    QString copyAs(const QTemporaryDir& dir, const Seed& seed)
    {
        const QString path = dir.filePath(QFileInfo(seed.path).completeBaseName() + u'.' + seed.suffix);
        QFile::copy(seed.path, path);
        return path;
    }

    class RoundTrip : public testing::TestWithParam<Seed> { };

    TEST_P(RoundTrip, SavingAnUnchangedTableGivesTheSameTable)
    {
        QTemporaryDir dir;
        const QString path = copyAs(dir, GetParam());
        EditorDocument doc;
        const QByteArray blank = doc.bytes();

        // What the editor must make of the file: the viewer's verdict for a data file, the source
        // reader's and the viewer's rules for a source.
        std::optional<authoring::TableSource> expected;
        try {
            if (GetParam().suffix == u"tbf") {
                if (authoring::checkFile(path).verdict == authoring::Verdict::Loads)
                    expected = readTable(authoring::readDataFile(path));
            } else {
                expected = EditorDocument::readFile(path);
            }
        } catch (const Failure&) {
        }

        if (!expected) {
            EXPECT_THROW(doc.open(path), Failure);
            EXPECT_EQ(doc.bytes(), blank); // nothing lost, nothing opened
            EXPECT_TRUE(doc.fileName().isEmpty());
            return;
        }
        ASSERT_NO_THROW(doc.open(path));
        EXPECT_FALSE(doc.isModified());
        const QString saved = dir.filePath(QStringLiteral("saved.tbf"));
        ASSERT_NO_THROW(doc.save(saved));
        EXPECT_EQ(doc.fileName(), saved);

        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_EQ(bytes.size(), kFileLength);
        // The same table, floating-point payloads bit for bit: both build the same bytes.
        EXPECT_EQ(authoring::buildFile(readTable(bytes)), authoring::buildFile(*expected));
        EXPECT_EQ(authoring::checkFile(saved).verdict, authoring::Verdict::Loads);
    }

    INSTANTIATE_TEST_SUITE_P(
        Editor, RoundTrip, testing::ValuesIn(seeds()), [](const testing::TestParamInfo<Seed>& info) {
            QString name = QStringLiteral("%1_%2_%3")
                               .arg(info.index)
                               .arg(QFileInfo(info.param.path).completeBaseName(), info.param.suffix);
            for (QChar& c : name)
                if (!c.isLetterOrNumber())
                    c = u'_';
            return name.toStdString();
        });

    TEST(RefusedFiles, SayWhereTheViewerRefusesThem)
    {
        const QDir corpus(QStringLiteral(FUZZ_CORPUS_DIR "/fuzz_tbf_load"));
        const std::pair<const char*, const char*> cases[] = {
            { "refused-back-color-in-cell-60.tbf", "record 63 (cell 60), BackColor" },
            { "null-symbol-in-cell-30.tbf", "record 33 (cell 30), Symbol" },
            { "quickinfo-count-300-in-cell-100.tbf", "record 103 (cell 100), QuickInfo" },
            { "header-lower-case.tbf", "record 1" },
        };
        for (const auto& [name, place] : cases) {
            try {
                EditorDocument::readFile(corpus.filePath(QLatin1String(name)));
                ADD_FAILURE() << name << " was opened";
            } catch (const Failure& failure) {
                EXPECT_TRUE(failure.message().contains(QLatin1String(place))) << failure.message().toStdString();
            }
        }
    }

} // namespace
} // namespace tabulo::test
