// The platform services on the real system: the existence test, the display-settings launcher,
// the message box and the open-file dialog's filters.
#include "display.h"
#include "file_dialog.h"
#include "file_name.h"
#include "posix_services.h"
#include "qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tabulo::test {
namespace {

    // Opening with WriteOnly creates the file empty, or empties it if it is already there. The
    // ASSERT_TRUE returns only from this helper, so the calling test keeps running after a failure
    // here.
    void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Each setup line below makes one kind of entry under a .tbf name that findFile has to turn
    // away: a hidden file, a folder, a named pipe and a symbolic link. A plain file with brackets
    // in its name is made too.
    TEST(FindFile, AnswersOnlyRegularVisibleFiles)
    {
        QTemporaryDir dir;
        const QString d = dir.path() + QLatin1Char('/');
        touch(d + "table.tbf");
        touch(d + ".hidden.tbf");
        touch(d + "b[1].tbf");
        QDir(d).mkdir("folder.tbf");
        // A named pipe exists and has a matching name, but it is not a regular file. Mode 0600
        // lets only the owner read and write it.
        ASSERT_EQ(::mkfifo(QFile::encodeName(d + "pipe.tbf").constData(), 0600), 0);
        QFile::link(d + "table.tbf", d + "link.tbf");

        struct Case {
            QString name;
            QString expected;
        };
        // An empty expected answer means the name is not found. A wildcard answer is the full path
        // of the one file it matched: "t*.tbf" gives d + "table.tbf". The folder path itself (d,
        // ending in a slash) and the empty name both give no answer.
        const Case cases[] = {
            { d + "table.tbf", d + "table.tbf" },
            { d + "link.tbf", d + "link.tbf" }, // a link to a regular file is that file
            { d + "missing.tbf", {} }, { d + ".hidden.tbf", {} }, { d + "folder.tbf", {} }, { d + "pipe.tbf", {} },
            { QStringLiteral("/dev/null"), {} }, { d, {} }, { {}, {} }, { d + "t*.tbf", d + "table.tbf" },
            { d + "tabl?.tbf", d + "table.tbf" }, { d + "*.TBF", {} }, // names keep their case on Linux
            { d + "*hidden*", {} }, // wildcards never reach hidden files
            { d + "p*", {} }, // nor anything that is not a regular file
            { d + "b[1].tbf", d + "b[1].tbf" }, // brackets are ordinary characters
        };
        // The service is const here, so findFile must be callable on a const object.
        const PosixFileService files;
        for (const Case& c : cases)
            EXPECT_EQ(files.findFile(c.name), c.expected) << c.name.toStdString();

        // Relative names resolve against the current directory.
        const QString before = QDir::currentPath();
        QDir::setCurrent(d);
        // The answer stays relative, as it was asked, and is not made absolute.
        EXPECT_EQ(files.findFile(QStringLiteral("table.tbf")), QStringLiteral("table.tbf"));
        EXPECT_EQ(files.findFile(QStringLiteral("ta*")), QStringLiteral("table.tbf"));
        QDir::setCurrent(before);
    }

    // Creates a file whose name is given in bytes, and returns its path as the program carries it.
    QString touchBytes(const QString& folder, const QByteArray& name)
    {
        // The name's bytes are joined to the folder's encoded bytes and never pass through a
        // QString, so a byte that is not UTF-8 reaches the disk unchanged. If fopen fails, nothing
        // reports it, and the path is returned all the same.
        const QByteArray path = encodeFileName(folder) + '/' + name;
        FILE* f = std::fopen(path.constData(), "wb");
        if (f)
            std::fclose(f);
        // This is the QString form that the program carries. The tests turn it back with
        // encodeFileName whenever they need to compare files on disk.
        return decodeFileName(path);
    }

    TEST(FindFile, NamesThatAreNotUtf8AreFoundLiterallyAndByWildcard)
    {
        QTemporaryDir dir;
        const QString latin = touchBytes(dir.path(), "CAF\xC9.TBF");
        PosixFileService files;
        EXPECT_EQ(files.findFile(latin), latin);
        // Comparing the encoded forms compares bytes, which is the file actually meant. The ? sits
        // where the name's odd byte is.
        EXPECT_EQ(encodeFileName(files.findFile(dir.path() + QStringLiteral("/CAF?.TBF"))), encodeFileName(latin));
    }

