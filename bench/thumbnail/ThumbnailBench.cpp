/*
 * Times building a thumbnail, encoding it, saving it and running the map tool as a whole process,
 * with baselines for the building, the encoding and the process runs. The cell by cell baseline
 * takes its colours from a thumbnail of a specially made map, so it needs no copy of the palette.
 * The encoders and the save share one picture, while the process runs go through RunTool and count
 * any exit status but 0 as a failure. Output files go to the temporary folder and are removed
 * after the loop.
 */
#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BmpWriter.h"
#include "JpegWriter.h"
#include "BenchMaps.h"
#include "Map.h"
#include "Thumbnail.h"
#include "ToolProcess.h"

namespace {

// Baseline: the picture built cell by cell, three list searches per pixel.
QImage BuildCellByCell(const TMap& map, const QImage& palette)
{
    QImage picture(MapSize, MapSize, QImage::Format_Indexed8);
    // setPixel on an indexed image takes an index and refuses one outside the colour table, so the
    // table has to be in place before the loops.
    picture.setColorTable(palette.colorTable());
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            // Codes above 16 share column 16. Without the limit a cell of code 18 would read the
            // column that holds the start's colour.
            uint8_t colour = palette.pixelIndex(map.Cells[x][y] < 16 ? map.Cells[x][y] : 16, 0);
            // The order decides what shows where objects share a cell: a pill hides a start, and a
            // start hides a base. It has to agree with BuildThumbnail, as the two pictures are
            // compared.
            if (map.FindPill(x, y) >= 0)
                colour = palette.pixelIndex(17, 0);
            else if (map.FindStart(x, y) >= 0)
                colour = palette.pixelIndex(18, 0);
            else if (map.FindBase(x, y) >= 0)
                colour = palette.pixelIndex(19, 0);
            picture.setPixel(x, y, colour);
        }
    return picture;
}

// Row 0 holds the colour of terrain codes 0 to 16, then pill, start and base.
QImage PaletteRow()
{
    TMap map;
    for (int code = 0; code <= DeepSea; ++code)
        map.Cells[code][0] = static_cast<uint8_t>(code);
    map.Pills.SetCount(1);
    // Each object is alone in its cell, so no other can cover its colour. The columns 17, 18 and
    // 19 must stay those that BuildCellByCell reads.
    map.Pill(0) = TPillInfo{17, 0, 0, 0, 0};
    map.Starts.SetCount(1);
    map.Start(0) = TStartInfo{18, 0, 0};
    map.Bases.SetCount(1);
    map.Base(0) = TBaseInfo{19, 0, 0, 0, 0, 0};
    return BuildThumbnail(map);
}

// The argument is the number of objects of each kind; the terrain is the same for both, so the
// difference between 16 and 255 is the cost of the objects.
void BM_BuildThumbnail(benchmark::State& state)
{
    const TMap map = MixedBenchMap(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildThumbnail(map));
}
BENCHMARK(BM_BuildThumbnail)->Arg(16)->Arg(255)->Unit(benchmark::kMicrosecond);

void BM_BuildThumbnail_BaselineCellByCell(benchmark::State& state)
{
    const TMap map = MixedBenchMap(static_cast<int>(state.range(0)));
    const QImage palette = PaletteRow();
    // Compared once, before the timed loop. After SkipWithError the loop does not run, so a
    // baseline that draws something else gets no figure.
    if (BuildCellByCell(map, palette) != BuildThumbnail(map))
        state.SkipWithError("the baseline draws a different picture");
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCellByCell(map, palette));
}
BENCHMARK(BM_BuildThumbnail_BaselineCellByCell)->Arg(16)->Arg(255)->Unit(benchmark::kMicrosecond);

const QImage& BenchPicture()
{
    // Built by the first call and kept; later calls return the same picture.
    static const QImage picture = BuildThumbnail(MixedBenchMap(16));
    return picture;
}

void BM_EncodeBmp(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeBmp(BenchPicture()));
}
BENCHMARK(BM_EncodeBmp)->Unit(benchmark::kMicrosecond);

void BM_EncodeJpeg(benchmark::State& state)
{
    // The Qt writer baseline is given the same quality of 90; change both together or the figures
    // no longer compare.
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeJpeg(BenchPicture(), 90));
}
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMicrosecond);

// Baseline: Qt's own writers, into memory.
void BM_Encode_BaselineQtWriter(benchmark::State& state)
{
    const char* format = state.range(0) ? "JPEG" : "BMP";
    for (auto _ : state) {
        // A new array for each pass, so every pass pays for growing it from nothing. The buffer
        // only points to it, so the array is declared first and outlives it.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!BenchPicture().save(&buffer, format, 90))
            state.SkipWithError("Qt cannot write this format here");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(format);
}
BENCHMARK(BM_Encode_BaselineQtWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveThumbnail(benchmark::State& state)
{
    const TImageFormat format = state.range(0) ? TImageFormat::Jpeg : TImageFormat::Bmp;
    // All passes save to this one path, so the file already exists after the first.
    const std::string path = BenchFile(state.range(0) ? "save.jpg" : "save.bmp");
    for (auto _ : state)
        SaveThumbnail(BenchPicture(), path, format);
    state.SetLabel(state.range(0) ? "jpeg" : "bmp");
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveThumbnail)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int RunMapTool(std::vector<std::string> arguments)
{
    // RunTool expects the program first and starts it with posix_spawn, which does not search
    // PATH, so this has to be a path to the executable.
    arguments.insert(arguments.begin(), GRIDMOOR_MAP_EXE);
    return RunTool(std::move(arguments)).ExitStatus;
}

// One whole gridmoor-map process per iteration, start-up included.
void RunToolBenchmark(benchmark::State& state, const char* command, const char* output)
{
    const std::string path = BenchFile(output);
    for (auto _ : state)
        if (RunMapTool({command, BenchMapFile(), path}) != 0)
            state.SkipWithError("gridmoor-map failed");
    std::remove(path.c_str());
}

void BM_ThumbnailProcess(benchmark::State& state)
{
    // The two command lines differ only in the extension of the output, so that is all the tool
    // has to choose the format by.
    RunToolBenchmark(state, "thumbnail", state.range(0) ? "tool.jpg" : "tool.bmp");
    state.SetLabel(state.range(0) ? "thumbnail to jpeg" : "thumbnail to bmp");
}
// Wall-clock time, because the work is done in a child process and this one mostly waits.
BENCHMARK(BM_ThumbnailProcess)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Baseline: a process that only starts, prints its usage and ends.
void BM_ThumbnailProcess_BaselineStartOnly(benchmark::State& state)
{
    for (auto _ : state)
        if (RunMapTool({"--help"}) != 0)
            state.SkipWithError("gridmoor-map failed");
    state.SetLabel("--help");
}
BENCHMARK(BM_ThumbnailProcess_BaselineStartOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ThumbnailProcess_BaselineRender(benchmark::State& state)
{
    // The same map file as the thumbnail runs; only the command and the output name differ.
    RunToolBenchmark(state, "render", "tool.png");
    state.SetLabel("render to png");
}
BENCHMARK(BM_ThumbnailProcess_BaselineRender)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
