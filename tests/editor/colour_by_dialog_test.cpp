// Table > Colour by Property, headless on the real window: every control named for screen readers, the
// grid previewing each choice while the table stays as it is, OK colouring the table as one undo step
// exactly as tbftool colour-by does, Cancel leaving it, and the refusals: too few key cells (how many
// the key needs) and texts that do not fit, in characters.

#include "access_keys.h"
#include "build_file.h"
#include "cell_label.h"
#include "colour_by.h"
#include "colour_by_dialog.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "menus_and_labels.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;
    using authoring::ColourOptions;
    using authoring::ColourProperty;

    // Cell 65 is iron in the table the window starts with; the tests watch its back colour to tell
    // preview from document.
    constexpr int kIron = 65;

    // Answers the editor's dialogs without showing any: save prompts discard, the new-table and
    // file dialogs give Cancel or an empty name, chooseColor records its title in asked and
    // returns colour, and showError records "title: text" in errors so a test can count refusals.
    class ColourDialogs : public EditorDialogs {
    public:
        SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
        NewStart askNewTable(QWidget*, const QList<GalleryTable>&) override { return NewChoice::Cancel; }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        QString saveFileName(QWidget*, const QString&) override { return {}; }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString& title) override
        {
            asked << title;
            return colour;
        }
        void showError(QWidget*, const QString& title, const QString& text) override
        {
            errors << title + QStringLiteral(": ") + text;
        }
        QStringList asked;
        QStringList errors;
        // Empty until a test sets it, before the colour button that asks for it is clicked.
        std::optional<QColor> colour;
    };

    // The cells and their raw captions: what colouring may change.
    ::testing::AssertionResult sameCells(const TableSource& a, const TableSource& b)
    {
        // Cells are numbered from 1 through kCellCount inclusive; the first cell whose record or
        // raw symbol payload differs is named in the failure.
        for (int i = 1; i <= kCellCount; ++i) {
            if (!(a.cells(i) == b.cells(i)) || a.symbolPayload(i) != b.symbolPayload(i))
                return ::testing::AssertionFailure() << "cell " << i << " differs";
        }
        return ::testing::AssertionSuccess();
    }

    QString accessibleName(QWidget* w)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        // A widget with no accessible interface gives an empty name, so the test fails on the
        // comparison instead of on a null pointer.
        return face ? face->text(QAccessible::Name) : QString();
    }

    // The words the editor keeps to: characters, never the file's bytes, records or fields.
    void expectCharactersOnly(const QString& text)
    {
        // "characters" must appear; each listed word must not, in any letter case.
        EXPECT_TRUE(text.contains(u"characters")) << text.toStdString();
        for (const char* word : { "byte", "record", "Data(", "QuickInfo", "HideProperties" })
            EXPECT_FALSE(text.contains(QLatin1String(word), Qt::CaseInsensitive)) << word << ": " << text.toStdString();
    }

    // dialogs is declared before window because the window is built with it; members are destroyed
    // in reverse, so the dialogs outlive the window.
    class ColourByDialogTest : public ::testing::Test {
    protected:
        ColourDialogs dialogs;
        EditorWindow window { dialogs };

        // EXPECT rather than ASSERT, so a missing or hidden dialog is recorded and the caller
        // still gets the pointer to check.
        ColourByDialog* open()
        {
            ColourByDialog* dialog = window.colourByProperty();
            EXPECT_TRUE(dialog && dialog->isVisible());
            return dialog;
        }
        // The grid's colour can show a preview while documentBack reads the stored colour, so
        // comparing the two tells whether a preview is shown.
        QColor shownBack(int cell) const { return window.grid()->cell(cell)->backColor(); }
        QColor documentBack(int cell) { return toQColor(window.document().cell(cell).BackColor); }
        // A stored Int32 goes through rgbOf to red, green and blue; the QColor is opaque.
        static QColor toQColor(Int32 stored)
        {
            const Rgb c = authoring::rgbOf(stored);
            return QColor(c.red, c.green, c.blue);
        }
    };

    TEST_F(ColourByDialogTest, EveryControlIsNamedForScreenReaders)
    {
        ColourByDialog* dialog = open();
        const std::pair<const char*, const char*> controls[] = {
            { "colourProperty", "Property:" },
            { "colourClassing", "Classes:" },
            { "colourClassCount", "Number of classes:" },
            { "colourScale", "Colour scale:" },
            { "scaleFrom", "Scale's first colour" },
            { "scaleTo", "Scale's last colour" },
            { "temperature", "Temperature:" },
            { "temperatureUnit", "Temperature unit" },
            { "solidColour", "Solid colour" },
            { "liquidColour", "Liquid colour" },
            { "gasColour", "Gas colour" },
            { "unknownColour", "Unknown state colour" },
            { "valueInQuickInfo", "Put the value in the quick info" },
            { "colourSummary", "Summary" },
        };
        // Each control is found by object name, and its accessible name must equal the caption
        // given.
        for (const auto& [object, name] : controls) {
            auto* w = dialog->findChild<QWidget*>(QLatin1String(object));
            ASSERT_TRUE(w) << object;
            EXPECT_EQ(accessibleName(w), QLatin1String(name)) << object;
        }
        // Each access key leads to its control, and no two are alike.
        EXPECT_EQ(labelsWithoutBuddy(*dialog), QStringList());
        QStringList captions;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            captions << label->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            captions << button->text();
        EXPECT_EQ(accessKeyFaults(captions, false), QStringList());
        // The colour buttons say their colour too.
        auto* solid = dialog->findChild<QPushButton*>(QStringLiteral("solidColour"));
        // The description is the default solid colour's rgbName, so a reader hears which colour
        // the button holds.
        EXPECT_EQ(solid->accessibleDescription(), authoring::rgbName(authoring::StateColours {}.solid));
        // The Table menu offers the dialog.
        auto* action = window.findChild<QAction*>(QStringLiteral("actionColourBy"));
        ASSERT_TRUE(action);
        EXPECT_EQ(action->text(), QStringLiteral("Colour by &Property..."));
        // Closed without applying, so nothing is left open when the window is destroyed.
        dialog->reject();
    }

    TEST_F(ColourByDialogTest, TheGridPreviewsEachChoiceAndCancelLeavesTheTable)
    {
        // Table and undo count are taken before opening, to prove below that previewing changes
        // neither.
        const TableSource before = window.document().table();
        const int steps = window.document().undoStack()->count();
        ColourByDialog* dialog = open();
        // Electronegativity at once: iron shows its class's colour, the document is untouched.
        const QColor first = shownBack(kIron);
        EXPECT_EQ(first, toQColor(dialog->result().table.cells(kIron).BackColor));
        // Differing from the stored colour shows the grid draws the dialog's result, not the
        // document.
        EXPECT_NE(first, documentBack(kIron));
        // Key cells preview their caption texts too, not just colours.
        for (const int key : dialog->result().keyCells)
            EXPECT_EQ(window.grid()->cell(key)->caption(), dialog->result().table.cells(key).Symbol.textPayload());

        // Another property, another preview.
        auto* property = dialog->findChild<QComboBox*>(QStringLiteral("colourProperty"));
        // The combo keeps each property as int data, so it is found by the enum's value.
        property->setCurrentIndex(property->findData(static_cast<int>(ColourProperty::State)));
        EXPECT_EQ(dialog->options().property, ColourProperty::State);
        EXPECT_EQ(shownBack(kIron), toQColor(authoring::storedColour(authoring::StateColours {}.solid)));
        // Only what the property uses can be changed.
        EXPECT_FALSE(dialog->findChild<QSpinBox*>(QStringLiteral("colourClassCount"))->isEnabled());
        EXPECT_TRUE(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("temperature"))->isEnabled());

        // The state colours are the user's: iron turns the colour chosen for solids.
        dialogs.colour = QColor(0x33, 0x66, 0x99);
        // The click calls chooseColor, which records the title and returns 0x336699; the preview
        // must switch to it at once.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("solidColour")), Qt::LeftButton);
        EXPECT_EQ(dialogs.asked, QStringList { QStringLiteral("Solid Colour") });
        EXPECT_EQ(shownBack(kIron), QColor(0x33, 0x66, 0x99));

        EXPECT_TRUE(sameCells(window.document().table(), before));
        EXPECT_EQ(window.document().undoStack()->count(), steps);
        dialog->reject();
        // After Cancel the grid shows the document's colours again.
        EXPECT_EQ(shownBack(kIron), documentBack(kIron));
        EXPECT_TRUE(sameCells(window.document().table(), before));
        EXPECT_FALSE(window.document().isModified());
    }

    TEST_F(ColourByDialogTest, OkColoursTheTableAsOneUndoStep)
    {
        const TableSource before = window.document().table();
        ColourByDialog* dialog = open();
        ColourOptions options;
        options.property = ColourProperty::MeltingPoint;
        options.classing = authoring::Classing::Quantiles;
        options.classes = 7;
        options.scale.kind = authoring::ColourScale::Kind::Blues;
        // setOptions then reading options back checks the dialog's controls took the values, here
        // 7 classes.
        dialog->setOptions(options);
        EXPECT_EQ(dialog->options().classes, 7);
        const int steps = window.document().undoStack()->count();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_FALSE(dialog->isVisible());
        // On failure the recorded errors are printed one per line.
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();

        // The same table that tbftool colour-by makes, with the editor's code.
        const authoring::ColourResult expected = authoring::colourTable(before, options);
        // ASSERT, since a table that does not fit would make the comparison below meaningless.
        ASSERT_TRUE(expected.fits());
        EXPECT_TRUE(sameCells(window.document().table(), expected.table));
        EXPECT_EQ(shownBack(kIron), documentBack(kIron));
        EXPECT_TRUE(window.document().isModified());

        // One step, taken back and done again whole.
        QUndoStack* undo = window.document().undoStack();
        // Exactly one undo step, so a single undo restores every cell at once.
        EXPECT_EQ(undo->count(), steps + 1);
        undo->undo();
        EXPECT_TRUE(sameCells(window.document().table(), before));
        EXPECT_EQ(shownBack(kIron), documentBack(kIron));
        undo->redo();
        EXPECT_TRUE(sameCells(window.document().table(), expected.table));
    }

    TEST_F(ColourByDialogTest, TooFewKeyCellsSaysHowManyTheKeyNeeds)
    {
        // Four key cells left, the others showing their properties window: room for three classes and
        // "no data" (the noble gases have no electronegativity).
        TableSource table = window.document().table();
        const QList<int> key = authoring::findColourCells(table).key;
        // More than 9 key cells, so keeping the first 4 still leaves some to take out of the key.
        ASSERT_GT(key.size(), 9);
        for (qsizetype i = 4; i < key.size(); ++i)
            table.cells(key.at(i)).HideProperties = 0;
        // newTable loads the edited table as the document, so the dialog sees only the 4 key
        // cells.
        window.document().newTable(table);

        ColourByDialog* dialog = open();
        ColourOptions options;
        options.classes = 9;
        dialog->setOptions(options);
        const QString summary = dialog->findChild<QLabel*>(QStringLiteral("colourSummary"))->text();
        // Nine classes plus one "no data" cell make 10; only 4 remain.
        EXPECT_TRUE(summary.contains(u"The key needs 10 cells")) << summary.toStdString();
        EXPECT_TRUE(summary.contains(u"this table has 4")) << summary.toStdString();
        // The elements are previewed all the same.
        EXPECT_EQ(shownBack(kIron), toQColor(dialog->result().table.cells(kIron).BackColor));

        // Accepting a result that does not fit keeps the dialog open, reports once with the
        // summary's wording and leaves the document as loaded.
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.first().contains(u"The key needs 10 cells")) << dialogs.errors.first().toStdString();
        EXPECT_TRUE(sameCells(window.document().table(), table));

        // Three classes fit.
        dialog->findChild<QSpinBox*>(QStringLiteral("colourClassCount"))->setValue(3);
        EXPECT_TRUE(dialog->result().fits()) << dialog->summary().toStdString();
        dialog->accept();
        EXPECT_FALSE(dialog->isVisible());
        // After OK the first key cell's caption in the document is the result's text.
        EXPECT_EQ(window.document().cell(key.at(0)).Symbol.textPayload(),
            dialog->result().table.cells(key.at(0)).Symbol.textPayload());
    }

    TEST_F(ColourByDialogTest, TextsThatDoNotFitAreRefusedInCharacters)
    {
        // Cells full to the last character: no quick info with the value fits.
        TableSource table = window.document().table();
        // Only the cell numbers are used; the second member of each pair is ignored.
        for (const auto& [cell, z] : authoring::findColourCells(table).elements) {
            Q_UNUSED(z);
            ElementRecord& r = table.cells(cell);
            // Appends 'x' to the property rows until cellRecord throws SourceFailure; r takes each
            // longer text only after cellRecord accepted it, so it ends at the longest that fits.
            for (;;) {
                ElementRecord fuller = r;
                fuller.Data(kPropertyRows) += u'x';
                try {
                    authoring::cellRecord(cell, fuller, table.symbolPayload(cell));
                } catch (const authoring::SourceFailure&) {
                    break;
                }
                r = fuller;
            }
        }
        window.document().newTable(table);
        ColourByDialog* dialog = open();
        // Adding the value to the quick info then needs room no element cell has left.
        dialog->findChild<QCheckBox*>(QStringLiteral("valueInQuickInfo"))->setChecked(true);
        // ASSERT, since the messages checked below come only from a result that does not fit.
        ASSERT_FALSE(dialog->result().fits());
        expectCharactersOnly(dialog->summary());
        dialog->accept();
        // The refusal is shown once, in characters, and the dialog stays open with the table
        // unchanged.
        ASSERT_EQ(dialogs.errors.size(), 1);
        expectCharactersOnly(dialogs.errors.first());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(sameCells(window.document().table(), table));
        dialog->reject();
    }

} // namespace
} // namespace tabulo::test
