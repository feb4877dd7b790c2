// The symmetry measure over one map, beside the plain comparison of one mode
// about one centre that it repeats for every centre tried.
#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "Symmetry.h"

namespace {

// The mixed map with every cell copied onto its images under mode about the grid's
// middle: the search then meets high counts everywhere near it, its worst case.
TMap SymmetricMap(TSymmetryMode mode)
{
    TMap map = MixedBenchMap();
    const TSymmetryCentre middle;
    for (int x = EditableMin; x <= EditableMax; ++x)
        for (int y = EditableMin; y <= EditableMax; ++y)
            for (const TSymmetryImage image : ImagesOf(mode, middle)) {
                const TMapCell partner = ImageOf(image, middle, {x, y});
                map.Cells[partner.X][partner.Y] = map.Cells[x][y];
            }
    return map;
}

const TMap& BenchMap(int which)
{
    static const TMap maps[] = {MixedBenchMap(), SymmetricMap(TSymmetryMode::HalfTurn),
                                SymmetricMap(TSymmetryMode::QuarterTurns)};
    return maps[which];
}

void Label(benchmark::State& state)
{
    static const char* const names[] = {"mixed", "half-turn symmetric", "quarter-turn symmetric"};
    state.SetLabel(names[state.range(0)]);
}

void BM_Baseline_ScoreOneModeOneCentre(benchmark::State& state)
{
    const TMap& map = BenchMap(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreSymmetry(map, TSymmetryMode::HalfTurn, {}));
    Label(state);
}
BENCHMARK(BM_Baseline_ScoreOneModeOneCentre)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_MeasureEveryModeAndCentre(benchmark::State& state)
{
    const TMap& map = BenchMap(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureSymmetry(map));
    Label(state);
}
BENCHMARK(BM_MeasureEveryModeAndCentre)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FindAsymmetry(benchmark::State& state)
{
    const TMap& map = BenchMap(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindAsymmetry(map, TSymmetryMode::MirrorBothWays, {}));
    Label(state);
}
BENCHMARK(BM_FindAsymmetry)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
