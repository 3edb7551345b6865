// The user's files, headless: saved where they were opened from wherever the editor goes on, never
// replaced unasked (Export, a file another editor saved meanwhile), a change on disk noticed and
// offered, a shared file kept its group's, a FIFO under a table's name refused at once, a full disk
// explained.

#include "build_file.h"
#include "editor_dialogs.h"
#include "editor_window.h"
#include "qt_printing.h"
#include "special_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    constexpr int kIron = 65;
    // Long enough for a loaded machine; a change on disk is offered within a second.
    constexpr int kWaitMs = 10000;

    // Answers as the test says, and remembers every question in order.
    class FileDialogs : public EditorDialogs {
    public:
        SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
        NewStart askNewTable(QWidget*, const QList<GalleryTable>&) override { return NewChoice::Blank; }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        QString saveFileName(QWidget*, const QString&) override
        {
            asked << QStringLiteral("save as");
            return saveName;
        }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
        void showError(QWidget*, const QString&, const QString& text) override { errors << text; }
        OverwriteChoice askOverwrite(QWidget*, const QString& name) override
        {
            asked << QStringLiteral("overwrite ") + name;
            return overwrite;
        }
        DiskChangeChoice askReload(QWidget*, const QString& name, bool modified) override
        {
            asked << QStringLiteral("reload ") + name + (modified ? QStringLiteral(" (modified)") : QString());
            return reload;
        }
        std::optional<ExportRequest> askExport(QWidget*, const ExportRequest&) override
        {
            asked << QStringLiteral("export");
            // Asked again after a "do not replace": the user cancels then.
            return std::exchange(request, std::nullopt);
        }
        bool askReplace(QWidget*, const QString& name) override
        {
            asked << QStringLiteral("replace ") + name;
            return replace;
        }

        QString saveName;
        OverwriteChoice overwrite = OverwriteChoice::Cancel;
        DiskChangeChoice reload = DiskChangeChoice::Keep;
        std::optional<ExportRequest> request;
        bool replace = false;
        QStringList asked;
        QStringList errors;
    };

    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // What another editor saves: the bundled table with iron in another colour.
    QByteArray otherVersion(Int32 colour)
    {
        authoring::TableSource table = EditorDocument::bundledTable();
        table.cells(kIron).BackColor = colour;
        return authoring::buildFile(table);
    }

    // As an editor saves: a new file renamed over the name.
    void replaceFile(const QString& path, const QByteArray& bytes)
    {
        writeFile(path + QStringLiteral(".new"), bytes);
        ASSERT_EQ(std::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                      QFile::encodeName(path).constData()),
            0);
    }

    void recolour(EditorWindow& window, Int32 colour)
    {
        ASSERT_EQ(window.document().editCells({ kIron }, Field::BackColor, QStringLiteral("Background"),
                      [colour](CellContent& c) { c.record.BackColor = colour; }),
            std::nullopt);
    }

    // The process's folder, for the time being.
    class InFolder {
    public:
        explicit InFolder(const QString& folder)
            : before_(QDir::currentPath())
        {
            EXPECT_TRUE(QDir::setCurrent(folder));
        }
        ~InFolder() { QDir::setCurrent(before_); }
        InFolder(const InFolder&) = delete;
        InFolder& operator=(const InFolder&) = delete;

    private:
        QString before_;
    };

    class EditorFiles : public testing::Test {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(dir.isValid());
            table = dir.filePath(QStringLiteral("Klasse 7b.tbf"));
            writeFile(table, otherVersion(0x00FFFFC0));
        }

        QTemporaryDir dir;
        QString table;
        FileDialogs dialogs;
    };

    // A table opened by a relative name is saved where it was opened, after the editor's folder changed.
    TEST_F(EditorFiles, ATableOpenedByARelativeNameIsSavedWhereItCameFrom)
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
        const QString decoy = dir.filePath(QStringLiteral("elsewhere/Klasse 7b.tbf"));
        writeFile(decoy, "another file of that name");
        std::optional<InFolder> opened(std::in_place, dir.path());
        EditorWindow window(dialogs, QStringLiteral("./Klasse 7b.tbf"));
        EXPECT_EQ(window.document().fileName(), table);
        opened.reset();

        InFolder elsewhere(dir.filePath(QStringLiteral("elsewhere")));
        recolour(window, 0x123456);
        ASSERT_TRUE(window.save()) << dialogs.errors.join(u'\n').toStdString();
        EXPECT_EQ(contentOf(table), window.document().bytes());
        EXPECT_EQ(contentOf(decoy), "another file of that name");
    }

    // Export asks, as Save As does, before it replaces a file; "no" goes back to the dialog.
    TEST_F(EditorFiles, ExportAsksBeforeItReplacesAFile)
    {
        const struct {
            const char* name;
            bool exists;
            bool replace;
            QStringList asked;
            bool written;
        } cases[] = {
            { "a new file", false, false, { QStringLiteral("export") }, true },
            { "an existing file, replaced", true, true,
                { QStringLiteral("export"),
                    QStringLiteral("replace ") + dir.filePath(QStringLiteral("Klasse 7b.csv")) },
                true },
            { "an existing file, kept", true, false,
                { QStringLiteral("export"), QStringLiteral("replace ") + dir.filePath(QStringLiteral("Klasse 7b.csv")),
                    QStringLiteral("export") },
                false },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const QString csv = dir.filePath(QStringLiteral("Klasse 7b.csv"));
            QFile::remove(csv);
            if (c.exists)
                writeFile(csv, "the user's own spreadsheet");
            FileDialogs asking;
            asking.replace = c.replace;
            asking.request = ExportRequest { csv, ExportFormat::Csv, {} };
            EditorWindow window(asking, table);
            EXPECT_EQ(window.exportTable(), c.written);
            EXPECT_EQ(asking.asked, c.asked);
            EXPECT_EQ(contentOf(csv) == "the user's own spreadsheet", c.exists && !c.written);
            EXPECT_EQ(contentOf(csv).startsWith("\xEF\xBB\xBF"), c.written) << "the CSV table, with its BOM";
        }
    }

    // Another editor saved the file meanwhile: Save asks Overwrite, Save As or Cancel, and only Overwrite
    // writes over that version.
    TEST_F(EditorFiles, SaveOverAFileChangedOnDiskAsksFirst)
    {
        const QByteArray theirs = otherVersion(0x0000FF);
        const struct {
            const char* name;
            std::function<void(const QString&)> change;
            OverwriteChoice choice;
        } cases[] = {
            { "replaced, overwrite", [&](const QString& p) { replaceFile(p, theirs); }, OverwriteChoice::Overwrite },
            { "replaced, save as", [&](const QString& p) { replaceFile(p, theirs); }, OverwriteChoice::SaveAs },
            { "replaced, cancel", [&](const QString& p) { replaceFile(p, theirs); }, OverwriteChoice::Cancel },
            { "written in place, cancel", [&](const QString& p) { writeFile(p, theirs + "more"); },
                OverwriteChoice::Cancel },
            { "written in place, overwrite", [&](const QString& p) { writeFile(p, theirs + "more"); },
                OverwriteChoice::Overwrite },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            writeFile(table, otherVersion(0x00FFFFC0));
            FileDialogs asking;
            asking.overwrite = c.choice;
            asking.saveName = dir.filePath(QStringLiteral("mine.tbf"));
            QFile::remove(asking.saveName);
            EditorWindow window(asking, table);
            recolour(window, 0x123456);
            const QByteArray mine = window.document().bytes();
            c.change(table);
            const QByteArray onDisk = contentOf(table);

            EXPECT_EQ(window.save(), c.choice != OverwriteChoice::Cancel);
            QStringList expected { QStringLiteral("overwrite Klasse 7b.tbf") };
            if (c.choice == OverwriteChoice::SaveAs)
                expected << QStringLiteral("save as");
            EXPECT_EQ(asking.asked, expected);
            EXPECT_EQ(contentOf(table), c.choice == OverwriteChoice::Overwrite ? mine : onDisk);
            EXPECT_EQ(contentOf(asking.saveName), c.choice == OverwriteChoice::SaveAs ? mine : QByteArray());
            EXPECT_EQ(window.isWindowModified(), c.choice == OverwriteChoice::Cancel);
        }
        // Unchanged on disk: Save writes without a question, and again after its own save.
        FileDialogs quiet;
        EditorWindow window(quiet, table);
        for (const Int32 colour : { 0x111111, 0x222222 }) {
            recolour(window, colour);
            ASSERT_TRUE(window.save());
            EXPECT_EQ(contentOf(table), window.document().bytes());
        }
        EXPECT_TRUE(quiet.asked.isEmpty()) << quiet.asked.join(u',').toStdString();
    }

    // While the file is open, a change on disk is offered: Reload, a step that Undo takes back, or Keep My
    // Version, after which Save still asks. The watch follows the file through each replacement (a write
    // in place shows on the file alone, not in its folder), and the editor's own saves are not taken for
    // another's.
    TEST_F(EditorFiles, AChangeOnDiskIsOfferedAndNothingIsLostEitherWay)
    {
        dialogs.reload = DiskChangeChoice::Reload;
        EditorWindow window(dialogs, table);
        recolour(window, 0x123456);
        ASSERT_TRUE(window.save());
        recolour(window, 0x654321);
        const QByteArray mine = window.document().bytes();

        replaceFile(table, otherVersion(0x0000FF));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.asked.isEmpty(); }, kWaitMs));
        EXPECT_EQ(dialogs.asked, QStringList { QStringLiteral("reload Klasse 7b.tbf (modified)") })
            << "the editor's own save is no change to offer";
        EXPECT_EQ(window.document().cell(kIron).BackColor, 0x0000FF);
        EXPECT_FALSE(window.isWindowModified());
        window.document().undoStack()->undo();
        EXPECT_EQ(window.document().bytes(), mine) << "Undo brings the unsaved changes back";
        EXPECT_TRUE(window.isWindowModified());

        // Then written in place: the watch followed the file that replaced the one first opened.
        dialogs.reload = DiskChangeChoice::Keep;
        dialogs.asked.clear();
        writeFile(table, otherVersion(0x00FF00));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.asked.isEmpty(); }, kWaitMs));
        EXPECT_EQ(dialogs.asked, QStringList { QStringLiteral("reload Klasse 7b.tbf (modified)") });
        EXPECT_EQ(window.document().bytes(), mine) << "kept";
        EXPECT_FALSE(window.save()) << "Save asks before it writes over the other version";
        EXPECT_EQ(dialogs.asked.last(), QStringLiteral("overwrite Klasse 7b.tbf"));
        EXPECT_EQ(contentOf(table), otherVersion(0x00FF00));
    }

    TEST_F(EditorFiles, AFifoUnderASourcesNameIsRefusedAtOnce)
    {
        for (const char* name : { "pipe.csv", "pipe.json", "pipe.tbf" }) {
            SCOPED_TRACE(name);
            const Fifo fifo(dir.filePath(QLatin1String(name)));
            ASSERT_TRUE(fifo.made());
            FileDialogs asking;
            EditorWindow window(asking, table);
            EXPECT_FALSE(window.openFile(fifo.path()));
            ASSERT_EQ(asking.errors.size(), 1);
            EXPECT_TRUE(asking.errors.constFirst().endsWith(QStringLiteral("Not a regular file")))
                << asking.errors.constFirst().toStdString();
            EXPECT_EQ(window.document().fileName(), table);
        }
    }

    TEST_F(EditorFiles, ASaveOnAFullDiskSaysWhy)
    {
        const SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.skipReason().toStdString();
        dialogs.saveName = disk.filePath(QStringLiteral("table.tbf"));
        EditorWindow window(dialogs, table);
        EXPECT_FALSE(window.saveAs());
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.constFirst().endsWith(QStringLiteral("table.tbf: ") + systemReason(ENOSPC)))
            << dialogs.errors.constFirst().toStdString();
        EXPECT_FALSE(QFile::exists(dialogs.saveName));
    }

    // A group's shared folder (group "users", 100): a table and its PDF of another member's, 0660, and a
    // member whose own group is another. As root, the test sets the folder up and runs itself again as
    // that member (setpriv), which then saves the table and exports over the PDF.
    constexpr gid_t kSharedGroup = 100;
    constexpr uid_t kOwner = 65534; // nobody
    constexpr uid_t kMember = 4242; // group 4242 is theirs alone
    const char* const kSharedFolderVariable = "TABULO_TEST_SHARED_FOLDER";

    TEST(EditorSharedFiles, SaveAndExportKeepTheFilesGroup)
    {
        const QString shared = qEnvironmentVariable(kSharedFolderVariable);
        if (!shared.isEmpty()) {
            // The member's part.
            FileDialogs dialogs;
            dialogs.replace = true;
            dialogs.request
                = ExportRequest { QDir(shared).filePath(QStringLiteral("table.pdf")), ExportFormat::Pdf, {} };
            EditorWindow window(dialogs, QDir(shared).filePath(QStringLiteral("table.tbf")));
            recolour(window, 0x123456);
            EXPECT_TRUE(window.save());
            EXPECT_TRUE(window.exportTable());
            EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
            return;
        }
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (::geteuid() != 0 || setpriv.isEmpty())
            GTEST_SKIP() << "a shared folder is set up as root, and its member started through setpriv";
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // No set-group-ID bit on the folder, which would give every new file its group.
        ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), 0, kSharedGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0770), 0);
        const QStringList names { QStringLiteral("table.tbf"), QStringLiteral("table.pdf") };
        for (const QString& name : names) {
            const QByteArray path = QFile::encodeName(dir.filePath(name));
            writeFile(dir.filePath(name), name == names.first() ? otherVersion(0x00FFFFC0) : QByteArray("%PDF"));
            ASSERT_EQ(::chown(path.constData(), kOwner, kSharedGroup), 0);
            ASSERT_EQ(::chmod(path.constData(), 0660), 0);
        }

        QProcess member;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kSharedFolderVariable), dir.path());
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        member.setProcessEnvironment(environment);
        member.setProcessChannelMode(QProcess::MergedChannels);
        member.start(setpriv,
            { QStringLiteral("--reuid=%1").arg(kMember), QStringLiteral("--regid=%1").arg(kMember),
                QStringLiteral("--groups=%1").arg(kSharedGroup), QCoreApplication::applicationFilePath(),
                QStringLiteral("--gtest_filter=EditorSharedFiles.SaveAndExportKeepTheFilesGroup") });
        ASSERT_TRUE(member.waitForFinished(-1));
        const QString said = QString::fromLocal8Bit(member.readAll());
        ASSERT_EQ(member.exitCode(), 0) << said.toStdString();
        ASSERT_TRUE(said.contains(QStringLiteral("[  PASSED  ] 1 test"))) << said.toStdString();

        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            struct stat st { };
            ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(name)).constData(), &st), 0);
            EXPECT_EQ(st.st_uid, kMember) << "written by the member";
            EXPECT_EQ(st.st_gid, kSharedGroup) << "the group's members keep their access";
            EXPECT_EQ(st.st_mode & 07777, 0660u);
        }
    }

} // namespace
} // namespace tabulo::test
