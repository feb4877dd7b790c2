#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "Map.h"
#include "MapView.h"
#include "SilentPrompts.h"
#include "main.h"

namespace {

const QSize ScreenSize(1920, 1080);

// A shown view whose viewport is exactly the screen size.
class TScreenView {
public:
    explicit TScreenView(bool gridLines) : View(Map)
    {
        View.SetGridLines(gridLines);
        View.show();
        const QSize frame = View.size() - View.viewport()->size();
        View.resize(ScreenSize + frame);
        View.ShowSelection(TSelection::Of({40, 20, 70, 45}));
        QApplication::processEvents();
    }

    TMap Map = MixedBenchMap();
    TMapView View;
};

void BM_Baseline_FillScreenImage(benchmark::State& state)
{
    QImage image(ScreenSize, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::darkBlue);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_Baseline_FillScreenImage)->Unit(benchmark::kMillisecond);

void BM_Baseline_CopyScreenImage(benchmark::State& state)
{
    QImage source(ScreenSize, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(ScreenSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_Baseline_CopyScreenImage)->Unit(benchmark::kMillisecond);

// Goal: well under 8 ms for a whole 1920 x 1080 viewport.
void BM_RepaintWholeViewport(benchmark::State& state)
{
    TScreenView screen(state.range(0) != 0);
    QImage image(screen.View.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        screen.View.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    const char* lines = state.range(0) ? "grid lines" : "no grid lines";
    state.SetLabel(QString("%1 x %2, %3").arg(image.width()).arg(image.height()).arg(lines).toStdString());
}
BENCHMARK(BM_RepaintWholeViewport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What marking cell by cell would cost without gathering: one widget update per cell.
void BM_Baseline_UpdatePerCell(benchmark::State& state)
{
    TScreenView screen(false);
    QWidget& viewport = *screen.View.viewport();
    for (auto _ : state) {
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y)
                viewport.update(screen.View.CellRect(QPoint(x, y)));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Baseline_UpdatePerCell)->Unit(benchmark::kMillisecond)->Iterations(3);

// A command that changes every cell marks each one's 3 x 3 block.
void BM_MarkEveryCellsBlock(benchmark::State& state)
{
    TScreenView screen(false);
    for (auto _ : state) {
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y)
                screen.View.InvalidateTile(x, y, true);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MarkEveryCellsBlock)->Unit(benchmark::kMillisecond);

template <class TWindow>
void ShowAndPaint(TWindow& window)
{
    window.show();
    QApplication::processEvents();
    window.repaint();
}

void BM_Baseline_StartEmptyMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(724, 514);
        ShowAndPaint(window);
    }
}
BENCHMARK(BM_Baseline_StartEmptyMainWindow)->Unit(benchmark::kMillisecond);

void BM_StartMainForm(benchmark::State& state)
{
    TSilentPrompts prompts;
    for (auto _ : state) {
        TMainForm form(prompts);
        ShowAndPaint(form);
    }
}
BENCHMARK(BM_StartMainForm)->Unit(benchmark::kMillisecond);

// A shown main window whose map view has exactly a screen-sized viewport.
class TScreenForm {
public:
    TScreenForm()
    {
        Form.show();
        // The view has its size once the window's layout has run.
        QApplication::processEvents();
        QWidget& viewport = *Form.grdTiles->viewport();
        Form.resize(Form.size() + ScreenSize - viewport.size());
        QApplication::processEvents();
        viewport.installEventFilter(&Paints);
    }

    // Runs the event loop until the view has painted once more; false after a second without.
    bool WaitForPaint()
    {
        const int before = Paints.Count;
        QElapsedTimer timer;
        timer.start();
        while (Paints.Count == before) {
            if (timer.elapsed() > 1000)
                return false;
            QApplication::processEvents();
        }
        return true;
    }

    std::string ViewportLabel() const
    {
        const QSize size = Form.grdTiles->viewport()->size();
        return QString("%1 x %2 view").arg(size.width()).arg(size.height()).toStdString();
    }

    TSilentPrompts Prompts;
    TMainForm Form{Prompts};

private:
    class TPaintCounter : public QObject {
    public:
        int Count = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++Count;
            return false;
        }
    };

    TPaintCounter Paints;
};

// What the window pays for the repaint alone.
void BM_Baseline_RepaintMainFormView(benchmark::State& state)
{
    TScreenForm screen;
    screen.Form.Document.Replace(MixedBenchMap(), "bench.map");
    for (auto _ : state) {
        screen.Form.grdTiles->RepaintAll();
        if (!screen.WaitForPaint())
            state.SkipWithError("the view did not paint");
    }
    state.SetLabel(screen.ViewportLabel());
}
BENCHMARK(BM_Baseline_RepaintMainFormView)->Unit(benchmark::kMillisecond);

// Goal: under 30 ms from Select All to the painted view, with every cell's
// 3 x 3 block marked on the way. The middle button paints the selection as it is.
void BM_SelectAllThenPaintGrass(benchmark::State& state)
{
    TScreenForm screen;
    screen.Form.Tools.sbGrass->click();
    const TMap mixed = MixedBenchMap();
    for (auto _ : state) {
        state.PauseTiming();
        screen.Form.Document.Replace(mixed, "bench.map");
        state.ResumeTiming();
        screen.Form.miEditSelectAllClick();
        screen.Form.grdTilesMouseDown({0, 0}, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
        screen.Form.grdTilesMouseUp({0, 0}, Qt::MiddleButton);
        if (!screen.WaitForPaint())
            state.SkipWithError("the view did not paint");
    }
    state.SetLabel(screen.ViewportLabel());
}
BENCHMARK(BM_SelectAllThenPaintGrass)->Unit(benchmark::kMillisecond);

} // namespace
