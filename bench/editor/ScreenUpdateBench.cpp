// Input to settled screen through the real window, for Fill, undo, a whole-map paint, a
// zoom step (also the first one in a window just opened) and a scroll step, in a document
// as opened and in one already modified, each beside a minimal Qt window of the same size
// doing one repaint of the map, from the same run: "vs_minimal" is the ratio, and
// "handling_ms" the part of the action's time spent handling the input before the event
// loop paints. "flushes" counts the window's updates to the screen per action and "paints"
// its widgets' paint events. A brush stroke's processor time per mouse event through the
// window is set beside the minimal window repainting, for each event, what that event
// changed: "vs_paint".
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

#include "CellChanges.h"
#include "MapDocument.h"
#include "Map.h"
#include "MapPictures.h"
#include "MapRender.h"
#include "MapView.h"
#include "SilentPrompts.h"
#include "ToolProcess.h"
#include "ToolStrip.h"
#include "main.h"

namespace {

TMap BenchMap()
{
    TMap map;
    map.LoadFromFile(RealOrBenchMapFile());
    return map;
}

// Counts every event delivered, the screen updates of one window and the paint events
// of all widgets.
class TEventCounter : public QObject {
public:
    TEventCounter() { qApp->installEventFilter(this); }
    ~TEventCounter() override { qApp->removeEventFilter(this); }

    QWidget* Window = nullptr;
    long Events = 0;
    int Flushes = 0;
    int Paints = 0;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        ++Events;
        if (event->type() == QEvent::UpdateRequest && target == Window)
            ++Flushes;
        else if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// How long an action took to reach a settled screen, and how much of that was the
// action's own handling before the event loop ran.
struct TSettleTime {
    double Seconds = 0;
    double HandlingSeconds = 0;
};

// Runs action and then the event loop until a turn delivers no event.
TSettleTime TimeToSettle(const TEventCounter& events, const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    const double handling = timer.nsecsElapsed() / 1e9;
    long before = 0;
    do {
        before = events.Events;
        QApplication::processEvents();
    } while (events.Events != before);
    return {timer.nsecsElapsed() / 1e9, handling};
}

class TMinimalMapWindow : public QWidget {
public:
    explicit TMinimalMapWindow(const TMap& map) : FMap(map), FPictures(LoadMapPictures())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        PaintMapArea(painter, FMap, FPictures, GridLinesOff, event->rect(), QRect());
    }

private:
    const TMap& FMap;
    TMapPictures FPictures;
};

struct TScreen {
    // modified: the document has an edit already, as during a session, so that an action
    // and its undo leave the Modified mark as it was.
    explicit TScreen(bool modified)
    {
        Form.Document.Replace(Map, "bench.map");
        if (modified)
            Form.Document.Apply("Edit", [](TMap& map) {
                map.Cells[EditableMin][EditableMin] = map.Cells[EditableMin][EditableMin] == Road ? Swamp : Road;
                TEditResult result;
                result.Modified = true;
                result.TerrainCells = {CellAt(EditableMin, EditableMin)};
                return result;
            });
        // The editor's window keeps the keyboard, for its shortcuts.
        Minimal.setAttribute(Qt::WA_ShowWithoutActivating);
        Minimal.resize(Form.size());
        Minimal.show();
        Form.show();
        Form.activateWindow();
        Exposed = QTest::qWaitForWindowExposed(&Minimal) && QTest::qWaitForWindowActive(&Form);
        Events.Window = &Form;
        Settle();
    }

    QWidget& Viewport() { return *Form.grdTiles->viewport(); }
    // Waits for whatever a change of state left, so the next figure starts from rest.
    void Settle() { TimeToSettle(Events, [] {}); }
    TSettleTime TimeFor(const std::function<void()>& action) { return TimeToSettle(Events, action); }
    double SecondsFor(const std::function<void()>& action) { return TimeFor(action).Seconds; }
    QPoint MiddleCell() { return Form.grdTiles->CellAt(Viewport().rect().center()); }

