// A whole-map stroke through the document (snapshot, command, object check, history step
// and the change feed, heard by a listener that takes the cells' bounds as the view will)
// beside the same command run on a bare map in the same run.
#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "MapDocument.h"
#include "Objects.h"
#include "TerrainPaint.h"

namespace {

constexpr TGridRect LargestSquare{EditableMin, EditableMin, EditableMax, EditableMax};

// Alternating the terrain makes every editable cell change on every stroke.
TPaintChoice StrokeChoice(int stroke)
{
    return stroke % 2 == 0 ? TPaintChoice::Grass : TPaintChoice::Swamp;
}

void BM_Baseline_PaintBareMap(benchmark::State& state)
{
    TMap map = MixedBenchMap();
    int stroke = 0;
    for (auto _ : state) {
        TEditResult result = PaintSelection(map, LargestSquare, StrokeChoice(stroke++));
        benchmark::DoNotOptimize(RemoveInvalidObjects(map).data());
        benchmark::DoNotOptimize(result.TerrainCells.data());
    }
}
BENCHMARK(BM_Baseline_PaintBareMap)->Unit(benchmark::kMillisecond);

void BM_PaintThroughDocument(benchmark::State& state)
{
    TMapDocument document;
    document.Replace(MixedBenchMap(), "bench.map");
    document.SetSelection(LargestSquare);
    QRect redrawn;
    QObject::connect(&document, &TMapDocument::CellsChanged,
                     [&](const TCellChanges& cells) { redrawn = cells.Bounds(); });
    int stroke = 0;
    for (auto _ : state) {
        const TPaintChoice choice = StrokeChoice(stroke++);
        document.Apply("Paint", [&](TMap& map) { return PaintSelection(map, document.Selection(), choice); });
        benchmark::DoNotOptimize(redrawn);
    }
}
BENCHMARK(BM_PaintThroughDocument)->Unit(benchmark::kMillisecond);

} // namespace
