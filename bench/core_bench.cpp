// Parsing a complete data file, and a whole load from disk against recording targets.
// Run: build/bench_core (reports mean, median and spread over repetitions).

#include "fixture_writer.h"
#include "mod_elements.h"
#include "recording_targets.h"
#include "tbf_format.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace tabulo;

// A full table with texts of realistic length in every record, about 150 bytes each.
test::TbfBuilder realisticFile()
{
    test::TbfBuilder b;
    b.infos(test::sampleInfo(QStringLiteral("Dr. Jane Q. Example"), QStringLiteral("Sunday, 12 March 2000")));
    b.allCells([](int i, ElementRecord& r) {
        r.Hidden = (i % 19 == 0) ? -1 : 0;
        r.Symbol = TaggedValue::text(QStringLiteral("E%1").arg(i % 100));
        r.ForeColor = 0x00000000;
        r.BackColor = 0x00FFFF00 - i;
        r.QuickInfo = QStringLiteral("%1 - Exemplium, a transition metal, period %2").arg(i).arg(i % 7 + 1);
        r.HideProperties = (i % 11 == 0) ? -1 : 0;
        r.Data(1) = QStringLiteral("%1 / Exemplium").arg(i);
        r.Data(2) = QStringLiteral("%1.%2").arg(2 * i).arg(i * 37 % 1000);
        r.Data(3) = QStringLiteral("%1.5 / %2.2 (-)").arg(i * 9).arg(i * 13);
        r.Data(4) = QStringLiteral("K2 L8 M18 / 3d%1").arg(i % 10);
        r.Data(5) = QStringLiteral("%1.%2 g/cm³").arg(i % 22).arg(i % 100);
        r.Data(6) = QStringLiteral("Ramsay, 18%1").arg(i % 100, 2, 10, QLatin1Char('0'));
        r.Data(7) = QStringLiteral("%1, %2").arg(i * 2).arg(i * 2 + 1);
        r.Data(8) = QStringLiteral("Résumé of its uses ‘n’ so on.");
    });
    return b;
}

const QByteArray& fileBytes()
{
    static const QByteArray bytes = [] {
        QByteArray b = realisticFile().bytes();
        if (b.size() != kFileLength)
            throw std::logic_error("benchmark file is not complete");
        return b;
    }();
    return bytes;
}

// The reader's part of a load, as the loader does it: each record is checked, then written over the
// table's entry, reusing the storage of the texts it replaces.
void ParseCompleteFile(benchmark::State& state)
{
    const QByteArray& bytes = fileBytes();
    IndexedArray<ElementRecord, 0, kCellCount> table;
    FileInfoRecord info;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        const TbfImage image(bytes);
        benchmark::DoNotOptimize(image.readHeader());
        info = image.readFileInfo(2);
        info = image.readFileInfo(3);
        for (int i = 1; i <= kCellCount; ++i)
            image.readElement(i + kFirstElementRecord - 1, table(i));
        benchmark::DoNotOptimize(table);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFileLength);
}
BENCHMARK(ParseCompleteFile)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The first load after ResetTable: the table's texts are empty, so every text of the file is
// allocated. The reset between iterations is not timed.
void ParseIntoResetTable(benchmark::State& state)
{
    const QByteArray& bytes = fileBytes();
    IndexedArray<ElementRecord, 0, kCellCount> table;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        state.PauseTiming();
        for (int i = 1; i <= kCellCount; ++i)
            table(i) = ElementRecord {};
        state.ResumeTiming();
        const TbfImage image(bytes);
        for (int i = 1; i <= kCellCount; ++i)
            image.readElement(i + kFirstElementRecord - 1, table(i));
        benchmark::DoNotOptimize(table);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFileLength);
}
BENCHMARK(ParseIntoResetTable)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// LoadElementFile from disk: open, read, parse, RefreshTable, hide, ShowElement(1), close.
void LoadElementFileFromDisk(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = test::writeFile(dir, QStringLiteral("bench.tbf"), fileBytes());
    test::RecordingModule m;
    m.table.logging = false;
    m.properties.logging = false;
    m.table.journal = nullptr;
    m.properties.journal = nullptr;
    m.mod.ResetTable();
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        m.mod.LoadElementFile(path);
        benchmark::ClobberMemory();
    }
    if (!m.boxes.shown.empty())
        state.SkipWithError("the load failed");
}
BENCHMARK(LoadElementFileFromDisk)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
