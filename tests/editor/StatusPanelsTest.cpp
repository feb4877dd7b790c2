/*
 * Checks that changing one status panel's text repaints that panel and not the bar beneath, and
 * that the panels' own background filling leaves the picture unchanged.
 */
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "GridRect.h"
#include "Map.h"
#include "PaintCounter.h"
#include "StatusPanels.h"

namespace {

// A panel's new text repaints the panel alone, and the panels look as they would if the
// bar beneath them were painted first.
TEST(StatusPanelsTest, APanelsNewTextRepaintsThatPanelAlone)
{
    TMap map;
    TStatusPanels bar;
    bar.resize(900, bar.height());
    bar.Show({3, 4, 20, 30}, map, true);
    bar.ShowPointer(QPoint(12, 34), map);
    bar.ShowZoom(50);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Lets the paints caused by showing the window finish before the counters are installed, as
    // they would be counted too.
    QTest::qWait(20);

    TPaintCounter barPaints, pointerPaints;
    bar.installEventFilter(&barPaints);
    const QLabel& pointer = bar.Panel(TStatusPanels::PointerPanel);
    const_cast<QLabel&>(pointer).installEventFilter(&pointerPaints);
    bar.ShowPointer(QPoint(13, 34), map);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pointerPaints.Paints > 0; }));
    QTest::qWait(20);
    EXPECT_EQ(barPaints.Paints, 0);

    const QImage filled = bar.grab().toImage();
    // Without auto-fill the bar shows through the panels, so equal images prove the fill matches
    // it.
    for (const int panel : {TStatusPanels::SelectionPanel, TStatusPanels::CountsPanel, TStatusPanels::PointerPanel,
                            TStatusPanels::ZoomPanel})
        const_cast<QLabel&>(bar.Panel(panel)).setAutoFillBackground(false);
    EXPECT_EQ(filled, bar.grab().toImage());
}

} // namespace
