#include <QByteArray>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "BenchMaps.h"
#include "CompactRender.h"
#include "Map.h"
#include "PngWriter.h"
#include "RenderFile.h"
#include "ReplaceFile.h"
#include "ToolProcess.h"

// Each export beside the least the same work can cost, measured in the same
// iteration: "vs_floor" is the ratio of the two.
namespace {

// The level EncodePng deflates at.
constexpr int PngLevel = 4;

const TMapPictures& SharedPictures()
{
    static const TMapPictures pictures = LoadMapPictures();
    return pictures;
}

// Argument 0: a map of mixed terrain and objects; 1: the empty map, all deep sea.
TMap MapOf(const benchmark::State& state) { return state.range(0) ? TMap() : MixedBenchMap(); }

template <class TWork>
double SecondsFor(TWork work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The rows of an indexed picture as a palette PNG's image data holds them:
// each row after a filter byte of 0, none.
QByteArray FilteredRows(const QImage& picture)
{
    QByteArray rows;
    rows.reserve(qsizetype(picture.height()) * (picture.width() + 1));
    for (int y = 0; y < picture.height(); ++y) {
        rows.append('\0');
        rows.append(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width());
    }
    return rows;
}

// The zlib stream of the PNG's image data chunks, put together.
QByteArray ImageData(const std::vector<uint8_t>& png)
{
    QByteArray data;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (std::equal(png.begin() + at + 4, png.begin() + at + 8, "IDAT"))
            data.append(reinterpret_cast<const char*>(png.data() + at + 8), length);
        at += 12 + length;
    }
    return data;
}

std::vector<uint8_t> ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return bytes;
}

// The render command's work from the map to the PNG file, against deflating
// the same rows at the same level and writing them through the same file
// writer. "same_stream" is 1 when that deflate gives the file's image data
// byte for byte; "encode_vs_deflate" compares the two without the file.
void BM_ExportPng(benchmark::State& state)
{
    const TMap map = MapOf(state);
    const std::string out = BenchFile("export.png");
    const std::string floorOut = BenchFile("floor.png");
    const QImage picture = RenderMapCompact(map, SharedPictures(), GridLinesOff);
    const QByteArray rows = FilteredRows(picture);
    // qCompress puts the length in front of the zlib stream.
    const QByteArray stream = qCompress(rows, PngLevel).mid(4);
    state.counters["same_stream"] = ImageData(EncodePng(picture)) == stream ? 1 : 0;

    double exportSeconds = 0, floorSeconds = 0, encodeSeconds = 0, deflateSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsFor([&] {
            ExportRender(map, SharedPictures(), GridLinesOff, out, TRenderFormat::Png);
        });
        exportSeconds += seconds;
        floorSeconds += SecondsFor([&] {
            const QByteArray compressed = qCompress(rows, PngLevel);
            ReplaceFile(floorOut, std::vector<uint8_t>(compressed.begin() + 4, compressed.end()));
        });
        encodeSeconds += SecondsFor([&] { benchmark::DoNotOptimize(EncodePng(picture).size()); });
        deflateSeconds += SecondsFor([&] { benchmark::DoNotOptimize(qCompress(rows, PngLevel).size()); });
        state.SetIterationTime(seconds);
    }
    state.counters["floor_ms"] = 1000 * floorSeconds / state.iterations();
    state.counters["vs_floor"] = exportSeconds / floorSeconds;
    state.counters["encode_vs_deflate"] = encodeSeconds / deflateSeconds;
    std::remove(out.c_str());
    std::remove(floorOut.c_str());
}
BENCHMARK(BM_ExportPng)->ArgName("empty")->Arg(0)->Arg(1)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

// The render command's work from the map to the BMP file, against copying
// that file: reading it and writing it through the same file writer.
// "vs_plain_copy" compares with a copy that does not wait for the disk.
void BM_ExportBmp(benchmark::State& state)
{
    const TMap map = MapOf(state);
    const std::string out = BenchFile("export.bmp");
    const std::string copyOut = BenchFile("copy.bmp");
    ExportRender(map, SharedPictures(), GridLinesOff, out, TRenderFormat::Bmp);

    double exportSeconds = 0, copySeconds = 0, plainCopySeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsFor([&] {
            ExportRender(map, SharedPictures(), GridLinesOff, out, TRenderFormat::Bmp);
        });
        exportSeconds += seconds;
        copySeconds += SecondsFor([&] { ReplaceFile(copyOut, ReadFile(out)); });
        plainCopySeconds += SecondsFor([&] {
            std::ofstream(copyOut, std::ios::binary | std::ios::trunc) << std::ifstream(out, std::ios::binary).rdbuf();
        });
        state.SetIterationTime(seconds);
    }
    state.counters["copy_ms"] = 1000 * copySeconds / state.iterations();
    state.counters["vs_floor"] = exportSeconds / copySeconds;
    state.counters["plain_copy_ms"] = 1000 * plainCopySeconds / state.iterations();
    state.counters["vs_plain_copy"] = exportSeconds / plainCopySeconds;
    std::remove(out.c_str());
    std::remove(copyOut.c_str());
}
BENCHMARK(BM_ExportBmp)->ArgName("empty")->Arg(0)->Arg(1)->UseManualTime()->MinTime(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