    TMap Map = BenchMap();
    TSilentPrompts Prompts;
    TMainForm Form{Prompts};
    TMinimalMapWindow Minimal{Map};
    TEventCounter Events;
    bool Exposed = false;
};

// Times act (prepared by prepare, undone by restore, neither timed) against the minimal
// window's repaint.
void MeasureAction(benchmark::State& state, const std::function<void(TScreen&)>& prepare,
                   const std::function<void(TScreen&)>& act, const std::function<void(TScreen&)>& restore)
{
    TScreen screen(state.range(0) != 0);
    if (!screen.Exposed) {
        state.SkipWithError("the windows were not shown");
        return;
    }
    double actionSeconds = 0, handlingSeconds = 0, minimalSeconds = 0;
    int flushes = 0, paints = 0;
    for (auto _ : state) {
        prepare(screen);
        screen.Settle();
        const int flushesBefore = screen.Events.Flushes, paintsBefore = screen.Events.Paints;
        const TSettleTime time = screen.TimeFor([&] { act(screen); });
        flushes += screen.Events.Flushes - flushesBefore;
        paints += screen.Events.Paints - paintsBefore;
        actionSeconds += time.Seconds;
        handlingSeconds += time.HandlingSeconds;
        state.SetIterationTime(time.Seconds);
        restore(screen);
        screen.Settle();
        minimalSeconds += screen.SecondsFor([&] { screen.Minimal.update(); });
    }
    state.counters["minimal_ms"] = 1000 * minimalSeconds / state.iterations();
    // The input's handling, before the event loop paints and flushes.
    state.counters["handling_ms"] = 1000 * handlingSeconds / state.iterations();
    state.counters["vs_minimal"] = actionSeconds / minimalSeconds;
    state.counters["flushes"] = double(flushes) / state.iterations();
    state.counters["paints"] = double(paints) / state.iterations();
    state.counters["steps"] = screen.Form.Document.History().count();
}

void Nothing(TScreen&) {}
void Undo(TScreen& screen) { QTest::keyClick(&screen.Form, Qt::Key_Z, Qt::ControlModifier); }

// Fills the region of the cell in the middle of the view with another terrain.
void FillMiddle(TScreen& screen)
{
    const QPoint cell = screen.MiddleCell();
    screen.Form.Tools.sbFill->click();
    (screen.Form.Document.Map().Cells[cell.x()][cell.y()] == Swamp ? screen.Form.Tools.sbRoad
                                                                    : screen.Form.Tools.sbSwamp)
        ->click();
    QTest::mouseClick(&screen.Viewport(), Qt::LeftButton, Qt::NoModifier, screen.Viewport().rect().center());
}

void BM_Fill(benchmark::State& state) { MeasureAction(state, Nothing, FillMiddle, Undo); }
BENCHMARK(BM_Fill)->ArgName("modified")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state) { MeasureAction(state, FillMiddle, Undo, Nothing); }
BENCHMARK(BM_Undo)->ArgName("modified")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Select All, then the middle button paints the whole selection.
void BM_WholeMapPaint(benchmark::State& state)
{
    MeasureAction(
        state, [](TScreen& screen) { screen.Form.Tools.sbGrass->click(); },
        [](TScreen& screen) {
            QTest::keyClick(&screen.Form, Qt::Key_A, Qt::ControlModifier);
            QTest::mouseClick(&screen.Viewport(), Qt::MiddleButton, Qt::NoModifier, screen.Viewport().rect().center());
        },
        Undo);
}
BENCHMARK(BM_WholeMapPaint)->ArgName("modified")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void ZoomOut(TScreen& screen) { QTest::keyClick(&screen.Form, Qt::Key_Minus, Qt::ControlModifier); }
void ActualSize(TScreen& screen) { QTest::keyClick(&screen.Form, Qt::Key_0, Qt::ControlModifier); }

