#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "MapScrollBar.h"
#include "ScrollBarStyle.h"

namespace {

// Keeps the region of each paint, to tell a bar that repainted part of itself.
class TWatchedBar : public TMapScrollBar {
public:
    using TMapScrollBar::TMapScrollBar;
    QRegion Painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Painted += event->region();
        TMapScrollBar::paintEvent(event);
    }
};

// On the screen after each change, a map scroll bar that repainted only what the change
// moved looks exactly as a plain bar that repainted all of itself, in both orientations,
// through the view's style: the slider moved, to either end and back, longer and shorter,
// over an empty range and out of it, dragged, and the bar disabled.
TEST(MapScrollBarTest, RepaintsWhatItsSliderMovedExactlyAsAWholeRepaint)
{
    TScrollBarStyle style;
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        const QSize size = orientation == Qt::Vertical ? QSize(14, 375) : QSize(528, 14);
        QWidget window;
        window.resize(size * 2 + QSize(40, 40));
        QScrollBar plain(orientation, &window);
        TWatchedBar map(orientation, &window);
        for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&map)}) {
            bar->setStyle(&style);
            bar->setAutoFillBackground(true);
            bar->resize(size);
            bar->setRange(0, 3000);
            bar->setPageStep(375);
        }
        // Away from the pointer, which would light up a button of a bar beneath it.
        plain.move(20, 20);
        map.move(orientation == Qt::Vertical ? QPoint(size.width() + 25, 20) : QPoint(20, size.height() + 25));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(10);

        // On the slider as the bar starts, and a little further along.
        const QPoint grip = orientation == Qt::Vertical ? QPoint(7, 40) : QPoint(40, 7);
        const QPoint dragged = grip + (orientation == Qt::Vertical ? QPoint(0, 60) : QPoint(60, 0));
        const std::pair<const char*, std::function<void(QScrollBar&)>> steps[] = {
            {"moved", [](QScrollBar& bar) { bar.setValue(1700); }},
            {"moved a little", [](QScrollBar& bar) { bar.setValue(1703); }},
            {"to the end", [](QScrollBar& bar) { bar.setValue(3000); }},
            {"off the end", [](QScrollBar& bar) { bar.setValue(2990); }},
            {"longer", [](QScrollBar& bar) { bar.setPageStep(900); }},
            {"longer range and moved", [](QScrollBar& bar) {
                 bar.setRange(0, 6000);
                 bar.setValue(200);
             }},
            {"to the start", [](QScrollBar& bar) { bar.setValue(0); }},
            {"shortest", [](QScrollBar& bar) { bar.setRange(0, 300000); }},
            {"off the start", [](QScrollBar& bar) { bar.setValue(150000); }},
            {"long", [](QScrollBar& bar) { bar.setRange(0, 10); }},
            {"empty", [](QScrollBar& bar) { bar.setRange(0, 0); }},
            {"not empty", [](QScrollBar& bar) { bar.setRange(0, 500); }},
            {"dragged", [&](QScrollBar& bar) {
                 QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grip);
                 QTest::mouseMove(&bar, dragged);
             }},
            {"let go", [&](QScrollBar& bar) { QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, dragged); }},
            {"disabled and moved", [](QScrollBar& bar) {
                 bar.setEnabled(false);
                 bar.setValue(20);
             }},
            {"enabled", [](QScrollBar& bar) { bar.setEnabled(true); }},
        };
        bool repaintedInPart = false;
        for (const auto& [name, change] : steps) {
            map.Painted = QRegion();
            change(plain);
            change(map);
            QTest::qWait(10);
            repaintedInPart |= !map.Painted.isEmpty() && map.Painted != QRegion(map.rect());
            const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
            ASSERT_EQ(screen.copy(map.geometry()), screen.copy(plain.geometry())) << name << ", " << orientation;
        }
        EXPECT_TRUE(repaintedInPart) << orientation;
    }
}

} // namespace
