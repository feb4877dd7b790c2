#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "ToolProcess.h"

namespace {

double SecondsToSettle(const char* mode, const std::string& map)
{
    const auto start = std::chrono::steady_clock::now();
    if (RunTool({GRIDMOOR_STARTUP_PROBE, mode, map}).ExitStatus != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A whole editor process from start to its settled window with a map,
// each run paired with a plain Qt window of the same size that loads and
// paints the same map: "vs_minimal" is the ratio of the two.
void BM_StartToSettledWindow(benchmark::State& state)
{
    const std::string map = RealOrBenchMapFile();
    double formSeconds = 0, minimalSeconds = 0;
    for (auto _ : state) {
        const double form = SecondsToSettle("form", map);
        const double minimal = SecondsToSettle("minimal", map);
        if (form < 0 || minimal < 0) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
        formSeconds += form;
        minimalSeconds += minimal;
        state.SetIterationTime(form);
    }
    state.counters["minimal_ms"] = 1000 * minimalSeconds / state.iterations();
    state.counters["vs_minimal"] = formSeconds / minimalSeconds;
}
BENCHMARK(BM_StartToSettledWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
