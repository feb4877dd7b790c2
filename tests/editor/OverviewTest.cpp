#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "CellChanges.h"
#include "DoubleClick.h"
#include "Map.h"
#include "Overview.h"
#include "Thumbnail.h"

namespace {

class TOverviewTest : public ::testing::Test {
protected:
    TOverviewTest()
    {
        for (int x = 40; x < 200; ++x)
            for (int y = 60; y < 180; ++y)
                Map.Cells[x][y] = (x + y) % 3 ? Grass : Forest;
        Map.Cells[130][100] = Building;
    }

    // The widget's picture, and the thumbnail colour of each cell for comparison.
    QImage Shot() { return Overview.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb ThumbnailColour(int x, int y) const { return Thumbnail.pixel(x, y); }

    TMap Map;
    TOverview Overview{Map};
    QImage Thumbnail;
};

struct TFrameCase {
    QSize WidgetSize;
    QRect VisibleCells;
    QRect FramePixels; // where the white frame must lie in the widget
};

// The frame lies on the outer pixels of the visible cells, cut to the grid; every other
// pixel of the picture shows its cell's thumbnail colour at the scale.
TEST_F(TOverviewTest, FramesTheVisibleCellsOverTheThumbnail)
{
    const TFrameCase cases[] = {
        {{256, 256}, {100, 50, 40, 30}, {100, 50, 40, 30}},
        {{256, 256}, {-30, -20, 400, 350}, {0, 0, 256, 256}}, // a view larger than the map at 25 %
        {{256, 256}, {0, 200, 60, 100}, {0, 200, 60, 56}},
        {{600, 540}, {10, 10, 20, 20}, {44 + 20, 14 + 20, 40, 40}}, // twice the size, centred
        {{256, 256}, {7, 7, 1, 1}, {7, 7, 1, 1}},
    };
    Thumbnail = BuildThumbnail(Map).convertToFormat(QImage::Format_RGB32);
    for (const TFrameCase& c : cases) {
        Overview.resize(c.WidgetSize);
        Overview.SetVisibleCells(c.VisibleCells);
        const QImage shot = Shot();
        const int scale = Overview.Side() / 256;
        const QPoint origin = Overview.Origin();
        const QRect inner = c.FramePixels.adjusted(1, 1, -1, -1);
        int mismatches = 0;
        for (int py = origin.y(); py < origin.y() + 256 * scale; ++py)
            for (int px = origin.x(); px < origin.x() + 256 * scale; ++px) {
                const bool onFrame = c.FramePixels.contains(px, py) && !(inner.isValid() && inner.contains(px, py));
                const QRgb expected =
                    onFrame ? TOverview::ViewFrame
                            : ThumbnailColour((px - origin.x()) / scale, (py - origin.y()) / scale);
                mismatches += shot.pixel(px, py) != expected;
            }
        EXPECT_EQ(mismatches, 0) << "view " << c.VisibleCells.x() << ", " << c.VisibleCells.y() << " in "
                                 << c.WidgetSize.width() << " x " << c.WidgetSize.height();
    }
}

// In a panel smaller than the map, the picture shrinks to fit, blending its cells, while
// the frames stay one pixel wide on the pixels of their cells' edges.
TEST_F(TOverviewTest, BelowItsSizeThePictureShrinksSmoothlyAndTheFramesStayExact)
{
    Overview.resize(128, 200); // half the size, from (0, 36)
    ASSERT_EQ(Overview.Side(), 128);
    ASSERT_EQ(Overview.Origin(), QPoint(0, 36));
    const struct {
        QRect Cells;
        QRect Pixels;
    } cases[] = {
        {{100, 50, 40, 30}, {50, 36 + 25, 20, 15}},
        {{7, 7, 1, 1}, {3, 36 + 3, 1, 1}},  // a lone cell keeps a pixel
        {{0, 0, 256, 256}, {0, 36, 128, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Cells.x() << ", " << c.Cells.y());
        EXPECT_EQ(Overview.CellPixels(c.Cells), c.Pixels);
        Overview.SetVisibleCells(c.Cells);
        const QImage shot = Shot();
        for (const QPoint& corner : {c.Pixels.topLeft(), c.Pixels.bottomRight()})
            EXPECT_EQ(shot.pixel(corner), TOverview::ViewFrame);
        if (c.Pixels.left() > 0) {
            EXPECT_NE(shot.pixel(c.Pixels.topLeft() - QPoint(1, 0)), TOverview::ViewFrame);
        }
    }
    EXPECT_EQ(Overview.CellAt(QPoint(51, 36 + 25)), QPoint(102, 50));

    // Grass and Forest alternate: a shrunk pixel shows neither colour but their blend.
    Thumbnail = BuildThumbnail(Map).convertToFormat(QImage::Format_RGB32);
    const QRgb grass = ThumbnailColour(41, 62), forest = ThumbnailColour(40, 62);
    ASSERT_NE(grass, forest);
    const QRgb shrunk = Shot().pixel(30, 36 + 40); // cells (60, 80) and (61, 81)
    EXPECT_NE(shrunk, grass);
    EXPECT_NE(shrunk, forest);
}

TEST_F(TOverviewTest, DrawsTheSelectionUnderTheViewFrame)
{
    Overview.resize(256, 256);
    Overview.SetSelection({30, 40, 39, 44});
    Overview.SetVisibleCells({35, 44, 50, 50});
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixel(30, 40), TOverview::SelectionFrame);
    EXPECT_EQ(shot.pixel(39, 43), TOverview::SelectionFrame);
    EXPECT_EQ(shot.pixel(34, 44), TOverview::SelectionFrame);
    EXPECT_EQ(shot.pixel(36, 44), TOverview::ViewFrame) << "the view's frame is on top";
    EXPECT_NE(shot.pixel(31, 41), TOverview::SelectionFrame) << "only the outline";
}

TEST_F(TOverviewTest, PressAndDragAskToCentreOnTheCellUnderThePointer)
{
    Overview.resize(600, 540); // scale 2, the picture from (44, 14)
    Overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Overview));
    QSignalSpy requests(&Overview, &TOverview::CentreRequested);

