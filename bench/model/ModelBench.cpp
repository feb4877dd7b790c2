// Whole-map edits through the document (snapshot, command, object check, history step
// and the change feed, heard by a listener that takes the cells' bounds as the view will)
// beside the same commands run on a bare map in the same run: a Draw paint of the largest
// square, and a Brush stroke zig-zagging across the map, per mouse event (goal: far under a
// frame, 16 ms).
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "Brush.h"
#include "BrushEvents.h"
#include "BrushTool.h"
#include "MapDocument.h"
#include "ObjectRule.h"
#include "TerrainPaint.h"
#include "ToolDriver.h"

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
        const TPaintChoice choice = StrokeChoice(stroke++);
        TRemovedObjects removed;
        const TEditResult result = RunWithObjectRule(
            map, [choice](TMap& bare) { return PaintSelection(bare, LargestSquare, choice); }, removed);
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

void BM_Baseline_BrushStrokeBareMap(benchmark::State& state)
{
    const std::vector<TCell> events = ZigZagEvents();
    TMap map = MixedBenchMap();
    int strokes = 0;
    for (auto _ : state) {
        TBrushStroke stroke(StrokeChoice(strokes++));
        for (const TCell& event : events) {
            TRemovedObjects removed;
            const TEditResult result = RunWithObjectRule(
                map, [&](TMap& bare) { return stroke.PaintTo(bare, event.X, event.Y); }, removed);
            benchmark::DoNotOptimize(result.TerrainCells.data());
        }
    }
    ReportPerEvent(state, events.size());
}
BENCHMARK(BM_Baseline_BrushStrokeBareMap)->Unit(benchmark::kMicrosecond);

// The Brush tool through the driver, from the press that opens its session to the
// release that makes the step; the time per event includes both.
void BM_BrushStrokeThroughDocument(benchmark::State& state)
{
    const std::vector<TCell> events = ZigZagEvents();
    TMapDocument document;
    document.Replace(MixedBenchMap(), "bench.map");
    QRect redrawn;
    QObject::connect(&document, &TMapDocument::CellsChanged,
                     [&](const TCellChanges& cells) { redrawn = cells.Bounds(); });
    int strokes = 0;
    TBrushTool brush({document, [] {}}, [&] { return StrokeChoice(strokes); });
    TToolDriver driver;
    driver.SetTool(&brush);
    for (auto _ : state) {
        driver.Press({events.front().X, events.front().Y}, Qt::LeftButton, Qt::LeftButton, {});
        for (const TCell& event : events)
            driver.Move({event.X, event.Y});
        driver.Release({events.back().X, events.back().Y}, Qt::LeftButton);
        ++strokes;
        benchmark::DoNotOptimize(redrawn);
    }
    ReportPerEvent(state, events.size());
}
BENCHMARK(BM_BrushStrokeThroughDocument)->Unit(benchmark::kMicrosecond);

} // namespace
