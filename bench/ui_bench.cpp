// RefreshTable on the real 216 cells followed by ShowElement(1): the work of every successful load
// apart from reading the file. Run headless: QT_QPA_PLATFORM=offscreen build/bench/bench_ui
#include "fixture_writer.h"
#include "frm_description.h"
#include "frm_table.h"
#include "mod_elements.h"
#include "recording_targets.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace tabulo;

void BM_RefreshTableAndShowElement(benchmark::State& state)
{
    WindowManager manager;
    FrmTable table(manager);
    FrmDescription properties(manager);
    test::RecordingBoxes boxes;
    ModElements mod(table, properties, boxes);
    table.attach(mod);
    properties.attach(mod, table, nullptr);
    mod.ResetTable();
    table.show();
    properties.show();
    QApplication::processEvents();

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
            mod.ElementTable(i) = source.cellAt(i);
        mod.RefreshTable();
        mod.ShowElement(1);
    }
    table.setUnloadHandler({});
    properties.unload();
    table.unload();
}
BENCHMARK(BM_RefreshTableAndShowElement)->Unit(benchmark::kMicrosecond);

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