    QTest::mousePress(&Overview, Qt::LeftButton, {}, QPoint(44 + 2 * 100 + 1, 14 + 2 * 30));
    QTest::mouseMove(&Overview, QPoint(44 + 2 * 100, 14 + 2 * 30 + 1)); // the same cell
    QTest::mouseMove(&Overview, QPoint(44 + 2 * 200, 14 + 2 * 250));
    QTest::mouseMove(&Overview, QPoint(590, 2)); // off the picture, top right
    QTest::mouseRelease(&Overview, Qt::LeftButton, {}, QPoint(590, 2));
    QTest::mouseMove(&Overview, QPoint(100, 100)); // no button held

    std::vector<QPoint> cells;
    for (const QList<QVariant>& request : requests)
        cells.push_back(request.at(0).toPoint());
    EXPECT_EQ(cells, (std::vector<QPoint>{{100, 30}, {200, 250}, {255, 0}}));

    QSignalSpy fits(&Overview, &TOverview::FitRequested);
    SendDoubleClick(Overview, QPoint(100, 100));
    EXPECT_EQ(fits.count(), 1);
}

// Many edits before a paint build the picture once; scrolling builds nothing, and a
// hidden overview builds nothing at all.
TEST_F(TOverviewTest, RebuildsOncePerPaintAndOnlyWhenShown)
{
    Overview.resize(256, 256);
    for (int i = 0; i < 50; ++i)
        Overview.MapChanged();
    EXPECT_EQ(Overview.Builds(), 0) << "hidden";

    Overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Overview));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Overview.Builds() == 1; }));

    for (int x = 0; x < 50; ++x) {
        Map.Cells[20 + x][20] = Road;
        Overview.MapChanged();
    }
    EXPECT_EQ(Overview.Builds(), 1) << "built at the paint, not at each change";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Overview.Builds() == 2; }));
    QTest::qWait(20);
    EXPECT_EQ(Overview.Builds(), 2);
    EXPECT_EQ(Shot().pixel(69, 20), BuildThumbnail(Map).pixel(69, 20)) << "the last change shows";

    Overview.SetVisibleCells({10, 10, 50, 50});
    Overview.SetSelection({12, 12, 14, 14});
    QTest::qWait(20);
    EXPECT_EQ(Overview.Builds(), 2);
}

// A change draws again the cells it names and no others: a cell changed behind its back
// keeps its old colour until a change names it.
TEST_F(TOverviewTest, DrawsAgainOnlyTheCellsAChangeNames)
{
    struct TCase {
        const char* Name;
        TCellChanges Changes;
        bool OtherCellShows;
    };
    const TCase cases[] = {
        {"two cells", {{}, {{5, 5}, {6, 6}}, false}, false},
        {"a block", {{{5, 5}}, {}, false}, false},
        {"the whole map", {{}, {}, true}, true},
    };
    Overview.resize(256, 256);
    Overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Overview));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Overview.MapChanged();
        const QImage before = Shot();
        Map.Cells[5][5] = Map.Cells[5][5] == Road ? Swamp : Road;
        Map.Cells[100][100] = Map.Cells[100][100] == Road ? Swamp : Road;
        Map.Pills.SetCount(1);
        Map.Pills.Items(0)[0] = 6;
        Map.Pills.Items(0)[1] = 6;
        const int builds = Overview.Builds();
        Overview.CellsChanged(c.Changes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Overview.Builds() == builds + 1; }));
        const QImage after = Shot();
        const QImage thumbnail = BuildThumbnail(Map).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(after.pixel(5, 5), thumbnail.pixel(5, 5));
        EXPECT_EQ(after.pixel(6, 6), thumbnail.pixel(6, 6)) << "an object within the change";
        EXPECT_EQ(after.pixel(100, 100), (c.OtherCellShows ? thumbnail : before).pixel(100, 100));
        Map.Pills.Clear();
    }
}

} // namespace
