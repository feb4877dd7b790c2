#include <chrono>

#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include "ScrollBarStyle.h"

namespace {

double SecondsToRender(QScrollBar& bar, QImage& image)
{
    const auto start = std::chrono::steady_clock::now();
    bar.render(&image);
    benchmark::DoNotOptimize(image.bits());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One render of a vertical scroll bar as the map view's, 14 pixels wide and state.range(0)
// tall, drawn by the view's style; "plain_us" is the application style's own render of the
// same bar in the same run, and "vs_plain" the ratio of the two.
void BM_VerticalScrollBar(benchmark::State& state)
{
    TScrollBarStyle style;
    QScrollBar plain(Qt::Vertical), styled(Qt::Vertical);
    styled.setStyle(&style);
    for (QScrollBar* bar : {&plain, &styled}) {
        bar->resize(14, static_cast<int>(state.range(0)));
        bar->setRange(0, 4096);
        bar->setPageStep(bar->height());
        bar->setValue(1700);
        bar->setAutoFillBackground(true);
    }
    QImage image(plain.size(), QImage::Format_ARGB32_Premultiplied);
    double styledSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsToRender(styled, image);
        state.SetIterationTime(seconds);
        styledSeconds += seconds;
        plainSeconds += SecondsToRender(plain, image);
    }
    state.counters["plain_us"] = 1e6 * plainSeconds / state.iterations();
    state.counters["vs_plain"] = styledSeconds / plainSeconds;
}
BENCHMARK(BM_VerticalScrollBar)->Arg(375)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
