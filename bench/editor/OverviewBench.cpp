// The overview after an edit: the picture built again and painted, and after a brush
// event's change, its 3 x 3 block drawn again and that part painted. Beside them, the
// thumbnail builder alone and a paint that builds nothing (a scroll), from the same run.
// Goal: far under a millisecond.
#include <QImage>

#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "CellChanges.h"
#include "Map.h"
#include "Overview.h"
#include "Thumbnail.h"

namespace {

// range(0) is the widget's side: 128 shrinks the map smoothly to half, 256 shows it at one
// pixel per cell, 600 at two.
struct TOverviewTarget {
    explicit TOverviewTarget(int side) : Overview(Map), Target(side, side, QImage::Format_RGB32)
    {
        Overview.resize(side, side);
        Overview.SetVisibleCells({40, 30, 120, 70});
        Overview.SetSelection({50, 40, 60, 45});
        Overview.render(&Target);
    }
    TMap Map = MixedBenchMap();
    TOverview Overview;
    QImage Target;
};

void BM_OverviewRebuild(benchmark::State& state)
{
    TOverviewTarget target(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        target.Overview.MapChanged();
        target.Overview.render(&target.Target);
        benchmark::DoNotOptimize(target.Target.bits());
    }
    state.counters["builds"] = target.Overview.Builds();
}
BENCHMARK(BM_OverviewRebuild)->Arg(128)->Arg(256)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_OverviewBlockChange(benchmark::State& state)
{
    TOverviewTarget target(static_cast<int>(state.range(0)));
    const TCellChanges changes({CellAt(100, 100)}, {}, false);
    const QRegion block(target.Overview.CellPixels({99, 99, 3, 3}));
    const int builds = target.Overview.Builds();
    for (auto _ : state) {
        target.Overview.CellsChanged(changes);
        target.Overview.render(&target.Target, block.boundingRect().topLeft(), block);
        benchmark::DoNotOptimize(target.Target.bits());
    }
    state.counters["partial_builds"] = target.Overview.Builds() - builds;
}
BENCHMARK(BM_OverviewBlockChange)->Arg(256)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_Overview_BaselinePaintOnly(benchmark::State& state)
{
    TOverviewTarget target(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        target.Overview.render(&target.Target);
        benchmark::DoNotOptimize(target.Target.bits());
    }
}
BENCHMARK(BM_Overview_BaselinePaintOnly)->Arg(128)->Arg(256)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_Overview_BaselineBuildThumbnail(benchmark::State& state)
{
    const TMap map = MixedBenchMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildThumbnail(map));
}
BENCHMARK(BM_Overview_BaselineBuildThumbnail)->Unit(benchmark::kMicrosecond);

} // namespace
