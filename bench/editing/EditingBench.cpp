// The editing commands on the whole map, each beside a plain memory operation of the same
// size measured in the same run. Goals: a whole-map copy and paste under 10 ms each.
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Clipboard.h"
#include "FlipRotate.h"
#include "TerrainPaint.h"

namespace {

// Both corners are inclusive, hence the minus one: the last column and the last row belong to the
// rectangle.
constexpr TGridRect WholeMap{0, 0, MapSize - 1, MapSize - 1};
// The same bounds serve both directions. BM_MemcpySquareBaseline relies on this when it uses the
// width as the column height too.
constexpr TGridRect LargestSquare{EditableMin, EditableMin, EditableMax, EditableMax};

std::unique_ptr<TMap> MixedMap()
{
    auto map = std::make_unique<TMap>();
    // Values run from 0 to 16, and a step along x adds 7 and along y adds 3 modulo 17, so
    // neighbouring cells always differ. Cell (2, 5) gets (14 + 15) % 17 = 12.
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            map->Cells[x][y] = static_cast<uint8_t>((x * 7 + y * 3) % 17);
    return map;
}

void BM_MemsetBaseline(benchmark::State& state)
{
    TMap map;
    for (auto _ : state) {
        std::memset(map.Cells, DeepSea, sizeof map.Cells);
        // Cells is indexed x first, so a column is contiguous and one memset covers its editable
        // part. Both bounds are inclusive, hence the plus one.
        for (int x = EditableMin; x <= EditableMax; ++x)
            std::memset(&map.Cells[x][EditableMin], Grass, EditableMax - EditableMin + 1);
        benchmark::DoNotOptimize(map.Cells);
    }
}
BENCHMARK(BM_MemsetBaseline)->Unit(benchmark::kMicrosecond);

// Select All, then a Grass stroke over a sea map: every editable cell changes and is reported.
void BM_SelectAllPaintGrass(benchmark::State& state)
{
    TMap map;
    for (auto _ : state) {
        // The reset is timed, as in BM_MemsetBaseline. Without it, later passes would find the
        // grass already there.
        std::memset(map.Cells, DeepSea, sizeof map.Cells);
        // A local copy handed to DoNotOptimize keeps the compiler from specialising the call for a
        // constant rectangle.
        TGridRect selection = WholeMap;
        benchmark::DoNotOptimize(selection);
        const TEditResult result = PaintSelection(map, selection, TPaintChoice::Grass);
        benchmark::DoNotOptimize(result.TerrainCells.data());
    }
}
BENCHMARK(BM_SelectAllPaintGrass)->Unit(benchmark::kMicrosecond);

void BM_StringCopyBaseline(benchmark::State& state)
{
    const auto map = MixedMap();
    const std::string text = CopySelection(*map, WholeMap, false).Text;
    for (auto _ : state) {
        // A new string each pass, so its allocation counts as well as the copying.
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_StringCopyBaseline)->Unit(benchmark::kMicrosecond);

void BM_CopyWholeMap(benchmark::State& state)
{
    const auto map = MixedMap();
    size_t bytes = 0;
    for (auto _ : state) {
        const TCopyResult copied = CopySelection(*map, WholeMap, false);
        bytes = copied.Text.size();
        benchmark::DoNotOptimize(copied.Text.data());
    }
    // The map stays the same, so the last pass's text size stands for every pass.
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_CopyWholeMap)->Unit(benchmark::kMicrosecond);

// Every cell of the sea map changes, so every cell is written and reported.
void BM_PasteWholeMap(benchmark::State& state)
{
    const std::string text = CopySelection(*MixedMap(), WholeMap, false).Text;
    TMap map;
    for (auto _ : state) {
        // Back to sea, or from the second pass on the paste would meet its own result.
        std::memset(map.Cells, DeepSea, sizeof map.Cells);
        const TEditResult result = PasteText(map, {0, 0, 0, 0}, text);
        benchmark::DoNotOptimize(result.TerrainCells.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_PasteWholeMap)->Unit(benchmark::kMicrosecond);

void BM_MemcpySquareBaseline(benchmark::State& state)
{
    const auto map = MixedMap();
    const int side = LargestSquare.Width();
    std::string aside(static_cast<size_t>(side) * side, '\0');
    for (auto _ : state) {
        // Column x goes to offset x * side: with a side of 236, column 2 starts at byte 472.
        for (int x = 0; x < side; ++x)
            std::memcpy(&aside[x * side], &map->Cells[LargestSquare.Left + x][LargestSquare.Top], side);
        benchmark::DoNotOptimize(aside.data());
    }
}
BENCHMARK(BM_MemcpySquareBaseline)->Unit(benchmark::kMicrosecond);

void BM_RotateLargestSquare(benchmark::State& state)
{
    const auto map = MixedMap();
    for (auto _ : state) {
        // The map is not reset, so each pass turns what the previous one left.
        const TEditResult result = RotateSelection(*map, LargestSquare, true);
        benchmark::DoNotOptimize(result.TerrainCells.data());
    }
}
BENCHMARK(BM_RotateLargestSquare)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
