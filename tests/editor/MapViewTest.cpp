/*
 * Checks which cells a map view marks for repainting, which pixels it then paints, and how pixels
 * and cells correspond. Marks gather until events are processed and are then painted together, so
 * the tests look at the pending cells before that and at the counted paints after it. Cells are 16
 * pixels apart without grid lines and 18 with them, and the expected rectangles follow from these
 * figures.
 */
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "Map.h"
#include "MapOverlay.h"
#include "MapView.h"
#include "PaintCounter.h"

namespace {

// Fills its cells with one colour, like a tint over a region.
class TTintOverlay : public TMapOverlay {
public:
    // The cells are replaced inside Change, which gets both the old and the new area repainted.
    // Setting FCells directly would leave the old tint on the screen.
    void Cover(const QRect& cells)
    {
        Change([&] { FCells = cells; });
    }
    QRegion Covers() const override { return FCells; }
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect&) const override
    {
        painter.fillRect(mapping.CellsPixels(FCells), Qt::magenta);
    }

private:
    QRect FCells;
};

class TMapViewTest : public ::testing::Test {
protected:
    // Waits until the first paints are over, so that a counter installed by a test sees only what
    // the test causes.
    TMapViewTest()
    {
        Map.Cells[20][20] = Grass;
        View.resize(400, 300);
        View.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&View));
        SettleDown();
    }

    // Lets every requested paint happen: the window system batches them on a short timer.
    static void SettleDown() { QTest::qWait(30); }

    // Declared before View, which is built from it: members are initialised in the order of their
    // declaration.
    TMap Map;
    TMapView View{Map};
};

// A block is the cell and its neighbours, cut to the grid. Around (100, 50) it spans 99 to 101 and
// 49 to 51; around (0, 0) it would start at -1 and is cut to 0 and 1, hence 2 by 2.
TEST_F(TMapViewTest, BlockMarksSkipCellsOffTheGrid)
{
    struct TCase {
        int X, Y;
        bool Block;
        QRect Marked;
    };
    for (const TCase& test : {TCase{0, 0, true, QRect(0, 0, 2, 2)}, TCase{100, 50, true, QRect(99, 49, 3, 3)},
                              TCase{255, 255, true, QRect(254, 254, 2, 2)}, TCase{255, 0, false, QRect(255, 0, 1, 1)}}) {
        View.InvalidateTile(test.X, test.Y, test.Block);
        EXPECT_EQ(View.PendingDirtyCells(), test.Marked) << test.X << ", " << test.Y;
        // Processing events clears the marks, so the next case does not join its cells to these.
        QCoreApplication::processEvents();
        EXPECT_TRUE(View.PendingDirtyCells().isNull());
    }
}

// No events run inside the loops, so the marks grow into one rectangle over the whole grid and a
// single paint takes them all.
TEST_F(TMapViewTest, MarkingEveryCellLeadsToOneRepaint)
{
    TPaintCounter counter;
    View.viewport()->installEventFilter(&counter);
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            View.InvalidateTile(x, y, true);
    EXPECT_EQ(View.PendingDirtyCells(), QRect(0, 0, MapSize, MapSize));
    SettleDown();
    EXPECT_EQ(counter.Paints, 1);
    EXPECT_EQ(counter.Painted, QRegion(View.viewport()->rect()));
}

TEST_F(TMapViewTest, MarkedCellRepaintsOnlyItsPixels)
{
    TPaintCounter counter;
    View.viewport()->installEventFilter(&counter);
    View.InvalidateTile(3, 2, false);
    SettleDown();
    // Cell (3, 2) starts at 3 * 16 = 48 and 2 * 16 = 32.
    EXPECT_EQ(counter.Painted, QRegion(48, 32, 16, 16));
}

TEST_F(TMapViewTest, PaintsTheScrolledMapAsTheOffScreenRenderDoes)
{
    // The selection sits in the far corner, outside the part compared, because the off-screen
    // render is not given it.
    View.ShowSelection(TSelection::Of({255, 255, 255, 255}));
    for (const bool gridLines : {false, true}) {
        View.SetGridLines(gridLines);
        // The odd 5 and 3 pixels stop the view in the middle of a cell: 13 * 16 + 5 = 213 across
        // without grid lines, 13 * 18 + 5 = 239 with them.
        View.horizontalScrollBar()->setValue(13 * View.Geometry().Pitch() + 5);
        View.verticalScrollBar()->setValue(11 * View.Geometry().Pitch() + 3);
        QImage shown(View.viewport()->size(), QImage::Format_RGB32);
        View.viewport()->render(&shown);

        const QImage whole = RenderMap(Map, LoadMapPictures(), View.Geometry());
        const QPoint offset(View.horizontalScrollBar()->value(), View.verticalScrollBar()->value());
        EXPECT_EQ(shown, whole.copy(QRect(offset, shown.size()))) << "grid lines " << gridLines;
    }
}

TEST_F(TMapViewTest, CellsFollowTheGridPitch)
{
    View.SetGridLines(true);
    EXPECT_EQ(View.CellAt(QPoint(17, 0)), QPoint(0, 0)) << "the line belongs to the cell before it";
    EXPECT_EQ(View.CellAt(QPoint(18, 35)), QPoint(1, 1));
    // Left of the map the cell is -1; a division that rounds towards zero would give cell 0.
    EXPECT_EQ(View.CellAt(QPoint(-1, 0)), QPoint(-1, 0));
    // The cell starts at 2 * 18 and 1 * 18 and is 17 pixels wide, as its line is left out.
    EXPECT_EQ(View.CellRect(QPoint(2, 1)), QRect(36, 18, 17, 17));
}

TEST_F(TMapViewTest, OverlaysPaintAboveTheCellsAndRepaintWhatTheyCover)
{
    const auto shownAt = [&](const QPoint& cell) {
        QImage shown(View.viewport()->size(), QImage::Format_RGB32);
        View.viewport()->render(&shown);
        return shown.pixelColor(View.CellRect(cell).center());
    };
    const QColor plain = shownAt(QPoint(3, 2));
    TPaintCounter counter;
    View.viewport()->installEventFilter(&counter);
    TTintOverlay tint;
    tint.Cover(QRect(3, 2, 2, 1));
    EXPECT_TRUE(counter.Painted.isEmpty()) << "not shown yet";

    View.AddOverlay(&tint);
    SettleDown();
    EXPECT_EQ(counter.Painted, QRegion(48, 32, 32, 16));
    EXPECT_EQ(shownAt(QPoint(3, 2)), QColor(Qt::magenta));

    // Cleared so that the next check counts only what the next change repaints.
    counter.Painted = QRegion();
    tint.Cover(QRect(4, 2, 1, 2));
    SettleDown();
    // The tint moves from cells (3, 2) and (4, 2) to (4, 2) and (4, 3). The union is the old strip
    // and the one new cell at 4 * 16 = 64, 3 * 16 = 48.
    EXPECT_EQ(counter.Painted, QRegion(48, 32, 32, 16) + QRegion(64, 48, 16, 16)) << "before and after";

    counter.Painted = QRegion();
    View.RemoveOverlay(&tint);
    SettleDown();
    // Removal repaints just the cells covered last, (4, 2) and (4, 3), which wipes the tint off
    // them.
    EXPECT_EQ(counter.Painted, QRegion(64, 32, 16, 32));
    EXPECT_EQ(shownAt(QPoint(4, 2)), plain);
    counter.Painted = QRegion();
    tint.Cover(QRect(0, 0, 1, 1));
    SettleDown();
    EXPECT_TRUE(counter.Painted.isEmpty()) << "a removed overlay repaints nothing";
}

} // namespace
