#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchMaps.h"
#include "BuiltInPicture.h"
#include "Map.h"
#include "MapRender.h"
#include "ObjectLookup.h"

namespace {

constexpr int CellCount = MapSize * MapSize;

const TMap& SharedMap()
{
    static const TMap map = MixedBenchMap();
    return map;
}

const TMapPictures& SharedPictures()
{
    static const TMapPictures pictures = [] {
        std::printf("pictures: %s\n", !BuiltInPicture("tiles").isNull()
                                          ? "built in"
                                          : "not built in yet, drawn from black stand-ins");
        return LoadMapPictures();
    }();
    return pictures;
}

TGridGeometry GeometryOf(const benchmark::State& state) { return state.range(0) ? GridLinesOn : GridLinesOff; }

QImage MapImage(const TGridGeometry& geometry)
{
    const int size = MapSize * geometry.Pitch();
    return QImage(size, size, QImage::Format_RGB32);
}

// Only the terrain tiles, worked out beforehand and copied one per cell:
// what drawing the map costs with no lookups and no further layers.
void BM_TileCopyBaseline(benchmark::State& state)
{
    const TGridGeometry geometry = GeometryOf(state);
    const TTileSheet& sheet = SharedPictures().Sheet(geometry.CellSize, false);
    std::vector<QRect> tiles;
    for (int y = 0; y < MapSize; ++y)
        for (int x = 0; x < MapSize; ++x)
            tiles.push_back(sheet.TileRect(SharedMap().TileIndex(x, y)));
    QImage image = MapImage(geometry);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int y = 0; y < MapSize; ++y)
            for (int x = 0; x < MapSize; ++x)
                painter.drawImage(QRect(x * geometry.Pitch(), y * geometry.Pitch(), geometry.CellSize, geometry.CellSize),
                                  sheet.Image, tiles[y * MapSize + x]);
    }
    benchmark::DoNotOptimize(image.constBits());
    state.SetItemsProcessed(state.iterations() * CellCount);
}

void BM_PaintWholeMap(benchmark::State& state)
{
    const TGridGeometry geometry = GeometryOf(state);
    QImage image = MapImage(geometry);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintMapArea(painter, SharedMap(), SharedPictures(), geometry, image.rect(), QRect());
    }
    benchmark::DoNotOptimize(image.constBits());
    state.SetItemsProcessed(state.iterations() * CellCount);
}

void BM_RenderMap(benchmark::State& state)
{
    const TGridGeometry geometry = GeometryOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMap(SharedMap(), SharedPictures(), geometry).constBits());
    state.SetItemsProcessed(state.iterations() * CellCount);
}

// What the view repaints when everything is exposed: a 1920 x 1080 viewport
// scrolled to the middle of the map, or the whole map where it is smaller.
void BM_PaintViewport(benchmark::State& state)
{
    const TGridGeometry geometry = GridGeometryFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    const int pitch = geometry.Pitch();
    const QSize map(MapSize * pitch, MapSize * pitch);
    const QSize viewport = QSize(1920, 1080).boundedTo(map);
    const QRect area(QPoint((map.width() - viewport.width()) / 2, (map.height() - viewport.height()) / 2), viewport);
    QImage image(viewport, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        PaintMapArea(painter, SharedMap(), SharedPictures(), geometry, area, QRect());
    }
    benchmark::DoNotOptimize(image.constBits());
    const int columns = area.right() / pitch - area.left() / pitch + 1;
    const int rows = area.bottom() / pitch - area.top() / pitch + 1;
    state.counters["cells"] = columns * rows;
}

double SecondsToPaint(const TMap& map, const TGridGeometry& geometry, QImage& image)
{
    const auto start = std::chrono::steady_clock::now();
    {
        QPainter painter(&image);
        PaintMapArea(painter, map, SharedPictures(), geometry, image.rect(), QRect());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole map at 25 % (1024 x 1024) with state.range(0) objects of each
// kind, timed in pairs with the same terrain without objects, the baseline:
// "vs_no_objects" is the ratio of the two. Each map is painted once untimed
// first, as a view repaints a map whose lists have not changed since.
void BM_PaintQuarterWithObjects(benchmark::State& state)
{
    const TGridGeometry geometry = GridGeometryFor(25, false);
    const TMap withObjects = MixedBenchMap(static_cast<int>(state.range(0)));
    const TMap withoutObjects = MixedBenchMap(0);
    QImage image = MapImage(geometry);
    double withSeconds = 0;
    double withoutSeconds = 0;
    for (auto _ : state) {
        SecondsToPaint(withObjects, geometry, image);
        const double seconds = SecondsToPaint(withObjects, geometry, image);
        SecondsToPaint(withoutObjects, geometry, image);
        withoutSeconds += SecondsToPaint(withoutObjects, geometry, image);
        withSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["vs_no_objects"] = withSeconds / withoutSeconds;
}

// What the object lookup adds to a paint with 255 objects of each kind:
// argument 0, the lists have not changed and are only compared; 1, every
// list differs from the last paint's and the lookup is built afresh.
void BM_ObjectLookupUpdate(benchmark::State& state)
{
    const TMap maps[] = {MixedBenchMap(255), MixedBenchMap(254)};
    const bool changing = state.range(0) != 0;
    TObjectLookup lookup;
    int next = 0;
    for (auto _ : state) {
        lookup.Update(maps[next]);
        next = changing ? 1 - next : 0;
    }
    benchmark::DoNotOptimize(lookup.Pill(EditableMin, EditableMin));
    state.SetLabel(changing ? "rebuilt" : "compared");
}

// Argument: 0 grid lines off (16-pixel cells), 1 on (17-pixel cells and lines).
BENCHMARK(BM_TileCopyBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWholeMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMap)->Arg(1)->Unit(benchmark::kMillisecond);
// Arguments: zoom percent, grid lines. The 100 % viewport is the baseline;
// at 25 % the whole map fits in 1024 x 1024 and must stay well inside a
// 16 ms frame.
BENCHMARK(BM_PaintViewport)
    ->ArgNames({"zoom", "grid"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({25, 0})
    ->Args({50, 1})
    ->Args({400, 1})
    ->Unit(benchmark::kMillisecond);
// Argument: objects of each kind. Goal: within 1.3 times the baseline.
BENCHMARK(BM_ObjectLookupUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintQuarterWithObjects)->ArgName("objects")->Arg(0)->Arg(16)->Arg(255)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
