// RefreshTable on the real 216 cells followed by ShowElement(1): the work of every successful load
// apart from reading the file; the hover rule; a zoom step; and a trend table coloured and repainted. Run headless:
// QT_QPA_PLATFORM=offscreen build/bench_ui. Run under an X server with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and an
// accessibility bus, it measures the same work with a screen reader's bridge listening.
#include "colour_by.h"
#include "fixture_writer.h"
#include "frm_description.h"
#include "frm_table.h"
#include "json_source.h"
#include "mod_elements.h"
#include "properties_place.h"
#include "recording_targets.h"
#include "zoom.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace tabulo;

// The table and properties windows wired to the module as the program wires them, on screen, with
// `file` loaded (or the blank table).
struct ShownWindows {
    explicit ShownWindows(const test::TbfBuilder* file = nullptr)
    {
        table.attach(mod);
        properties.attach(mod, table, nullptr);
        mod.ResetTable();
        if (file) {
            for (int i = 1; i <= kCellCount; ++i)
                mod.ElementTable(i) = file->cellAt(i);
            mod.RefreshTable();
        }
        table.show();
        properties.show();
        QApplication::processEvents();
    }
    ~ShownWindows()
    {
        table.setUnloadHandler({});
        properties.unload();
        table.unload();
    }
    ShownWindows(const ShownWindows&) = delete;
    ShownWindows& operator=(const ShownWindows&) = delete;

    WindowManager manager;
    FrmTable table { manager };
    FrmDescription properties { manager };
    test::RecordingBoxes boxes;
    ModElements mod { table, properties, boxes };
};

void BM_RefreshTableAndShowElement(benchmark::State& state)
{
    ShownWindows w;
    // Two different tables, so that every cell really changes on each pass.
    const test::TbfBuilder a;
    test::TbfBuilder b;
    b.allCells([](int i, ElementRecord& r) {
        r.Symbol = TaggedValue::integer(static_cast<Int16>(i));
        r.BackColor = 0x00FFCC99;
    });
    int pass = 0;
    for (auto _ : state) {
        const test::TbfBuilder& source = (pass++ % 2) ? a : b;
        for (int i = 1; i <= kCellCount; ++i)
            w.mod.ElementTable(i) = source.cellAt(i);
        w.mod.RefreshTable();
        w.mod.ShowElement(1);
    }
}
BENCHMARK(BM_RefreshTableAndShowElement)->Unit(benchmark::kMicrosecond);

// The hover rule between two neighbouring cells: ShowQuickInfo, ShowElement (eight rows and the
// by-line) and the table window taking the focus back. What every mouse move onto a new cell costs.
void BM_Hover(benchmark::State& state)
{
    const test::TbfBuilder file;
    ShownWindows w(&file);
    int pass = 0;
    for (auto _ : state)
        w.table.Elements_MouseMove((pass++ % 2) ? 60 : 61);
}
BENCHMARK(BM_Hover)->Unit(benchmark::kMicrosecond);

// One zoom step of the table and properties windows, there and back: every control placed and sized
// anew, the fonts of the new size, and both windows repainted. The argument is the step zoomed to,
// from the step below it.
void BM_ZoomStep(benchmark::State& state)
{
    const test::TbfBuilder file;
    ShownWindows w(&file);
    const int to = static_cast<int>(state.range(0));
    const int from = *std::prev(std::find(kZoomSteps.begin(), kZoomSteps.end(), to));
    bool in = false;
    for (auto _ : state) {
        in = !in;
        w.table.setZoom(in ? to : from);
        QApplication::processEvents(); // the layout and resize events that the step posts
        w.table.mainWindow()->repaint();
        w.properties.widget()->repaint();
    }
}
BENCHMARK(BM_ZoomStep)->Arg(125)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// Choosing the properties window's place, at its worst: a table with every cell showing, zoomed to
// 300 % on a 1920 x 1080 screen, where no step but actual size is tried in vain and every place over
// the table window is counted.
void BM_PlaceProperties(benchmark::State& state)
{
    constexpr int zoom = 300;
    PropertiesSurroundings around;
    around.available = { 0, 0, 1920, 1080 };
    around.client = { QPoint(142, 55), scaledSize(FrmTable::kClientSize, zoom) };
    around.table = around.client.adjusted(-1, -40, 1, 1);
    for (int i = 1; i <= kCellCount; ++i)
        around.cells.push_back(cellRect(i, zoom).translated(around.client.topLeft()));
    around.quickInfo = scaledRect(FrmTable::kQuickInfoGeometry, zoom).translated(around.client.topLeft());
    around.current = around.cells.front();
    around.pitch = cellPitch(zoom);
    around.zoom = zoom;
    around.size = [](int percent) { return scaledSize(FrmDescription::kClientSize, percent); };
    around.frame = { 1, 20, 1, 1 };
    around.home = FrmDescription::kPlaceOnScreen;
    around.tableHome = FrmTable::kPlaceOnScreen;
    for (auto _ : state)
        benchmark::DoNotOptimize(placeProperties(around));
}
BENCHMARK(BM_PlaceProperties)->Unit(benchmark::kMicrosecond);

// Colour by Property on the bundled table, as the editor's preview and tbftool do it: the classes, the
// colours, the key and each changed record's room checked; alone, and then applied to the viewer's
// table window and repainted. The argument is the property; each pass alternates two ways of colouring,
// so that every element cell really changes.
void BM_ColourBy(benchmark::State& state)
{
    QFile file(QStringLiteral(DEFAULT_TABLE_SOURCE));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no bundled table source");
        return;
    }
    const authoring::TableSource bundled = authoring::fromJson(file.readAll());
    authoring::ColourOptions options[2];
    options[0].property = options[1].property = authoring::ColourProperty(state.range(0));
    options[1].classing = authoring::Classing::Quantiles;
    options[1].scale = *authoring::ColourScale::fromName(QStringLiteral("blues"));
    options[1].temperature = *authoring::Temperature::fromText(QStringLiteral("-40C"));
    int pass = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(authoring::colourTable(bundled, options[pass++ % 2]));
    state.SetLabel(authoring::propertyInfo(options[0].property).option);
}
BENCHMARK(BM_ColourBy)
    ->Arg(int(authoring::ColourProperty::Electronegativity))
    ->Arg(int(authoring::ColourProperty::State))
    ->Unit(benchmark::kMicrosecond);

void BM_ColourByAndRepaint(benchmark::State& state)
{
    QFile file(QStringLiteral(DEFAULT_TABLE_SOURCE));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no bundled table source");
        return;
    }
    const authoring::TableSource bundled = authoring::fromJson(file.readAll());
    ShownWindows w;
    authoring::ColourOptions options[2];
    options[1].classing = authoring::Classing::Quantiles;
    options[1].scale = *authoring::ColourScale::fromName(QStringLiteral("blues"));
    int pass = 0;
    for (auto _ : state) {
        const authoring::ColourResult result = authoring::colourTable(bundled, options[pass++ % 2]);
        for (int i = 1; i <= kCellCount; ++i)
            w.mod.ElementTable(i) = result.table.cells(i);
        w.mod.RefreshTable();
        w.table.mainWindow()->repaint();
    }
}
BENCHMARK(BM_ColourByAndRepaint)->Unit(benchmark::kMillisecond);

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
