// The brush, the fill and the block move, each beside a baseline from the same run.
// Goals: the whole editable sea filled in under 5 ms, its preview likewise; a brush event far under a frame.
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "Brush.h"
#include "BrushEvents.h"
#include "Fill.h"
#include "MoveBlock.h"
#include "TerrainPaint.h"

namespace {

// An empty map: all 236 x 236 editable cells are one sea. Beside BM_SelectAllPaintGrass,
// which changes and reports the same cells as a rectangle.
void BM_FillWholeSea(benchmark::State& state)
{
    TMap map;
    for (auto _ : state) {
        std::memset(map.Cells, DeepSea, sizeof map.Cells);
        const TEditResult result = FillRegion(map, 128, 128, TPaintChoice::Grass);
        benchmark::DoNotOptimize(result.TerrainCells.data());
    }
}
BENCHMARK(BM_FillWholeSea)->Unit(benchmark::kMicrosecond);

// The region alone, as the fill's preview finds it each time the pointer enters a cell.
void BM_FillPreviewWholeSea(benchmark::State& state)
{
    const TMap map;
    for (auto _ : state) {
        const std::vector<TCell> region = FillRegionCells(map, 128, 128, TPaintChoice::Grass);
        benchmark::DoNotOptimize(region.data());
    }
}
BENCHMARK(BM_FillPreviewWholeSea)->Unit(benchmark::kMicrosecond);

void BM_BrushStrokeAcrossMap(benchmark::State& state)
{
    const std::vector<TCell> events = ZigZagEvents();
    TMap map;
    for (auto _ : state) {
        std::memset(map.Cells, DeepSea, sizeof map.Cells);
        TBrushStroke stroke(TPaintChoice::Road);
        for (const TCell& event : events) {
            const TEditResult result = stroke.PaintTo(map, event.X, event.Y);
            benchmark::DoNotOptimize(result.TerrainCells.data());
        }
    }
    ReportPerEvent(state, events.size());
}
BENCHMARK(BM_BrushStrokeAcrossMap)->Unit(benchmark::kMicrosecond);

// Baseline: the same cells, each painted as a one-cell selection by the Draw tool's command.
void BM_BrushStroke_BaselinePaintEachCell(benchmark::State& state)
{
    const std::vector<TCell> events = ZigZagEvents();
    TMap painted;
    TBrushStroke stroke(TPaintChoice::Road);
    std::vector<std::vector<TCell>> cellsPerEvent;
    for (const TCell& event : events)
        cellsPerEvent.push_back(stroke.PaintTo(painted, event.X, event.Y).TerrainCells);
    TMap map;
    for (auto _ : state) {
        std::memset(map.Cells, DeepSea, sizeof map.Cells);
        for (const std::vector<TCell>& cells : cellsPerEvent)
            for (const TCell& cell : cells) {
                const TEditResult result = PaintSelection(map, {cell.X, cell.Y, cell.X, cell.Y}, TPaintChoice::Road);
                benchmark::DoNotOptimize(result.TerrainCells.data());
            }
    }
    ReportPerEvent(state, events.size());
}
BENCHMARK(BM_BrushStroke_BaselinePaintEachCell)->Unit(benchmark::kMicrosecond);

constexpr TGridRect LargeBlock{EditableMin, EditableMin, 200, 200};

// A 191 x 191 block of mixed terrain with its objects, moved 30 across and 20 down.
void BM_MoveLargeBlock(benchmark::State& state)
{
    const auto original = std::make_unique<TMap>(MixedBenchMap());
    auto map = std::make_unique<TMap>();
    for (auto _ : state) {
        *map = *original;
        const TEditResult result = MoveBlock(*map, LargeBlock, 30, 20);
        benchmark::DoNotOptimize(result.TerrainCells.data());
    }
}
BENCHMARK(BM_MoveLargeBlock)->Unit(benchmark::kMicrosecond);

// Baseline: the same map copy and the block's columns moved in memory, the least a move does.
void BM_MoveLargeBlock_BaselineMoveColumns(benchmark::State& state)
{
    const auto original = std::make_unique<TMap>(MixedBenchMap());
    auto map = std::make_unique<TMap>();
    for (auto _ : state) {
        *map = *original;
        for (int x = LargeBlock.Right; x >= LargeBlock.Left; --x)
            std::memmove(&map->Cells[x + 30][LargeBlock.Top + 20], &map->Cells[x][LargeBlock.Top],
                         LargeBlock.Height());
        benchmark::DoNotOptimize(map->Cells);
    }
}
BENCHMARK(BM_MoveLargeBlock_BaselineMoveColumns)->Unit(benchmark::kMicrosecond);

} // namespace
