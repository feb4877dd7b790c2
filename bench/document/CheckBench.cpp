// The map check on a map with 255 objects of each kind (and with 16) beside copying that map, and
// gridmoor-map check over a folder of 1,000 map files beside loading the same files.
#include <cstdlib>
#include <filesystem>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "CheckCommand.h"
#include "Commands.h"
#include "MapCheck.h"

namespace fs = std::filesystem;

namespace {

constexpr int FolderMaps = 1000;

// count (255 or 16) objects of each kind on the mixed map; most of them stand on terrain
// that does not carry them, so most give a finding.
const TMap& MapWithObjects(int count)
{
    static const TMap crowded = MixedBenchMap(255), usual = MixedBenchMap(16);
    return count == 255 ? crowded : usual;
}

void BM_Baseline_CopyMap(benchmark::State& state)
{
    const TMap& source = MapWithObjects(255);
    for (auto _ : state) {
        TMap copy = source;
        benchmark::DoNotOptimize(copy);
    }
}

void BM_CheckMap(benchmark::State& state)
{
    const TMap& map = MapWithObjects(static_cast<int>(state.range(0)));
    size_t findings = 0;
    for (auto _ : state) {
        const std::vector<TFinding> result = CheckMap(map);
        findings = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}

// Takes every character, as a terminal would, so the command still formats its output.
class TDiscardBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// 1,000 map files in a temporary folder, removed when the program ends: the mixed map,
// all its editable cells land, with 0 to 39 objects of each kind.
class TMapFolder {
public:
    TMapFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "gridmoor-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        Dir = pattern;
        std::vector<TMap> variants;
        for (int objects = 0; objects < 40; ++objects)
            variants.push_back(MixedBenchMap(objects));
        for (int i = 0; i < FolderMaps; ++i) {
            Files.push_back((Dir / ("map" + std::to_string(i) + ".map")).string());
            variants[i % variants.size()].SaveToFile(Files.back());
        }
    }
    ~TMapFolder() { fs::remove_all(Dir); }

    fs::path Dir;
    std::vector<std::string> Files;
};

const TMapFolder& Folder()
{
    static const TMapFolder folder;
    return folder;
}

void BM_Baseline_LoadFolder(benchmark::State& state)
{
    const TMapFolder& folder = Folder();
    TMap map;
    for (auto _ : state)
        for (const std::string& file : folder.Files) {
            map.LoadFromFile(file);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * FolderMaps);
}

// The command's own code, from its arguments to its output; state.range(0) is --json.
void BM_CheckCommandFolder(benchmark::State& state)
{
    const TMapFolder& folder = Folder();
    TCommandArgs args{"check"};
    args.insert(args.end(), folder.Files.begin(), folder.Files.end());
    if (state.range(0))
        args.push_back("--json");
    TDiscardBuffer discard;
    std::ostream out(&discard), err(&discard);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunGridmoorMap(args, out, err));
    state.SetItemsProcessed(state.iterations() * FolderMaps);
}

} // namespace

BENCHMARK(BM_Baseline_CopyMap);
BENCHMARK(BM_CheckMap)->Arg(255)->Arg(16)->ArgName("objects");
BENCHMARK(BM_Baseline_LoadFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckCommandFolder)->Arg(0)->Arg(1)->ArgName("json")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
