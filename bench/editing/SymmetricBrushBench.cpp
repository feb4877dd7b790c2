// The brush stroke under each symmetry mode; Off, the plain stroke, is the baseline of
// the same run. Goal: a four-copy stroke stays far under a frame per pointer event.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "Brush.h"
#include "BrushEvents.h"

namespace {

void BM_SymmetricBrushStroke(benchmark::State& state)
{
    const auto mode = static_cast<TSymmetryMode>(state.range(0));
    const std::vector<TCell> events = ZigZagEvents();
    TMap map;
    for (auto _ : state) {
        std::memset(map.Cells, DeepSea, sizeof map.Cells);
        TBrushStroke stroke(TPaintChoice::Road, {mode, {}});
        for (const TCell& event : events) {
            const TEditResult result = stroke.PaintTo(map, event.X, event.Y);
            benchmark::DoNotOptimize(result.TerrainCells.data());
        }
    }
    ReportPerEvent(state, events.size());
    state.SetLabel(mode == TSymmetryMode::Off ? "baseline: plain stroke" : std::string(SymmetryModeName(mode)));
}
BENCHMARK(BM_SymmetricBrushStroke)
    ->Arg(static_cast<int>(TSymmetryMode::Off))
    ->Arg(static_cast<int>(TSymmetryMode::HalfTurn))
    ->Arg(static_cast<int>(TSymmetryMode::MirrorBothWays))
    ->Arg(static_cast<int>(TSymmetryMode::QuarterTurns))
    ->Unit(benchmark::kMicrosecond);

} // namespace
