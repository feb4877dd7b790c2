// The balance report for 16 starts on a dense map, and one start's travel times over the
// whole map, beside one plain breadth-first search over the grid.
#include <vector>

#include <benchmark/benchmark.h>

#include "Balance.h"
#include "BenchMaps.h"

namespace {

// Mixed terrain over the whole editable area, 16 starts in the sea around it and 16 bases
// and pills spread over it, so every start crosses land to reach a base.
const TMap& DenseMap()
{
    static const TMap map = [] {
        TMap dense = MixedBenchMap(16);
        for (int i = 0; i < 16; ++i) {
            const int along = EditableMin + i % 4 * 70 + 10;
            const uint8_t edge = i < 8 ? 4 : 251;
            dense.Start(i) = i % 8 < 4 ? TStartInfo{uint8_t(along), edge, 0} : TStartInfo{edge, uint8_t(along), 0};
            dense.Base(i).X = uint8_t(60 + i % 4 * 40);
            dense.Base(i).Y = uint8_t(60 + i / 4 * 40);
        }
        return dense;
    }();
    return map;
}

// Every cell but Building reached from the map's middle, eight neighbours, no costs.
void BM_Baseline_BreadthFirstSearch(benchmark::State& state)
{
    const TMap& map = DenseMap();
    std::vector<int> queue(CellCount);
    std::vector<uint8_t> seen(CellCount);
    for (auto _ : state) {
        std::fill(seen.begin(), seen.end(), 0);
        size_t head = 0, tail = 0;
        queue[tail++] = CellOf(128, 128);
        seen[CellOf(128, 128)] = 1;
        while (head < tail) {
            const int cell = queue[head++];
            const int x = CellX(cell), y = CellY(cell);
            for (int nx = x - 1; nx <= x + 1; ++nx)
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    if (nx < 0 || nx >= MapSize || ny < 0 || ny >= MapSize)
                        continue;
                    const int next = CellOf(nx, ny);
                    if (!seen[next] && map.Cells[nx][ny] != Building) {
                        seen[next] = 1;
                        queue[tail++] = next;
                    }
                }
        }
        benchmark::DoNotOptimize(tail);
    }
}

void BM_BalanceReport(benchmark::State& state)
{
    const TMap& map = DenseMap();
    size_t findings = 0;
    for (auto _ : state) {
        const TBalanceReport report = BalanceReport(map);
        findings = report.Findings.size();
        benchmark::DoNotOptimize(report.Starts.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}

// What selecting a start in the window costs: its times to every cell and its route.
void BM_TravelFromStart(benchmark::State& state)
{
    const TMap& map = DenseMap();
    for (auto _ : state) {
        const TStartTravel travel = TravelFromStart(map, 0);
        benchmark::DoNotOptimize(travel.CellTimes.data());
    }
}

} // namespace

BENCHMARK(BM_Baseline_BreadthFirstSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TravelFromStart)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
