#include <QBuffer>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchMaps.h"
#include "CompactRender.h"
#include "Map.h"
#include "MapRender.h"
#include "PngWriter.h"
#include "ToolProcess.h"

namespace {

const TMap& SharedMap()
{
    static const TMap map = MixedBenchMap();
    return map;
}

const TMapPictures& SharedPictures()
{
    static const TMapPictures pictures = LoadMapPictures();
    return pictures;
}

TGridGeometry GeometryOf(const benchmark::State& state) { return state.range(0) ? GridLinesOn : GridLinesOff; }

template <class TWork>
double SecondsFor(TWork work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The render command's encoder on the 4096 x 4096 render, each run paired
// with a copy of 64 MiB, the baseline: "vs_memcpy" is the ratio of the two.
void BM_EncodePng(benchmark::State& state)
{
    const QImage picture = RenderMapCompact(SharedMap(), SharedPictures(), GridLinesOff);
    const std::vector<char> from(64 << 20, 1);
    std::vector<char> to(from.size());
    double encodeSeconds = 0;
    double copySeconds = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const double seconds = SecondsFor([&] { bytes = EncodePng(picture).size(); });
        copySeconds += SecondsFor([&] {
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::DoNotOptimize(to.data());
        });
        encodeSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["memcpy_ms"] = 1000 * copySeconds / state.iterations();
    state.counters["vs_memcpy"] = encodeSeconds / copySeconds;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)->UseManualTime()->Unit(benchmark::kMillisecond);

// Baseline: what the command wrote before, Qt's full-colour PNG of the
// 32-bit render at its default level.
void BM_EncodePng_BaselineFullColour(benchmark::State& state)
{
    const QImage picture = RenderMap(SharedMap(), SharedPictures(), GridLinesOff);
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(picture);
        bytes = encoded.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng_BaselineFullColour)->Unit(benchmark::kMillisecond);

// Argument: 0 grid lines off, 1 on. Baseline: the 32-bit picture RenderMap draws.
void BM_RenderMapCompact(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMapCompact(SharedMap(), SharedPictures(), GeometryOf(state)).constBits());
}
BENCHMARK(BM_RenderMapCompact)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RenderMapCompact_Baseline32Bit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMap(SharedMap(), SharedPictures(), GeometryOf(state)).constBits());
}
BENCHMARK(BM_RenderMapCompact_Baseline32Bit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One whole gridmoor-map process per iteration; "peak_MiB" is the largest
// ru_maxrss of those processes. Goal: under 80 MiB.
void RunToolProcess(benchmark::State& state, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), GRIDMOOR_MAP_EXE);
    long peakKiB = 0;
    for (auto _ : state) {
        const TToolRun run = RunTool(arguments);
        if (run.ExitStatus != 0)
            state.SkipWithError("gridmoor-map failed");
        peakKiB = std::max(peakKiB, run.PeakKiB);
    }
    state.counters["peak_MiB"] = peakKiB / 1024.0;
}

// Arguments: 0 PNG, 1 BMP; 0 grid lines off, 1 on.
void BM_RenderProcess(benchmark::State& state)
{
    const bool bmp = state.range(0) != 0;
    const std::string out = BenchFile(bmp ? "render.bmp" : "render.png");
    std::vector<std::string> arguments = {"render", BenchMapFile(), out};
    if (state.range(1))
        arguments.push_back("--grid");
    RunToolProcess(state, arguments);
    std::remove(out.c_str());
}
BENCHMARK(BM_RenderProcess)
    ->ArgNames({"bmp", "grid"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Baseline: a process that only starts, prints its usage and ends.
void BM_RenderProcess_BaselineStartOnly(benchmark::State& state) { RunToolProcess(state, {"--help"}); }
BENCHMARK(BM_RenderProcess_BaselineStartOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
