// Recovery copies, headless: written after a change and gone once the changes are saved or discarded, a
// copy left by an editor that ended offered and recovered, and saved to its own file wherever the next
// editor starts; a damaged one set aside, one that cannot be read kept; two editors at once, each keeping
// to its own copy.

#include "editor_dialogs.h"
#include "editor_window.h"
#include "json_source.h"
#include "qt_printing.h"
#include "recovery_file.h"
#include "special_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    constexpr int kIron = 65;
    // Long enough for a loaded machine; the copy is due within a second (kRecoveryDelayMs).
    constexpr int kWaitMs = 10000;

    class RecoveryDialogs : public EditorDialogs {
    public:
        SaveChoice askToSave(QWidget*, const QString&) override { return saveChoice; }
        NewStart askNewTable(QWidget*, const QList<GalleryTable>&) override { return NewChoice::Blank; }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        QString saveFileName(QWidget*, const QString&) override
        {
            ++savesAs;
            return saveName;
        }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
        void showError(QWidget*, const QString&, const QString& text) override { errors << text; }
        RecoverChoice askRecover(QWidget*, const QString& name, const QString& folder, const QDateTime&) override
        {
            offered << name;
            folders << folder;
            return recoverChoice;
        }

        SaveChoice saveChoice = SaveChoice::Discard;
        RecoverChoice recoverChoice = RecoverChoice::Recover;
        QString saveName;
        QStringList offered;
        QStringList folders;
        QStringList errors;
        int savesAs = 0;
    };

    // Each test with a state folder of its own.
    class Recovery : public testing::Test {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(state.isValid());
            saved = qgetenv("XDG_STATE_HOME");
            qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
        }
        void TearDown() override { qputenv("XDG_STATE_HOME", saved); }

        QString folder() const { return state.filePath(QStringLiteral("tabuloscope/recovery")); }
        QStringList copies() const { return QDir(folder()).entryList({ QStringLiteral("*.recovery") }, QDir::Files); }
        static void recolour(EditorWindow& window, Int32 colour)
        {
            ASSERT_EQ(window.document().editCells({ kIron }, Field::BackColor, QStringLiteral("Background"),
                          [colour](CellContent& c) { c.record.BackColor = colour; }),
                std::nullopt);
        }
        // Waits for the window's copy and reads it.
        static RecoveredTable waitForCopy(const EditorWindow& window)
        {
            EXPECT_TRUE(QTest::qWaitFor([&window] { return QFile::exists(window.recoveryFile().path()); }, kWaitMs));
            return LeftRecoveries::read(window.recoveryFile().path());
        }

        QTemporaryDir state;
        QTemporaryDir files;
        QByteArray saved;
    };

    // Written after a change, never over the table's own file, and removed by whatever ends the changes.
    TEST_F(Recovery, TheCopyFollowsAChangeAndGoesWhenTheChangesAreSavedOrDiscarded)
    {
        const struct {
            const char* name;
            std::function<void(EditorWindow&, RecoveryDialogs&)> end;
        } cases[] = {
            { "save", [](EditorWindow& w, RecoveryDialogs&) { ASSERT_TRUE(w.save()); } },
            { "undo to where it was saved",
                [](EditorWindow& w, RecoveryDialogs&) { w.document().undoStack()->undo(); } },
            { "discard on close",
                [](EditorWindow& w, RecoveryDialogs& d) {
                    d.saveChoice = SaveChoice::Discard;
                    ASSERT_TRUE(w.close());
                } },
            { "discard on New",
                [](EditorWindow& w, RecoveryDialogs& d) {
                    d.saveChoice = SaveChoice::Discard;
                    ASSERT_TRUE(w.newTable());
                } },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            RecoveryDialogs dialogs;
            dialogs.saveName = files.filePath(QStringLiteral("groups %1.tbf").arg(QLatin1String(c.name)));
            EditorWindow window(dialogs);
            ASSERT_TRUE(window.save());
            const QByteArray own = window.document().bytes();
            EXPECT_TRUE(copies().isEmpty()) << "nothing to recover yet";

            recolour(window, 0x00FF00);
            const RecoveredTable kept = waitForCopy(window);
            EXPECT_EQ(kept.table.cells(kIron).BackColor, 0x00FF00);
            EXPECT_EQ(kept.fileName, dialogs.saveName);
            EXPECT_EQ(kept.newTable, window.document().isNewTable());
            EXPECT_TRUE(window.recoveryFile().path().startsWith(folder() + u'/'));
            EXPECT_EQ(copies().size(), 1);
            QFile user(dialogs.saveName);
            ASSERT_TRUE(user.open(QIODevice::ReadOnly));
            EXPECT_EQ(user.readAll(), own) << "the user's own file is untouched";

            c.end(window, dialogs);
            EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
        }
    }

    // What an editor that was killed leaves: its copy, its lock stale. Recover brings back every change,
    // unsaved; Discard throws it away.
    TEST_F(Recovery, ACopyLeftBehindIsOfferedAndRecoversEveryChangeUnsaved)
    {
        for (const RecoverChoice choice : { RecoverChoice::Recover, RecoverChoice::Discard, RecoverChoice::Later }) {
            RecoveredTable left;
            left.table = EditorDocument::bundledTable();
            left.table.cells(kIron).BackColor = 0x123456;
            left.fileName = files.filePath(QStringLiteral("Klasse 7b.tbf"));
            left.newTable = false;
            left.written = QDateTime::currentDateTimeUtc();
            ASSERT_TRUE(QDir().mkpath(folder()));
            const QString path = QDir(folder()).filePath(QStringLiteral("left.recovery"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(recoveryBytes(left));
            file.close();

            RecoveryDialogs dialogs;
            dialogs.recoverChoice = choice;
            EditorWindow window(dialogs);
            EXPECT_EQ(window.offerRecovery(), choice == RecoverChoice::Recover);
            EXPECT_EQ(dialogs.offered, QStringList { QStringLiteral("Klasse 7b.tbf") });
            EXPECT_EQ(QFile::exists(path), choice == RecoverChoice::Later);
            if (choice == RecoverChoice::Recover) {
                EXPECT_EQ(window.document().cell(kIron).BackColor, 0x123456);
                EXPECT_EQ(window.document().fileName(), left.fileName);
                EXPECT_TRUE(window.document().isModified());
                EXPECT_EQ(window.windowTitle(), QStringLiteral("Klasse 7b.tbf[*] - Tabuloscope Editor"));
                EXPECT_TRUE(window.isWindowModified());
                // Kept at once as the new editor's own copy.
                EXPECT_EQ(LeftRecoveries::read(window.recoveryFile().path()).table.cells(kIron).BackColor, 0x123456);
            } else {
                EXPECT_FALSE(window.document().isModified());
            }
            QFile::remove(path);
        }
    }

    // The box names the table's folder and tells when its changes were kept in the user's own time, not
    // in the UTC the copy stores: here three hours east of it.
    TEST_F(Recovery, TheBoxShowsTheLocalTimeAndTheFolder)
    {
        RecoveredTable left;
        left.table = EditorDocument::bundledTable();
        left.fileName = files.filePath(QStringLiteral("Klasse 7b.tbf"));
        left.newTable = false;
        left.written = QDateTime(QDate(2026, 12, 14), QTime(12, 4, 5), Qt::UTC);
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile file(QDir(folder()).filePath(QStringLiteral("left.recovery")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recoveryBytes(left));
        file.close();

        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "XYZ-3");
        ::tzset();
        // Qt's own box, the rest answered quietly.
        class BoxDialogs : public QtEditorDialogs {
        public:
            SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
            void showError(QWidget*, const QString&, const QString&) override { }
        } dialogs;
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->done(0); // closed: kept for the next start
        });
        EditorWindow window(dialogs);
        EXPECT_FALSE(window.offerRecovery());
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        ::tzset();

        EXPECT_TRUE(shown.contains(QStringLiteral("\"Klasse 7b.tbf\" in the folder %1").arg(files.path())))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("14 December 2026 at 15:04"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("12:04"))) << shown.toStdString();
        // Local time, as the clock on the screen shows it: no zone beside it ("UTC" on a machine set to it).
        EXPECT_FALSE(shown.contains(QStringLiteral("XYZ"))) << shown.toStdString();
    }

    TEST_F(Recovery, ADamagedCopyIsReportedAndSetAsideNeverOpened)
    {
        RecoveredTable good;
        good.table = EditorDocument::bundledTable();
        good.written = QDateTime::currentDateTimeUtc();
        // A colour the cells cannot show: the viewer would refuse the table.
        const QByteArray refused
            = recoveryBytes(good).replace("\"BackColor\": \"0x00FFFFC0\"", "\"BackColor\": \"0x12345678\"");
        ASSERT_NE(refused, recoveryBytes(good));
        const std::pair<const char*, QByteArray> cases[] = {
            { "not a copy", QByteArrayLiteral("hello\n\n{}") },
            { "cut short", recoveryBytes(good).left(3000) },
            { "no header", authoring::toJson(good.table) },
            { "a bad time", recoveryBytes(good).replace("Written: ", "Written: x") },
            { "refused by the viewer", refused },
        };
        for (const auto& [name, bytes] : cases) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(QDir().mkpath(folder()));
            const QString path = QDir(folder()).filePath(QStringLiteral("damaged.recovery"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();

            RecoveryDialogs dialogs;
            EditorWindow window(dialogs);
            const QByteArray before = window.document().bytes();
            EXPECT_FALSE(window.offerRecovery());
            EXPECT_TRUE(dialogs.offered.isEmpty());
            ASSERT_EQ(dialogs.errors.size(), 1);
            EXPECT_TRUE(dialogs.errors.constFirst().contains(QStringLiteral("damaged")))
                << dialogs.errors.constFirst().toStdString();
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_TRUE(QFile::exists(path + QStringLiteral(".damaged")));
            EXPECT_TRUE(dialogs.errors.constFirst().contains(QStringLiteral("damaged.recovery.damaged")));
            EXPECT_EQ(window.document().bytes(), before);
            EXPECT_FALSE(window.document().isModified());
            QFile::remove(path + QStringLiteral(".damaged"));
        }
    }

    // Two editors running at once: neither is offered the other's copy, and each keeps its own.
    TEST_F(Recovery, TwoEditorsAtOnceNeverTakeEachOthersCopies)
    {
        RecoveryDialogs first;
        RecoveryDialogs second;
        EditorWindow one(first);
        EditorWindow two(second);
        recolour(one, 0x0000FF);
        recolour(two, 0x00FF00);
        EXPECT_EQ(waitForCopy(one).table.cells(kIron).BackColor, 0x0000FF);
        EXPECT_EQ(waitForCopy(two).table.cells(kIron).BackColor, 0x00FF00);
        EXPECT_NE(one.recoveryFile().path(), two.recoveryFile().path());

        RecoveryDialogs third;
        EditorWindow starting(third);
        EXPECT_FALSE(starting.offerRecovery());
        EXPECT_TRUE(third.offered.isEmpty()) << third.offered.join(u',').toStdString();
        EXPECT_TRUE(third.errors.isEmpty());
        EXPECT_EQ(copies().size(), 2);
        EXPECT_EQ(LeftRecoveries::read(one.recoveryFile().path()).table.cells(kIron).BackColor, 0x0000FF);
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

    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The editor killed after it was started in the table's folder, started again from another: the copy
    // names the table from the root, the box shows its folder, and Save writes it there, never over a
    // file of the same name where the new editor started. A copy that cannot say where (the first form
    // kept the name as given) or whose folder is gone turns Save into Save As.
    TEST_F(Recovery, ARecoveredTableIsSavedToItsOwnFileWhereverTheEditorStarts)
    {
        const QString table = files.filePath(QStringLiteral("Klasse 7b.tbf"));
        ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("home")));
        const QString home = files.filePath(QStringLiteral("home"));
        const QString decoy = files.filePath(QStringLiteral("home/Klasse 7b.tbf"));
        RecoveredTable gone;
        gone.table = EditorDocument::bundledTable();
        gone.table.cells(kIron).BackColor = 0x123456;
        gone.fileName = files.filePath(QStringLiteral("gone/Klasse 7b.tbf"));
        gone.newTable = false;
        gone.written = QDateTime::currentDateTimeUtc();
        // As the first form wrote it for an editor started as `tabuloscope-editor "Klasse 7b.tbf"`.
        const QByteArray firstForm
            = "Tabuloscope Editor recovery copy 1\nFile: Klasse%207b.tbf\nNew table: no\nWritten: "
            + gone.written.toString(Qt::ISODate).toLatin1() + "\n\n" + authoring::toJson(gone.table);

        const struct {
            const char* name;
            std::function<QByteArray()> copy; // what the killed editor left
            QString folder; // shown in the box
            bool savedInPlace; // else Save As
        } cases[] = {
            { "a copy of now",
                [&] {
                    // The editor started in the table's folder, on its name alone.
                    InFolder there(files.path());
                    RecoveryDialogs first;
                    EditorWindow killed(first, QStringLiteral("Klasse 7b.tbf"));
                    recolour(killed, 0x123456);
                    waitForCopy(killed);
                    return contentOf(killed.recoveryFile().path());
                },
                files.path(), true },
            { "a copy of the first form", [&] { return firstForm; }, QString(), false },
            { "a copy whose folder is gone", [&] { return recoveryBytes(gone); },
                files.filePath(QStringLiteral("gone")), false },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            QFile::remove(table);
            ASSERT_TRUE(QFile::copy(QStringLiteral(DEFAULT_TABLE_TBF), table));
            QFile::remove(decoy);
            ASSERT_TRUE(QFile::copy(QStringLiteral(DEFAULT_TABLE_TBF), decoy));
            const QByteArray before = contentOf(table);
            const QByteArray left = c.copy();
            ASSERT_FALSE(left.isEmpty());
            ASSERT_TRUE(QDir().mkpath(folder()));
            QFile file(QDir(folder()).filePath(QStringLiteral("left.recovery")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(left);
            file.close();

            InFolder elsewhere(home);
            RecoveryDialogs dialogs;
            dialogs.saveName = files.filePath(QStringLiteral("saved as.tbf"));
            QFile::remove(dialogs.saveName);
            EditorWindow window(dialogs);
            ASSERT_TRUE(window.offerRecovery());
            EXPECT_EQ(dialogs.offered, QStringList { QStringLiteral("Klasse 7b.tbf") });
            EXPECT_EQ(dialogs.folders, QStringList { c.folder });
            EXPECT_TRUE(window.save()) << dialogs.errors.join(u'\n').toStdString();
            EXPECT_EQ(dialogs.savesAs, c.savedInPlace ? 0 : 1);
            EXPECT_EQ(contentOf(decoy), before) << "the file where the editor started is left alone";
            const QString written = c.savedInPlace ? table : dialogs.saveName;
            EXPECT_EQ(contentOf(written), window.document().bytes());
            EXPECT_EQ(window.document().cell(kIron).BackColor, 0x123456);
            if (!c.savedInPlace) {
                EXPECT_EQ(contentOf(table), before);
            }
        }
    }

    // A copy that cannot be read is no damaged copy: it is reported as such and kept, for the next start.
    TEST_F(Recovery, ACopyThatCannotBeReadIsReportedAndKept)
    {
        RecoveredTable kept;
        kept.table = EditorDocument::bundledTable();
        kept.written = QDateTime::currentDateTimeUtc();
        ASSERT_TRUE(QDir().mkpath(folder()));
        const QString path = QDir(folder()).filePath(QStringLiteral("unreadable.recovery"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recoveryBytes(kept));
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::WriteOwner));
        // Root reads whatever the permissions say: the file system's user becomes another for the time
        // being, and the folders let that user through (and take its lock beside the copy).
        const bool root = ::geteuid() == 0;
        if (root) {
            for (const QString& open : { state.path(), state.filePath(QStringLiteral("tabuloscope")), folder() })
                ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::Permissions(0x7777)));
        }
        RecoveryDialogs dialogs;
        EditorWindow window(dialogs);
        if (root)
            ::setfsuid(65534);
        const bool recovered = window.offerRecovery();
        if (root)
            ::setfsuid(0);
        EXPECT_FALSE(recovered);
        EXPECT_TRUE(dialogs.offered.isEmpty());
        ASSERT_EQ(dialogs.errors.size(), 1);
        const QString said = dialogs.errors.constFirst();
        EXPECT_TRUE(said.contains(QStringLiteral("cannot be read"))) << said.toStdString();
        EXPECT_TRUE(said.contains(systemReason(EACCES))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("damaged"))) << said.toStdString();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(QDir(folder()).entryList({ QStringLiteral("*.damaged*") }, QDir::Files), QStringList {});
        // Readable again, it is offered at the next start.
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(LeftRecoveries().paths(), QStringList { path });
    }

    // A copy is read as every file is: a FIFO under its name is refused at once.
    TEST_F(Recovery, AFifoUnderACopysNameIsRefusedNotWaitedOn)
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        const Fifo fifo(QDir(folder()).filePath(QStringLiteral("pipe.recovery")));
        ASSERT_TRUE(fifo.made());
        try {
            LeftRecoveries::read(fifo.path());
            ADD_FAILURE() << "read";
        } catch (const FileFailure& failure) {
            EXPECT_EQ(failure.reason, QStringLiteral("Not a regular file"));
        } catch (const Failure& failure) {
            ADD_FAILURE() << failure.message().toStdString();
        }
    }

    TEST_F(Recovery, ACopyThatCannotBeWrittenSaysWhy)
    {
        const SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.skipReason().toStdString();
        RecoveryFile copy(disk.filePath(QStringLiteral("recovery")));
        EXPECT_FALSE(copy.write(EditorDocument::bundledTable(), QString(), true));
        EXPECT_EQ(copy.errorString(), systemReason(ENOSPC));
    }

} // namespace
} // namespace tabulo::test
