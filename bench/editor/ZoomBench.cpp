#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "Map.h"
#include "MapView.h"

namespace {

// Paints the whole viewport, of viewportSize, of a shown view at zoomPercent.
void RepaintWholeViewport(benchmark::State& state, int zoomPercent, const QSize& viewportSize)
{
    const TMap map = MixedBenchMap();
    TMapView view(map);
    view.show();
    // Zoom first: the scroll bars, and so the frame around the viewport, depend on it.
    while (view.ZoomPercent() > zoomPercent)
        view.ZoomOut();
    // Twice: the scroll bars may come or go with the first new size.
    for (int pass = 0; pass < 2; ++pass) {
        view.resize(view.size() - view.viewport()->size() + viewportSize);
        QApplication::processEvents();
    }
    view.SetSelection({40, 20, 70, 45});

    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    const QString label = QString("%1 %, %2 x %3").arg(view.ZoomPercent()).arg(image.width()).arg(image.height());
    state.SetLabel(label.toStdString());
}

// A screenful of cells at their own size, as the view shows them before any zoom.
void BM_Baseline_RepaintScreenAtActualSize(benchmark::State& state)
{
    RepaintWholeViewport(state, 100, QSize(1920, 1080));
}
BENCHMARK(BM_Baseline_RepaintScreenAtActualSize)->Unit(benchmark::kMillisecond);

// Goal: well under 16 ms for the whole map, every one of its 65,536 cells.
void BM_RepaintWholeMapAtAQuarter(benchmark::State& state)
{
    RepaintWholeViewport(state, 25, QSize(1024, 1024));
}
BENCHMARK(BM_RepaintWholeMapAtAQuarter)->Unit(benchmark::kMillisecond);

} // namespace
