// The editor's windows, headless: the panel's names for screen readers, the title and its mark of
// unsaved changes, Save / Discard / Cancel before the table is closed or replaced, refused files, the
// grid's selection and what screen readers hear of it, edits through the panel, Show in Viewer.

#include "byline_panel.h"
#include "cell_panel.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "qt_printing.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // In the bundled table: iron at grid row 4, column 8; manganese beside it at column 7.
    constexpr int kIron = 65;
    // kIron and kManganese are cell numbers in the bundled table, not grid positions; the
    // selection, frame and panel tests below use them with the table's own captions and colours.
    constexpr int kManganese = 66;

    // Answers every question as the test says, and remembers what was asked.
    class FakeDialogs : public EditorDialogs {
    public:
        SaveChoice askToSave(QWidget*, const QString& name) override
        {
            asked << QStringLiteral("save ") + name;
            return saveChoice;
        }
        NewStart askNewTable(QWidget*, const QList<GalleryTable>&) override
        {
            asked << QStringLiteral("new");
            return newChoice;
        }
        QString openFileName(QWidget*, const QString&) override
        {
            asked << QStringLiteral("open");
            return openName;
        }
        QString saveFileName(QWidget*, const QString&) override
        {
            asked << QStringLiteral("save as");
            return saveName;
        }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override
        {
            asked << QStringLiteral("colour");
            return color;
        }
        void showError(QWidget*, const QString&, const QString& text) override { errors << text; }

        // Cancel by default, so an unplanned save question stops the action instead of writing or
        // discarding anything.
        SaveChoice saveChoice = SaveChoice::Cancel;
        NewChoice newChoice = NewChoice::Blank;
        QString openName;
        QString saveName;
        std::optional<QColor> color;
        QStringList asked;
        QStringList errors;
    };

    // Each test gets a fresh window on the bundled table, shown and exposed, and a temporary
    // folder for the files it writes.
    class EditorWindowTest : public testing::Test {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(dir.isValid());
            // The window must be exposed before any click or grab, or the grid's geometry and
            // pixels are not yet laid out.
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }

        // The caption of cell `i` as typed into the panel, after selecting it with a click.
        void click(int cell, Qt::KeyboardModifiers mods = {})
        {
            // Clicks the centre of the cell's rectangle as cellRect gives it in grid coordinates;
            // with Ctrl or Shift held, the grid adds to or stretches the selection as it would for
            // a user.
            QTest::mouseClick(window.grid(), Qt::LeftButton, mods, cellRect(cell).center());
        }

        QTemporaryDir dir;
        FakeDialogs dialogs;
        // The window takes `dialogs` at construction, so `dialogs` is declared first; members are
        // built in declaration order and destroyed in reverse, so the fakes outlive the window.
        EditorWindow window { dialogs };
    };

    TEST_F(EditorWindowTest, EveryPanelControlIsNamedAsItsLabelReads)
    {
        const std::pair<const char*, const char*> names[] = {
            { "caption", "Caption" },
            { "kind", "Kind" },
            { "hidden", "Hidden" },
            { "textColour", "Text colour" },
            { "backgroundColour", "Background colour" },
            { "quickInfo", "Quick info" },
            { "propertiesWindow", "Properties window" },
            { "data_1", "Atomic Number / Name" },
            { "data_8", "Additional Comments" },
            { "textRoom", "Room" },
            { "author", "Author" },
            { "createdOn", "Created on" },
            { "extraNumber", "Extra number" },
            { "extraText", "Extra text" },
        };
        // For each control, three checks: the accessible name, what the accessibility interface
        // actually reports, and that a buddy label shows the same words.
        for (const auto& [object, name] : names) {
            auto* w = window.findChild<QWidget*>(QLatin1String(object));
            ASSERT_TRUE(w) << object;
            EXPECT_EQ(w->accessibleName(), QLatin1String(name));
            // What a screen reader is told, which for a combo box Qt would make its current text.
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
            ASSERT_TRUE(reader) << object;
            EXPECT_EQ(reader->text(QAccessible::Name), QLatin1String(name)) << object;
            // The Room control is exempt from the Tab-reach check; every other control must accept
            // Tab focus.
            if (QLatin1String(object) != QLatin1String("textRoom")) {
                EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << object << " cannot be reached by Tab";
            }
            // The label beside it reads the same, its mnemonic aside.
            bool labelled = false;
            // Any label whose buddy is this control counts; removing '&' drops the mnemonic
            // marker, so "&Caption" matches "Caption".
            for (QLabel* label : window.findChildren<QLabel*>())
                labelled = labelled || (label->buddy() == w && label->text().remove(u'&') == QLatin1String(name));
            // The Hidden control is exempt from the buddy-label check.
            if (QLatin1String(object) != QLatin1String("hidden")) {
                EXPECT_TRUE(labelled) << object;
            }
        }
    }

    TEST_F(EditorWindowTest, TitleNamesTheFileAndMarksUnsavedChanges)
    {
        // "[*]" is Qt's placeholder for the modified mark, so the title string stays fixed while
        // isWindowModified decides whether the mark shows.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled[*] - Tabuloscope Editor"));
        EXPECT_FALSE(window.isWindowModified());

        window.cellPanel()->setColor(Field::BackColor, 0x0000FF);
        EXPECT_TRUE(window.isWindowModified());

        // The table has no file name yet, so save asks for one; the fake answers with this path.
        dialogs.saveName = dir.filePath(QStringLiteral("Group colours.tbf"));
        ASSERT_TRUE(window.save());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Group colours.tbf[*] - Tabuloscope Editor"));
        EXPECT_FALSE(window.isWindowModified());
        auto* recent = window.findChild<QAction*>(QStringLiteral("actionRecent_1"));
        ASSERT_TRUE(recent);
        EXPECT_TRUE(recent->text().endsWith(QStringLiteral("Group colours.tbf")));
        // Undo after saving leaves the saved state and marks the window modified again; redo
        // returns to it and clears the mark, so the mark follows the undo stack and not merely
        // whether a save has happened.
        window.document().undoStack()->undo();
        EXPECT_TRUE(window.isWindowModified());
        window.document().undoStack()->redo();
        EXPECT_FALSE(window.isWindowModified());
    }

    enum class Trigger { Close, New, Open };
    struct AskCase {
        Trigger trigger;
        SaveChoice choice;
        // `saved` means the edited table was written to kept.tbf before the window went on.
        bool goesOn; // the window closes, the new table or the opened file replaces the table
        bool saved;
    };
    void PrintTo(const AskCase& c, std::ostream* os) { *os << int(c.trigger) << '/' << int(c.choice); }

    class UnsavedChanges : public EditorWindowTest, public testing::WithParamInterface<AskCase> { };

    TEST_P(UnsavedChanges, AskSaveDiscardOrCancel)
    {
        const AskCase& c = GetParam();
        // A valid file for Open to load, written by a separate document so the window's own
        // document is not touched.
        const QString other = dir.filePath(QStringLiteral("other.tbf"));
        {
            EditorDocument blank;
            blank.newTable(EditorDocument::blankTable());
            blank.save(other);
        }
        // One edit makes the document modified, so every trigger must ask before it closes or
        // replaces the table.
        window.cellPanel()->setColor(Field::ForeColor, 0x00FF00);
        const QByteArray edited = window.document().bytes();
        dialogs.saveChoice = c.choice;
        dialogs.saveName = dir.filePath(QStringLiteral("kept.tbf"));
        dialogs.openName = other;

        bool wentOn = false;
        switch (c.trigger) {
        case Trigger::Close:
            wentOn = window.close();
            break;
        case Trigger::New:
            wentOn = window.newTable();
            break;
        case Trigger::Open:
            wentOn = window.open();
            break;
        }
        // The save question comes first, naming the untitled table, before any file or new-table
        // question.
        ASSERT_FALSE(dialogs.asked.isEmpty());
        EXPECT_EQ(dialogs.asked.first(), QStringLiteral("save Untitled"));
        EXPECT_EQ(wentOn, c.goesOn);
        EXPECT_EQ(QFile::exists(dialogs.saveName), c.saved);
        if (c.saved) {
            QFile kept(dialogs.saveName);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), edited);
        }
        // On Cancel, the edited table and its mark stay, and neither the open-file nor the
        // new-table question is ever asked.
        if (!c.goesOn) {
            EXPECT_EQ(window.document().bytes(), edited);
            EXPECT_TRUE(window.isWindowModified());
            EXPECT_EQ(dialogs.asked.size(), 1); // no further question
        }
    }

    // Every trigger is paired with every choice: Cancel stops, Discard goes on without writing,
    // Save writes kept.tbf and then goes on.
    INSTANTIATE_TEST_SUITE_P(Editor, UnsavedChanges,
        testing::Values(AskCase { Trigger::Close, SaveChoice::Cancel, false, false },
            AskCase { Trigger::Close, SaveChoice::Discard, true, false },
            AskCase { Trigger::Close, SaveChoice::Save, true, true },
            AskCase { Trigger::New, SaveChoice::Cancel, false, false },
            AskCase { Trigger::New, SaveChoice::Discard, true, false },
            AskCase { Trigger::New, SaveChoice::Save, true, true },
            AskCase { Trigger::Open, SaveChoice::Cancel, false, false },
            AskCase { Trigger::Open, SaveChoice::Discard, true, false },
            AskCase { Trigger::Open, SaveChoice::Save, true, true }));

    TEST_F(EditorWindowTest, ARefusedFileOpensNothingAndSaysWhere)
    {
        const QString path = dir.filePath(QStringLiteral("broken.tbf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One hundred 'z' bytes, which the viewer refuses already at record 1.
        file.write(QByteArray(100, 'z'));
        file.close();
        // An unsaved edit beforehand shows that a refused open neither replaces nor cleans the
        // current table.
        window.cellPanel()->setColor(Field::ForeColor, 0x00FF00);
        const QByteArray before = window.document().bytes();

        EXPECT_FALSE(window.openFile(path));
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.first().contains(QStringLiteral("broken.tbf")))
            << dialogs.errors.first().toStdString();
        EXPECT_TRUE(dialogs.errors.first().contains(QStringLiteral("record 1")))
            << dialogs.errors.first().toStdString();
        EXPECT_EQ(window.document().bytes(), before);
        EXPECT_TRUE(window.isWindowModified());
    }

    // The file given at start-up: opened in place of the periodic table, or, when refused, the periodic
    // table as a new table and the box once the window is up.
    TEST_F(EditorWindowTest, AFileGivenAtStartIsOpenedOrRefusedOverTheNewTable)
    {
        const QString good = dir.filePath(QStringLiteral("good.tbf"));
        const QString broken = dir.filePath(QStringLiteral("broken.tbf"));
        // good.tbf holds the bundled table's bytes, broken.tbf the same junk the refused-file test
        // uses.
        for (const auto& [path, bytes] :
            { std::pair { good, window.document().bytes() }, std::pair { broken, QByteArray(100, 'z') } }) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QByteArray periodic = window.document().bytes();

        FakeDialogs opened;
        // The second constructor argument is the file named at start-up.
        EditorWindow withFile(opened, good);
        withFile.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(withFile.document().fileName(), good);
        EXPECT_EQ(withFile.windowTitle(), QStringLiteral("good.tbf[*] - Tabuloscope Editor"));
        EXPECT_TRUE(opened.errors.isEmpty());

        FakeDialogs refused;
        EditorWindow withBroken(refused, broken);
        // The refusal is reported only after the window is shown and events run, not from within
        // the constructor.
        EXPECT_TRUE(refused.errors.isEmpty()); // not before the window shows
        withBroken.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(refused.errors.size(), 1);
        EXPECT_TRUE(refused.errors.first().contains(QStringLiteral("broken.tbf")))
            << refused.errors.first().toStdString();
        EXPECT_TRUE(withBroken.document().fileName().isEmpty());
        // A refused start-up file leaves the bundled table open as a new, untitled table.
        EXPECT_EQ(withBroken.document().bytes(), periodic);
        EXPECT_EQ(withBroken.windowTitle(), QStringLiteral("Untitled[*] - Tabuloscope Editor"));
    }

    TEST_F(EditorWindowTest, ClicksSelectCellsRectanglesAndMore)
    {
        EditorGrid* grid = window.grid();
        click(26);
        EXPECT_EQ(grid->selection(), QList<int> { 26 });
        // Ctrl adds one cell to the selection; the list comes back sorted by cell number.
        click(30, Qt::ControlModifier);
        EXPECT_EQ(grid->selection(), (QList<int> { 26, 30 }));
        // From grid row 2, column 11 (cell 26) to grid row 3, column 12 (cell 43): four cells.
        click(26);
        // Shift selects the whole rectangle between the anchor and the clicked cell, so the two
        // other corner cells, 25 and 44, are selected as well.
        click(43, Qt::ShiftModifier);
        EXPECT_EQ(grid->selection(), (QList<int> { 25, 26, 43, 44 }));
        // A drag across grid row 1's two rightmost cells.
        QTest::mousePress(grid, Qt::LeftButton, {}, cellRect(2).center());
        // QTest::mouseMove carries no pressed button, so the move is sent by hand with the left
        // button held, which is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(cellRect(1).center()),
            grid->mapToGlobal(QPointF(cellRect(1).center())), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, cellRect(1).center());
        EXPECT_EQ(grid->selection(), (QList<int> { 1, 2 }));
    }

    TEST_F(EditorWindowTest, ASelectedCellKeepsItsColoursInsideAFrameOfTheHighlightColour)
    {
        EditorGrid* grid = window.grid();
        constexpr int kChromium = 67; // beside manganese, of the same pink
        // Both cells are selected and iron is the current cell; the grid needs focus before it
        // draws the current cell's frame.
        grid->setSelection({ kIron, kManganese }, kIron);
        grid->setFocus();
        const QImage image = grid->grab().toImage();
        const QColor pink(0xFF, 0xC0, 0xC0);
        const QColor highlight = grid->palette().color(QPalette::Highlight);
        // Without this the pixel comparisons below could not tell the frame from the cell's fill.
        ASSERT_NE(highlight, pink);
        // Along a cell's left edge at mid height, from its border inwards.
        const auto edge = [&image](int cell) {
            const QRect r = cellRect(cell);
            QList<QColor> seen;
            for (int x = 0; x < 6; ++x)
                seen << image.pixelColor(r.left() + x, r.center().y());
            return seen;
        };
        const QColor black(Qt::black);
        // Two pixels of the highlight inside the black border, then the cell's own colour.
        EXPECT_EQ(edge(kManganese), (QList<QColor> { black, highlight, highlight, pink, pink, pink }));
        // The cell the keyboard is on shows its own frame inside the selection's.
        EXPECT_EQ(edge(kIron), (QList<QColor> { black, highlight, highlight, black, black, pink }));
        // Chromium is not selected: only the black border, then its own pink.
        EXPECT_EQ(edge(kChromium), (QList<QColor> { black, pink, pink, pink, pink, pink }));
        // The frame runs along the top and the right as well.
        const QRect r = cellRect(kManganese);
        // The frame is two pixels wide, pixels 1 and 2 in from each edge, so the third pixel below
        // the top is pink again.
        EXPECT_EQ(image.pixelColor(r.left() + 4, r.top() + 1), highlight);
        EXPECT_EQ(image.pixelColor(r.right() - 1, r.top() + 4), highlight);
        EXPECT_EQ(image.pixelColor(r.left() + 4, r.top() + 3), pink);
    }

    TEST_F(EditorWindowTest, ArrowKeysReachHiddenCellsWhichSayHidden)
    {
        EditorGrid* grid = window.grid();
        // In the bundled table cell 3 (grid row 1, column 16) is hidden, and so is 17 (column 2).
        click(2);
        ASSERT_TRUE(grid->isCellHidden(3));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Left);
        EXPECT_EQ(grid->currentCell(), 3);
        EXPECT_EQ(grid->selection(), QList<int> { 3 });
        // Shift+Left grows the selection from cell 3 to cell 4.
        QTest::keyClick(grid, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(grid->selection(), (QList<int> { 3, 4 }));

        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid->cell(3));
        ASSERT_TRUE(cell && cell->tableCellInterface());
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_TRUE(cell->tableCellInterface()->isSelected());
        EXPECT_TRUE(cell->state().selected);
        // A hidden cell says so in its accessible description; helium, which is shown, does not.
        EXPECT_TRUE(cell->text(QAccessible::Description).contains(QStringLiteral("hidden")));
        QAccessibleInterface* helium = QAccessible::queryAccessibleInterface(grid->cell(1));
        EXPECT_EQ(helium->text(QAccessible::Name), QStringLiteral("2 He Helium - noble gas, group 18"));
        EXPECT_FALSE(helium->tableCellInterface()->isSelected());
        EXPECT_FALSE(helium->text(QAccessible::Description).contains(QStringLiteral("hidden")));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        ASSERT_TRUE(table->tableInterface());
        // Cells 3 and 4 are selected, and the accessible table reports the same count.
        EXPECT_EQ(table->tableInterface()->selectedCellCount(), 2);
        EXPECT_EQ(table->tableInterface()->rowCount(), kGridRows);
        // The accessible table's row and column point at helium, cell 1.
        EXPECT_EQ(table->tableInterface()->cellAt(1, 17)->object(), grid->cell(1));
    }

    TEST_F(EditorWindowTest, TypingInAFieldIsOneStepThatUndoTakesBack)
    {
        click(kIron);
        QLineEdit* caption = window.cellPanel()->captionEdit();
        caption->setFocus();
        // Select all first so typing replaces "Fe" rather than adding to it.
        caption->selectAll();
        QTest::keyClicks(caption, QStringLiteral("Zz"));
        EXPECT_EQ(window.document().cell(kIron).Symbol, TaggedValue::text(QStringLiteral("Zz")));
        EXPECT_EQ(window.grid()->cell(kIron)->caption(), QStringLiteral("Zz"));
        // Both typed keys merge into a single undo step, and undoing it updates both the panel and
        // the grid.
        EXPECT_EQ(window.document().undoStack()->count(), 1);
        window.document().undoStack()->undo();
        EXPECT_EQ(caption->text(), QStringLiteral("Fe"));
        EXPECT_EQ(window.grid()->cell(kIron)->caption(), QStringLiteral("Fe"));
    }

    TEST_F(EditorWindowTest, ACaptionThatIsNotOfItsKindIsRefusedAtTheField)
    {
        click(kIron);
        QComboBox* kind = window.cellPanel()->kindBox();
        kind->setFocus();
        // "Fe" is no whole number: the kind stays Text and the panel says why.
        kind->setCurrentIndex(kind->findText(QStringLiteral("Whole number")));
        emit kind->activated(kind->currentIndex());
        EXPECT_EQ(kind->currentText(), QStringLiteral("Text"));
        EXPECT_TRUE(window.cellPanel()->messageLabel()->text().contains(QStringLiteral("not a whole number")));
        // A refused change of kind pushes no undo step.
        EXPECT_EQ(window.document().undoStack()->count(), 0);

        QLineEdit* caption = window.cellPanel()->captionEdit();
        caption->setFocus();
        caption->selectAll();
        QTest::keyClicks(caption, QStringLiteral("26"));
        kind->setCurrentIndex(kind->findText(QStringLiteral("Whole number")));
        emit kind->activated(kind->currentIndex());
        // Once the caption reads "26", the kind change is accepted and the symbol is stored as the
        // integer 26.
        EXPECT_EQ(window.document().cell(kIron).Symbol, TaggedValue::integer(26));
        caption->setFocus();
        QTest::keyClick(caption, Qt::Key_A);
        // A key that would leave the caption no longer a whole number is refused at the field.
        EXPECT_EQ(window.document().cell(kIron).Symbol, TaggedValue::integer(26)); // "26a" is not taken
        EXPECT_TRUE(window.cellPanel()->messageLabel()->text().contains(QStringLiteral("Whole number")));
    }

    TEST_F(EditorWindowTest, TheMeterCountsTheCharactersAndAnOverflowingKeyIsNotTaken)
    {
        click(26);
        QLineEdit* info = window.cellPanel()->quickInfoEdit();
        // The meter counts characters against the cell's room of 185; `used` is what the cell
        // already holds.
        const auto used = window.document().textRoom(26).used;
        EXPECT_EQ(window.cellPanel()->meter()->format(), QStringLiteral("%1 of 185 characters used").arg(used));
        info->setFocus();
        info->end(false);
        // Typing exactly the remaining room fills it: with used characters already there, 185 -
        // used more bring the count to 185 and the record to 219 bytes.
        QTest::keyClicks(info, QString(185 - used, u'x'));
        EXPECT_EQ(window.cellPanel()->meter()->format(), QStringLiteral("185 of 185 characters used"));
        EXPECT_EQ(window.document().recordBytes(26), 219);
        const QString full = info->text();
        // One key more would overflow, so it is dropped: the field, the stored text and the
        // message all show it was not taken.
        QTest::keyClick(info, Qt::Key_Y);
        EXPECT_EQ(info->text(), full);
        EXPECT_EQ(window.document().cell(26).QuickInfo, full);
        EXPECT_TRUE(
            window.cellPanel()->messageLabel()->text().startsWith(QStringLiteral("Quick info: 1 character too many")));
    }

    TEST_F(EditorWindowTest, SeveralCellsShowTheirCommonValuesAndChangeAsOneStep)
    {
        click(kIron);
        click(kManganese, Qt::ControlModifier);
        CellPanel* panel = window.cellPanel();
        // The two cells' captions differ, so the field is left empty with a "Mixed" placeholder
        // instead of showing either value.
        EXPECT_TRUE(panel->captionEdit()->text().isEmpty());
        EXPECT_EQ(panel->captionEdit()->placeholderText(), QStringLiteral("Mixed"));
        dialogs.color = QColor(0x12, 0x34, 0x56);
        panel->backColorButton()->click();
        // The picked colour (0x12, 0x34, 0x56) is stored as 0x563412: red in the low byte, blue in
        // the high byte. The button shows it as #123456.
        EXPECT_EQ(window.document().cell(kIron).BackColor, 0x563412);
        EXPECT_EQ(window.document().cell(kManganese).BackColor, 0x563412);
        EXPECT_EQ(panel->backColorButton()->text(), QStringLiteral("#123456"));
        // One colour change across two cells is one undo step; the Hidden box adds a second.
        EXPECT_EQ(window.document().undoStack()->count(), 1);
        panel->hiddenBox()->click();
        EXPECT_TRUE(window.grid()->isCellHidden(kIron) && window.grid()->isCellHidden(kManganese));
        EXPECT_EQ(window.document().undoStack()->count(), 2);
    }

    TEST_F(EditorWindowTest, ShowInViewerStartsTheViewerOnACopyThatGoesWhenItEnds)
    {
        // A stand-in viewer that keeps what it was given.
        const QString seen = dir.filePath(QStringLiteral("seen.tbf"));
        // An executable script named like the viewer: it copies the file it is given to seen.tbf,
        // then writes the file's path to seen.tbf.path.
        QFile viewer(dir.filePath(QStringLiteral("tabuloscope")));
        ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
        viewer.write(QStringLiteral("#!/bin/sh\ncp \"$1\" '%1'\necho \"$1\" > '%1.path'\n").arg(seen).toUtf8());
        viewer.close();
        viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        window.setViewerFolder(dir.path());
        // An unsaved edit shows that the viewer gets a copy of the current document, not the file
        // on disk.
        window.cellPanel()->setColor(Field::BackColor, 0x00FFFF); // unsaved

        ASSERT_TRUE(window.showInViewer());
        // The path file is written after the copy, so once it exists the copy is complete.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(seen + QStringLiteral(".path")); }, 20000));
        QFile copy(seen);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), window.document().bytes());
        QFile pathFile(seen + QStringLiteral(".path"));
        ASSERT_TRUE(pathFile.open(QIODevice::ReadOnly));
        const QString copyPath = QString::fromUtf8(pathFile.readAll()).trimmed();
        EXPECT_TRUE(QDir::isAbsolutePath(copyPath));
        // The editor removes its copy once the viewer process ends.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(copyPath); }, 20000));
    }

} // namespace
} // namespace tabulo::test