    // recoverFileName maps the name Qt shows for a file back to that file's own name. When it
    // cannot pick one file, it returns its input unchanged.
    TEST(OpenDialogNames, TheFileBehindALossyNameIsFound)
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        const QString one = touchBytes(dir.path() + QStringLiteral("/sub"), "CAF\xC9.TBF");
        const QString plain = touchBytes(dir.path(), "plain.tbf");
        // What Qt's dialog hands back: U+FFFD where the odd byte was.
        const QString shown = QFile::decodeName(encodeFileName(one));
        ASSERT_NE(shown, one);
        EXPECT_EQ(recoverFileName(shown), one);
        EXPECT_EQ(recoverFileName(plain), plain);

        // Two names that Qt shows alike cannot be told apart: the name stays as it was.
        touchBytes(dir.path() + QStringLiteral("/sub"), "CAF\xCA.TBF");
        EXPECT_EQ(recoverFileName(shown), shown);
        EXPECT_EQ(recoverFileName(QStringLiteral("relative")), QStringLiteral("relative"));
    }

    // The files are created for real, the real QFileDialog is opened, and a queued lambda picks
    // the file and accepts.
    TEST(OpenDialogNames, TheFilePickedInTheRealDialogIsTheOneThatOpens)
    {
        // Characters beyond U+FFFF: their low halves must not read as kept bytes (see file_name.h).
        const QByteArray names[] = { "\xF0\x9F\x92\xA1 table.tbf", "\xF0\x9F\x98\x80\xF0\x9F\x92\xBF.tbf" };
        for (const QByteArray& name : names) {
            QTemporaryDir dir;
            const QString path = touchBytes(dir.path(), name);
            // Answered as a user answers it: the file picked in its folder, then Open.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                dialog->setDirectory(dir.path());
                // The name is selected in the decoded form, the way the dialog lists it.
                dialog->selectFile(QFile::decodeName(name));
                static_cast<QDialog*>(dialog)->accept(); // as the Open button does
            });
            QtFileDialogService service;
            QString chosen;
            ASSERT_NO_THROW(chosen = service.showOpen(nullptr)) << name.toStdString();
            // Both sides are compared as bytes, so the chosen name must point at the file created
            // on disk.
            EXPECT_EQ(encodeFileName(chosen), encodeFileName(path)) << name.toStdString();
            // findFile must answer the chosen name itself, so the name survives the step from the
            // dialog to opening the file.
            EXPECT_EQ(PosixFileService().findFile(chosen), chosen) << name.toStdString();
        }
    }

    // The pattern must cover the whole name. "*.tbf" fails on "a.tbf.bak" because ".bak" is left
    // over. "*a*b" fails on "xxaxxbxxc" because the trailing "c" matches nothing. Brackets match
    // only themselves.
    TEST(WildcardMatch, StarAndQuestionMarkOnly)
    {
        struct Case {
            const char* pattern;
            const char* name;
            bool match;
        };
        const Case cases[] = {
            { "*", "", true },
            { "*.tbf", "a.tbf", true },
            { "*.tbf", "a.tbf.bak", false },
            { "a?c", "abc", true },
            { "a?c", "ac", false },
            { "*a*b*", "xxaxxbxx", true },
            { "*a*b", "xxaxxbxxc", false },
            { "[ab]", "a", false },
            { "[ab]", "[ab]", true },
        };
        for (const Case& c : cases)
            EXPECT_EQ(wildcardMatch(QString::fromLatin1(c.pattern), QString::fromLatin1(c.name)), c.match)
                << c.pattern << " / " << c.name;
    }

    // The arguments are joined with one blank each and no quoting, and quotes inside an argument
    // stay as they are. An empty list gives an empty text.
    TEST(ProcessService, ArgumentsJoinWithSingleBlanksUnparsed)
    {
        const PosixProcessService process(
            { QStringLiteral("my"), QStringLiteral("table.tbf"), QStringLiteral("-style") });
        EXPECT_EQ(process.argumentText(), QStringLiteral("my table.tbf -style"));
        EXPECT_EQ(PosixProcessService({}).argumentText(), QString());
        EXPECT_EQ(PosixProcessService({ QStringLiteral("\"a b.tbf\"") }).argumentText(), QStringLiteral("\"a b.tbf\""));
    }

    // The service is built after the chdir and changes folder before startFolder is asked. The
    // answer must therefore be the folder recorded before the change, kept byte for byte.
    TEST(ProcessService, KeepsTheFolderItWasStartedInAcrossAChangeOfFolder)
    {
        // A folder whose name is not UTF-8 keeps its bytes.
        QTemporaryDir dir;
        // The byte after "d" does not form valid UTF-8, so the folder name cannot round-trip
        // through a lossy decode.
        const QByteArray start = encodeFileName(dir.path()) + "/d\xE9part";
        ASSERT_EQ(::mkdir(start.constData(), 0700), 0);
        const QString before = QDir::currentPath();
        ASSERT_EQ(::chdir(start.constData()), 0);
        PosixProcessService process({});
        process.changeDirectory(process.programFolder());
        EXPECT_EQ(encodeFileName(process.startFolder()), start);
        // This check shows the change of folder really happened. Without it, the startFolder check
        // above would pass trivially.
        EXPECT_NE(encodeFileName(QDir::currentPath()), start);
        QDir::setCurrent(before);
    }

    TEST(ProcessService, StartsTheFirstDisplaySettingsProgramFoundWithoutAShell)
    {
        QTemporaryDir bin;
        const QString marker = bin.path() + QStringLiteral("/started");
        // Two candidates on PATH: the earlier one in the list must win.
        for (const char* name : { "xfce4-display-settings", "arandr" }) {
            const QString path = bin.path() + QLatin1Char('/') + QLatin1String(name);
            QFile script(path);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(
                QStringLiteral("#!/bin/sh\necho %1 \"$@\" > '%2'\n").arg(QLatin1String(name), marker).toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray oldPath = qgetenv("PATH");
        // PATH holds only the scripts' folder, so nothing else can be found. PATH is put back
        // right after the call, so the search has to happen within startControlPanel.
        qputenv("PATH", QFile::encodeName(bin.path()));
        PosixProcessService({}).startControlPanel();
        qputenv("PATH", oldPath);
        // The shell creates the file before echo writes to it, and a loaded machine may take a while to
        // start the script at all: wait for the whole line, not for the file.
        const auto line = [&marker] {
            QFile result(marker);
            return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
        };
        // The deadline allows up to 30 seconds. qWait keeps processing events between the 10 ms
        // polls.
        QDeadlineTimer deadline(30000);
        while (!line().endsWith('\n') && !deadline.hasExpired())
            QTest::qWait(10);
        // trimmed drops the newline. A match means the first candidate ran, and it ran with no
        // arguments, since echo would have added any after the name.
        EXPECT_EQ(line().trimmed(), QByteArray("xfce4-display-settings"));
    }

    TEST(ProcessService, StartsNothingWhenNoneIsInstalled)
    {
        QTemporaryDir empty;
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        // With no candidate anywhere on PATH, the call must simply return and must not throw.
        EXPECT_NO_THROW(PosixProcessService({}).startControlPanel());
        qputenv("PATH", oldPath);
    }

    // Answers the next modal box by pressing `button` (or a key), after letting the test look at it.
    void answerNextBox(std::function<void(QMessageBox&)> inspect)
    {
        // The lambda copies inspect because answerNextBox returns before the timer fires, and the
        // parameter is gone by then. The timer fires inside the box's modal loop. If the active
        // modal widget is not a QMessageBox, the qobject_cast gives null and the ASSERT fails.
        QTimer::singleShot(0, [inspect] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            inspect(*box);
        });
    }

    TEST(MessageBox, WarningBoxOffersYesNoCancelWithNoAsDefault)
    {
        struct Case {
            std::function<void(QMessageBox&)> press;
            int expected;
        };
        // Escape answers Cancel. Return presses the default button, which is No.
        const Case cases[] = {
            { [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, mb::IdYes },
            { [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, mb::IdNo },
            { [](QMessageBox& b) { b.button(QMessageBox::Cancel)->click(); }, mb::IdCancel },
            { [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, mb::IdCancel },
            { [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, mb::IdNo },
        };
        QtMessageBoxService boxes;
        for (const Case& c : cases) {
            // Capturing c by reference is fine here: showMessage below runs the box to its end
            // within the same loop pass.
            answerNextBox([&c](QMessageBox& box) {
                EXPECT_EQ(box.windowTitle(), kBoxTitle);
                EXPECT_EQ(box.icon(), QMessageBox::Warning);
                EXPECT_EQ(box.text(), QStringLiteral("line one\n\nline two"));
                EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
                EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
                c.press(box);
            });
            EXPECT_EQ(boxes.showMessage(QStringLiteral("line one\r\n\r\nline two"), mb::WarningYesNoCancel, kBoxTitle),
                c.expected);
        }
    }

    // Exclamation shows the same warning icon but only an OK button. Clicking OK answers IdOk.
    TEST(MessageBox, ExclamationBoxHasOneOkButton)
    {
        QtMessageBoxService boxes;
        answerNextBox([](QMessageBox& box) {
            EXPECT_EQ(box.buttons().size(), 1);
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(
            boxes.showMessage(QStringLiteral("This file does not have the TBFv1.0 header"), mb::Exclamation, kBoxTitle),
            mb::IdOk);
    }

    TEST(OpenDialog, DataFilesMatchAnyCaseAndAllFilesShowsNamesWithoutADot)
    {
        QTemporaryDir dir;
        // The four files are an upper-case .TBF name, a lower-case .tbf name, a name with no dot
        // and a file with another extension.
        for (const char* name : { "DEFAULT.TBF", "a.tbf", "README", "notes.txt" })
            touch(dir.path() + QLatin1Char('/') + QLatin1String(name));
        // The dialog is built without exec. Its inner widgets are reached by type and by the
        // object name "fileTypeCombo". If either is missing, the ASSERT_NEs stop the test.
        QFileDialog dialog;
        configureOpenDialog(dialog);
        EXPECT_EQ(dialog.nameFilters(),
            (QStringList { QStringLiteral("Tabulocraftor Files (*.tbf)"), QStringLiteral("All Files (*.*)") }));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.setDirectory(dir.path());
        auto* model = dialog.findChild<QFileSystemModel*>();
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(model, nullptr);
        ASSERT_NE(types, nullptr);

        // setCurrentIndex alone does not emit activated, so both signals are sent by hand, as a
        // user's pick would send them. QFileSystemModel fills its rows in the background. The loop
        // waits up to 100 × 10 ms for the first row, then 50 ms more for the rest. Sorting makes
        // the order of arrival irrelevant.
        auto listed = [&](int filter) {
            // As the user picks the entry in the dialog's list of types.
            types->setCurrentIndex(filter);
            emit types->activated(filter);
            emit types->textActivated(types->currentText());
            const QModelIndex root = model->index(dir.path());
            for (int i = 0; i < 100 && model->rowCount(root) == 0; ++i)
                QTest::qWait(10);
            QTest::qWait(50);
            QStringList names;
            for (int r = 0; r < model->rowCount(root); ++r)
                names << model->index(r, 0, root).data().toString();
            names.sort();
            return names;
        };
        // DEFAULT.TBF is listed under *.tbf, which shows the data filter ignores case. The second
        // list includes README, which has no dot.
        EXPECT_EQ(listed(0), (QStringList { "DEFAULT.TBF", "a.tbf" }));
        EXPECT_EQ(listed(1), (QStringList { "DEFAULT.TBF", "README", "a.tbf", "notes.txt" }));
    }

} // namespace
} // namespace tabulo::test
