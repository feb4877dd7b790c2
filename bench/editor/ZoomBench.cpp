#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "Map.h"
#include "MapView.h"

namespace {

// Paints the whole viewport, of viewportSize, of a shown view at zoomPercent.
void RepaintWholeViewport(benchmark::State& state, double zoomPercent, const QSize& viewportSize)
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
    view.ShowSelection(TSelection::Of({40, 20, 70, 45}));

    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    // The first paint at a reduced level makes its picture; the figures are of the paints after it.
    view.viewport()->render(&image);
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

// One copy of a square picture onto another, of the whole map's size at 12.5 % and 6.25 %.
void BM_Baseline_CopyImage(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    QImage source(side, side, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_Baseline_CopyImage)->Arg(512)->Arg(256)->Unit(benchmark::kMicrosecond);

// A widget whose every paint is that one copy: the least any repaint of a widget costs.
class TImageWidget : public QWidget {
public:
    explicit TImageWidget(const QImage& image) : Image(image) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, Image); }

private:
    QImage Image;
};

void BM_Baseline_RepaintWidgetCopyingImage(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    QImage source(side, side, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    TImageWidget widget(source);
    widget.resize(side, side);
    widget.show();
    QApplication::processEvents();
    QImage image(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        widget.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_Baseline_RepaintWidgetCopyingImage)->Arg(512)->Arg(256)->Unit(benchmark::kMicrosecond);

// Goal: about one image copy of the same size, drawn from the level's picture.
void BM_RepaintWholeMapAtAnEighth(benchmark::State& state)
{
    RepaintWholeViewport(state, 12.5, QSize(512, 512));
}
BENCHMARK(BM_RepaintWholeMapAtAnEighth)->Unit(benchmark::kMicrosecond);

void BM_RepaintWholeMapAtASixteenth(benchmark::State& state)
{
    RepaintWholeViewport(state, 6.25, QSize(256, 256));
}
BENCHMARK(BM_RepaintWholeMapAtASixteenth)->Unit(benchmark::kMicrosecond);

} // namespace
