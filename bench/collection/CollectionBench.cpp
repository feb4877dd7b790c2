#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchMaps.h"
#include "CardFilter.h"
#include "MapBrowser.h"
#include "MapCard.h"
#include "SilentPrompts.h"

namespace {

// Folders of generated maps of published size, made once per size for the whole run.
QString MapFolder(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& folder = folders[count];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        for (int i = 0; i < count; ++i) {
            const std::vector<uint8_t> bytes = IslandBenchMap(unsigned(i)).SaveToBuffer();
            std::ofstream(QDir(folder->path()).filePath(QString("map %1.map").arg(i, 5, 10, QChar('0'))).toStdString(),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    return folder->path();
}

QStringList MapFiles(int count)
{
    QStringList files;
    for (const QString& name : QDir(MapFolder(count)).entryList({"*.map"}, QDir::Files, QDir::Name))
        files << QDir(MapFolder(count)).filePath(name);
    return files;
}

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Opens the folder in a shown browser and returns once every card is read and shown.
void OpenAndWait(TMapBrowser& browser, const QString& folder)
{
    browser.OpenFolder(folder);
    while (browser.Collection.Loading())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

// Baseline: the same files read into cards one after another on this thread.
void BM_Baseline_ReadCardsOneAfterAnother(benchmark::State& state)
{
    const QStringList files = MapFiles(int(state.range(0)));
    for (auto _ : state)
        for (const QString& file : files)
            benchmark::DoNotOptimize(ReadMapCard(file));
    state.counters["maps"] = double(files.size());
}
BENCHMARK(BM_Baseline_ReadCardsOneAfterAnother)->Arg(1000)->Unit(benchmark::kMillisecond);

enum class TCache { Fresh, Filled };

// Times opening the folder in a new shown browser, from the moment it asks for the
// files until every card is shown; making and ending the browser and the cache are
// not timed.
void TimeOpening(benchmark::State& state, TCache start)
{
    const QString folder = MapFolder(int(state.range(0)));
    TSilentPrompts prompts;
    auto cache = std::make_unique<QTemporaryDir>();
    if (start == TCache::Filled) {
        TMapBrowser filling(prompts, cache->path());
        OpenAndWait(filling, folder);
    }
    std::unique_ptr<TMapBrowser> browser;
    for (auto _ : state) {
        state.PauseTiming();
        browser.reset();
        if (start == TCache::Fresh)
            cache = std::make_unique<QTemporaryDir>();
        browser = std::make_unique<TMapBrowser>(prompts, cache->path());
        browser->show();
        QApplication::processEvents();
        state.ResumeTiming();
        OpenAndWait(*browser, folder);
    }
}

// A folder never seen: every card read from its file, shown in the window.
void BM_BrowserColdFolder(benchmark::State& state)
{
    TimeOpening(state, TCache::Fresh);
}
BENCHMARK(BM_BrowserColdFolder)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same folder again: every card from the cache.
void BM_BrowserWarmFolder(benchmark::State& state)
{
    TimeOpening(state, TCache::Filled);
}
BENCHMARK(BM_BrowserWarmFolder)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's memory with every card of the folder read, against the window empty;
// and the repaint after one turn of the mouse wheel and after a page of scrolling,
// each against the same folder of ten.
void BM_BrowserMemoryAndScrolling(benchmark::State& state)
{
    const QString folder = MapFolder(int(state.range(0)));
    TSilentPrompts prompts;
    QTemporaryDir cache;
    TMapBrowser browser(prompts, cache.path());
    browser.resize(1280, 900);
    browser.show();
    QApplication::processEvents();
    const double before = ResidentMiB();
    OpenAndWait(browser, folder);
    const double after = ResidentMiB();
    QScrollBar& scroll = *browser.lvCards->verticalScrollBar();
    const int wheelStep = scroll.singleStep() * QApplication::wheelScrollLines();
    QElapsedTimer timer;
    qint64 wheelNanoseconds = 0, pageNanoseconds = 0;
    int repaints = 0;
    const auto repaintAfter = [&](int step) {
        scroll.setValue(scroll.value() + step > scroll.maximum() ? 0 : scroll.value() + step);
        timer.start();
        browser.lvCards->viewport()->repaint();
        return timer.nsecsElapsed();
    };
    for (auto _ : state) {
        wheelNanoseconds += repaintAfter(wheelStep);
        ++repaints;
    }
    for (int page = 0; page < repaints; ++page)
        pageNanoseconds += repaintAfter(scroll.pageStep());
    state.counters["wheel_px"] = wheelStep;
    state.counters["still_repaint_ms"] = double(repaintAfter(0)) / 1e6;
    state.counters["window_MiB_empty"] = before;
    state.counters["window_MiB_full"] = after;
    state.counters["cards_MiB"] = after - before;
    state.counters["wheel_repaint_ms"] = double(wheelNanoseconds) / 1e6 / std::max(1, repaints);
    state.counters["page_repaint_ms"] = double(pageNanoseconds) / 1e6 / std::max(1, repaints);
}
BENCHMARK(BM_BrowserMemoryAndScrolling)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
