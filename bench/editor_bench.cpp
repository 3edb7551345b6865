// Tabuloscope Editor's work on the real windows, headless: one field edit down to the repainted cell,
// the undo (and redo) of a colour change of all 216 cells, Colour by Property's preview, and a save. Run:
// QT_QPA_PLATFORM=offscreen build/bench_editor (the default when QT_QPA_PLATFORM is not set).
#include "cell_panel.h"
#include "colour_by_dialog.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <benchmark/benchmark.h>

namespace {

using namespace tabulo;
using namespace tabulo::editor;

// In the bundled table, iron.
constexpr int kIron = 65;

// The editor's window on the bundled table, on screen, as the program shows it.
struct ShownEditor {
    ShownEditor()
    {
        window.show();
        QApplication::processEvents();
    }
    QtEditorDialogs dialogs; // never asked: nothing here opens a dialog
    EditorWindow window { dialogs };
};

// A key typed into the Caption field, then the event loop's repaint of what changed: the cell, the
// field and the record meter. Typing and erasing in turn keeps the caption short.
void BM_FieldEditToRepaintedCell(benchmark::State& state)
{
    ShownEditor e;
    e.window.grid()->setSelection({ kIron }, kIron);
    QLineEdit* caption = e.window.cellPanel()->captionEdit();
    caption->setFocus();
    caption->end(false);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        QTest::keyClick(caption, typed ? Qt::Key_X : Qt::Key_Backspace);
        QApplication::processEvents();
    }
    if (e.window.document().cell(kIron).Symbol.toText() != (typed ? QStringLiteral("Fex") : QStringLiteral("Fe")))
        state.SkipWithError(("the caption did not follow the keys: " + e.window.document().cell(kIron).Symbol.toText()
            + " / " + caption->text())
                                .toStdString()
                                .c_str());
}
BENCHMARK(BM_FieldEditToRepaintedCell)->Unit(benchmark::kMicrosecond);

// One step that gave all 216 cells a new background, undone and redone in turn, each down to the
// repainted grid.
void BM_UndoColourOf216Cells(benchmark::State& state)
{
    ShownEditor e;
    e.window.grid()->selectAll();
    e.window.cellPanel()->setColor(Field::BackColor, 0x00CC6633);
    QUndoStack* undo = e.window.document().undoStack();
    if (undo->count() != 1)
        state.SkipWithError("the colour change is not one step");
    QApplication::processEvents();
    bool undone = false;
    for (auto _ : state) {
        undone = !undone;
        if (undone)
            undo->undo();
        else
            undo->redo();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_UndoColourOf216Cells)->Unit(benchmark::kMicrosecond);

// Save: the file's bytes, written atomically beside the old file and renamed over it.
// Colour by Property's preview: a choice changed in the dialog, down to the grid repainted with the
// table coloured afresh (all 118 elements and the key). The choices alternate, so that every element
// cell really changes.
void BM_ColourByPreviewToRepaintedGrid(benchmark::State& state)
{
    ShownEditor e;
    ColourByDialog* dialog = e.window.colourByProperty();
    authoring::ColourOptions options[2];
    options[1].classing = authoring::Classing::Quantiles;
    options[1].scale.kind = authoring::ColourScale::Kind::Blues;
    QApplication::processEvents();
    int pass = 0;
    for (auto _ : state) {
        dialog->setOptions(options[pass++ % 2]);
        e.window.grid()->repaint();
    }
    dialog->reject();
}
BENCHMARK(BM_ColourByPreviewToRepaintedGrid)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state)
{
    ShownEditor e;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.tbf"));
    for (auto _ : state)
        e.window.document().save(path);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