// From 100 % to 50 %.
void BM_ZoomStep(benchmark::State& state) { MeasureAction(state, Nothing, ZoomOut, ActualSize); }
BENCHMARK(BM_ZoomStep)->ArgName("modified")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One step down the map, as a click on the vertical scroll bar's arrow takes it, and back.
void ScrollStep(TScreen& screen, QAbstractSlider::SliderAction step)
{
    screen.Form.grdTiles->verticalScrollBar()->triggerAction(step);
}
void BM_ScrollStep(benchmark::State& state)
{
    MeasureAction(
        state, Nothing, [](TScreen& screen) { ScrollStep(screen, QAbstractSlider::SliderSingleStepAdd); },
        [](TScreen& screen) { ScrollStep(screen, QAbstractSlider::SliderSingleStepSub); });
}
BENCHMARK(BM_ScrollStep)->ArgName("modified")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first step from 100 % to 50 % in a window just opened, which has drawn nothing at 50 % yet.
void BM_FirstZoomStep(benchmark::State& state)
{
    double actionSeconds = 0, minimalSeconds = 0;
    for (auto _ : state) {
        TScreen screen(state.range(0) != 0);
        if (!screen.Exposed) {
            state.SkipWithError("the windows were not shown");
            return;
        }
        const double seconds = screen.SecondsFor([&] { ZoomOut(screen); });
        state.SetIterationTime(seconds);
        actionSeconds += seconds;
        minimalSeconds += screen.SecondsFor([&] { screen.Minimal.update(); });
    }
    state.counters["minimal_ms"] = 1000 * minimalSeconds / state.iterations();
    state.counters["vs_minimal"] = actionSeconds / minimalSeconds;
}
BENCHMARK(BM_FirstZoomStep)
    ->ArgName("modified")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

// The pointer zig-zags across the cells the brush may paint, a few cells further down each
// event, so that every event paints.
std::vector<QPoint> StrokePoints(const QRect& area)
{
    std::vector<QPoint> points;
    for (int y = area.top() + 8; y < area.bottom() - 8; y += 24)
        points.emplace_back(points.size() % 2 ? area.right() - 8 : area.left() + 8, y);
    return points;
}

void BM_BrushStroke(benchmark::State& state)
{
    TScreen screen(state.range(0) != 0);
    screen.Form.Tools.sbBrush->click();
    screen.Form.Tools.sbRoad->click();
    const QRect editable(screen.Form.grdTiles->CellRect(QPoint(EditableMin, EditableMin)).topLeft(),
                         screen.Form.grdTiles->CellRect(QPoint(EditableMax, EditableMax)).bottomRight());
    const std::vector<QPoint> points = StrokePoints(editable & screen.Viewport().rect());
    // What each event changed, in the view's pixels, for the minimal window to repaint.
    std::vector<QRect> changed;
    QObject::connect(&screen.Form.Document, &TMapDocument::CellsChanged, [&](const TCellChanges& cells) {
        const QRect bounds = cells.Bounds();
        changed.push_back(screen.Form.grdTiles->CellRect(bounds.topLeft()) |
                          screen.Form.grdTiles->CellRect(bounds.bottomRight()));
    });

    double windowSeconds = 0, paintSeconds = 0;
    for (auto _ : state) {
        QTest::mousePress(&screen.Viewport(), Qt::LeftButton, Qt::NoModifier, points.front());
        screen.Settle();
        changed.clear();
        const double start = ProcessorSeconds();
        for (size_t i = 1; i < points.size(); ++i) {
            QTest::mouseMove(&screen.Viewport(), points[i]);
            screen.Settle();
        }
        windowSeconds += ProcessorSeconds() - start;
        const std::vector<QRect> repaints = changed;
        QTest::mouseRelease(&screen.Viewport(), Qt::LeftButton, Qt::NoModifier, points.back());
        Undo(screen);
        screen.Settle();

        const double paintStart = ProcessorSeconds();
        for (const QRect& pixels : repaints)
            screen.SecondsFor([&] { screen.Minimal.update(pixels); });
        paintSeconds += ProcessorSeconds() - paintStart;
    }
    const double events = double(points.size() - 1) * state.iterations();
    state.counters["window_us_per_event"] = 1e6 * windowSeconds / events;
    state.counters["paint_us_per_event"] = 1e6 * paintSeconds / events;
    state.counters["vs_paint"] = windowSeconds / paintSeconds;
    state.counters["steps"] = screen.Form.Document.History().count();
}
BENCHMARK(BM_BrushStroke)->ArgName("modified")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
