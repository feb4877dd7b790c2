// Load, save and the tile picker on a dense map, each beside a baseline that
// touches the same bytes without doing the work.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Map.h"

namespace {

// Every editable cell land: stretches of one to six cells of a pseudo-random code.
TMap DenseMap()
{
    TMap map;
    uint32_t seed = 2024;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 16; };
    for (int y = EditableMin; y <= EditableMax; ++y) {
        int x = EditableMin;
        while (x <= EditableMax) {
            const uint8_t code = static_cast<uint8_t>(next() % 16);
            for (int n = 1 + next() % 6; n > 0 && x <= EditableMax; --n)
                map.Cells[x++][y] = code;
        }
    }
    map.Pills.SetCount(16);
    map.Bases.SetCount(16);
    map.Starts.SetCount(16);
    return map;
}

const TMap& Dense()
{
    static const TMap map = DenseMap();
    return map;
}

const std::vector<uint8_t>& DenseFile()
{
    static const std::vector<uint8_t> bytes = TMap(Dense()).SaveToBuffer();
    return bytes;
}

void BM_Baseline_CopyFileBytes(benchmark::State& state)
{
    const std::vector<uint8_t>& file = DenseFile();
    std::vector<uint8_t> copy(file.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), file.data(), file.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

// Loading fills the whole grid, whatever the file holds.
void BM_Baseline_CopyGrid(benchmark::State& state)
{
    const TMap& source = Dense();
    std::vector<uint8_t> grid(sizeof source.Cells);
    benchmark::DoNotOptimize(grid.data());
    for (auto _ : state) {
        std::memcpy(grid.data(), source.Cells, grid.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * grid.size());
}

void BM_Load(benchmark::State& state)
{
    const std::vector<uint8_t>& file = DenseFile();
    TMap map;
    for (auto _ : state) {
        map.LoadFromBuffer(file.data(), file.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

// The writer reads the grid row by row, across the columns.
void BM_Baseline_ReadEveryCell(benchmark::State& state)
{
    const TMap& map = Dense();
    for (auto _ : state) {
        unsigned sum = 0;
        for (int y = 0; y < MapSize; ++y)
            for (int x = 0; x < MapSize; ++x)
                sum += map.Cells[x][y];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * MapSize * MapSize);
}

void BM_Save(benchmark::State& state)
{
    TMap map = Dense();
    for (auto _ : state)
        benchmark::DoNotOptimize(map.SaveToBuffer());
    state.SetItemsProcessed(state.iterations() * MapSize * MapSize);
}

// A file in a folder of its own, removed when the benchmark ends.
class TScratchFile {
public:
    TScratchFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridmoor-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            Folder = pattern;
    }
    ~TScratchFile() { std::filesystem::remove_all(Folder); }
    std::string Path() const { return (Folder / "dense.map").string(); }

private:
    std::filesystem::path Folder;
};

// Through the file system: opening and reading, then the parse.
void BM_LoadFromFile(benchmark::State& state)
{
    const TScratchFile file;
    TMap(Dense()).SaveToFile(file.Path());
    TMap map;
    for (auto _ : state) {
        map.LoadFromFile(file.Path());
        benchmark::ClobberMemory();
    }
}

// Replacing a file: the encoding, the write, the sync to disk and the rename.
void BM_SaveToFile(benchmark::State& state)
{
    const TScratchFile file;
    TMap map = Dense();
    for (auto _ : state)
        map.SaveToFile(file.Path());
}

void BM_TileIndexEveryCell(benchmark::State& state)
{
    const TMap& map = Dense();
    for (auto _ : state) {
        unsigned sum = 0;
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y)
                sum += map.TileIndex(x, y);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * MapSize * MapSize);
}

} // namespace

BENCHMARK(BM_Baseline_CopyFileBytes);
BENCHMARK(BM_Baseline_CopyGrid);
BENCHMARK(BM_Load);
BENCHMARK(BM_Baseline_ReadEveryCell);
BENCHMARK(BM_Save);
BENCHMARK(BM_LoadFromFile);
BENCHMARK(BM_SaveToFile)->UseRealTime();
BENCHMARK(BM_TileIndexEveryCell);

BENCHMARK_MAIN();
