/*
 * Checks the zooming map view: which cell lies at a pixel, what stays in place while zooming, what
 * is painted, and how the menu drives it. Helpers move a view to a level and an offset, and Shown
 * renders its viewport to an image. That image is compared with another view's or with one painted
 * straight from the map by Expected. The view reads the test's own map, so a test that edits cells
 * after they were painted has to mark them or ask for a full repaint. The last tests put the view
 * into a window with the real menu.
 */
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "MainMenu.h"
#include "Map.h"
#include "MapRender.h"
#include "MapView.h"
#include "PaintCounter.h"
#include "ReducedMapPicture.h"
#include "ZoomActions.h"

namespace {

// The distance from one cell to the next at each level, without and with grid lines.
struct TLevel {
    double Zoom;
    int Pitch;
    // Lines show from 50 % up and widen with the cells: 8 + 1, 16 + 2, 32 + 3 and 64 + 5 pixels.
    // Below that the two pitches are equal.
    int GridPitch;
};
// A cell is 16 pixels at 100 %, and each level doubles the one before.
const TLevel Levels[] = {{6.25, 1, 1},   {12.5, 2, 2},   {25, 4, 4},    {50, 8, 9},
                         {100, 16, 18}, {200, 32, 35}, {400, 64, 69}};

// Varied terrain and one object of each kind around the middle, so a wrong pixel shows.
void FillMap(TMap& map)
{
    // Only the editable cells are filled. The remainder keeps each code between 0 and DeepSea.
    for (int x = EditableMin; x <= EditableMax; ++x)
        for (int y = EditableMin; y <= EditableMax; ++y)
            map.Cells[x][y] = static_cast<uint8_t>((x * 7 + y * 3) % (DeepSea + 1));
    map.Pills.SetCount(1);
    map.Pill(0) = TPillInfo{126, 126, 0, 9, 0};
    map.Bases.SetCount(1);
    map.Base(0) = TBaseInfo{130, 127, 0, 0, 0, 0};
    map.Starts.SetCount(1);
    map.Start(0) = TStartInfo{128, 130, 3};
}

void ZoomTo(TMapView& view, double zoomPercent)
{
    // Starts from 100 % and goes step by step, as a user would. The levels are exact in a double,
    // so plain comparison works. The value must lie within 6.25 to 400: zooming stops at those
    // ends, and a loop asking for more would not finish.
    view.ActualSize();
    while (view.ZoomPercent() < zoomPercent)
        view.ZoomIn();
    while (view.ZoomPercent() > zoomPercent)
        view.ZoomOut();
}

QPoint Scroll(const TMapView& view)
{
    return {view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()};
}

void ScrollTo(TMapView& view, const QPoint& offset)
{
    // A scroll bar holds its value within its range, so an offset too far out ends at the edge.
    view.horizontalScrollBar()->setValue(offset.x());
    view.verticalScrollBar()->setValue(offset.y());
}

void TurnWheel(TMapView& view, const QPoint& at, int angle, Qt::KeyboardModifiers modifiers)
{
    // An angle of 120 is one notch of a common wheel, and a positive one turns away from the user.
    // sendEvent handles the event before it returns, so it can live on the stack.
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

QImage Shown(TMapView& view)
{
    // Renders at once, without waiting for a paint event. The images compared in these tests share
    // this format, so equality is a matter of pixels only.
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    view.viewport()->render(&image);
    return image;
}

class TZoomViewTest : public ::testing::Test {
protected:
    TZoomViewTest()
    {
        // Filled before the view is first shown, so the first painting already has the terrain.
        FillMap(Map);
        ShowView(View);
    }

    // Without focus the view draws no focus rectangle, so two views paint alike.
    static void ShowView(TMapView& view)
    {
        view.setFocusPolicy(Qt::NoFocus);
        view.resize(400, 300);
        view.show();
        // The viewport's size and the scroll ranges are settled only once the window is up.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Declared before the view, which reads it for as long as it lives; members are destroyed in
    // reverse order.
    TMap Map;
    TMapView View{Map};
};

TEST_F(TZoomViewTest, APressReportsItsCellAtEveryLevel)
{
    QPoint pressed;
    QObject::connect(&View, &TMapView::MousePressed,
                     [&](const QPoint& cell, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers) { pressed = cell; });
    const QPoint cell(40, 43);
    for (const bool gridLines : {false, true})
        for (const TLevel& level : Levels) {
            SCOPED_TRACE(testing::Message() << level.Zoom << " %, grid lines " << gridLines);
            View.SetGridLines(gridLines);
            ZoomTo(View, level.Zoom);
            const int pitch = gridLines ? level.GridPitch : level.Pitch;
            // Brings the cell near the corner with the view off any cell boundary. At 100 %
            // without lines the offset is 37 * 16 + 3 = 595, so column 40, which begins at 640,
            // starts 45 pixels in.
            ScrollTo(View, QPoint(37 * pitch + 3, 41 * pitch + 5));
            const QPoint first = View.CellRect(cell).topLeft();
            // The last pixel before the next cell is a line pixel when there are lines.
            for (const QPoint& at : {first, first + QPoint(pitch - 1, pitch - 1)}) {
                // Reset before each click, so a press that reports nothing cannot pass with the
                // last cell.
                pressed = QPoint(-1, -1);
                QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, at);
                EXPECT_EQ(pressed, cell) << "at " << at.x();
            }
            // One pixel up and left belongs to the diagonal neighbour, (39, 42), so the cell is
            // bounded on both sides.
            EXPECT_EQ(View.CellAt(first - QPoint(1, 1)), cell - QPoint(1, 1));
        }
}

TEST_F(TZoomViewTest, ControlWheelKeepsTheCellUnderThePointer)
{
    for (const bool gridLines : {false, true}) {
        SCOPED_TRACE(testing::Message() << "grid lines " << gridLines);
        View.SetGridLines(gridLines);
        View.ActualSize();
        const QPoint pointer(123, 77);
        // Puts a point 5 pixels across and 11 down in cell (128, 128) under the pointer. At a
        // pitch of 16 that is 2053 - 123 = 1930 across and 2059 - 77 = 1982 down.
        ScrollTo(View, QPoint(128 * View.Geometry().Pitch() + 5, 128 * View.Geometry().Pitch() + 11) - pointer);
        const QPoint cell = View.CellAt(pointer);
        // Each turn goes on from the level before. -240 is two notches, from 200 through 100 to
        // 50, and 480 is four, from 25 to 400.
        for (const auto& [angle, zoom] : {std::pair(120, 200.0), std::pair(120, 400.0), std::pair(-120, 200.0),
                                          std::pair(-240, 50.0), std::pair(-120, 25.0), std::pair(480, 400.0)}) {
            TurnWheel(View, pointer, angle, Qt::ControlModifier);
            ASSERT_EQ(View.ZoomPercent(), zoom);
            EXPECT_EQ(View.CellAt(pointer), cell) << "at " << zoom << " %";
        }
    }
}

TEST_F(TZoomViewTest, SmallTurnsAddUpAndThePlainWheelScrolls)
{
    // Two turns of 40 make 80, short of the 120 that a step takes, so the zoom must not move yet.
    for (int turn = 0; turn < 2; ++turn)
        TurnWheel(View, QPoint(50, 50), 40, Qt::ControlModifier);
    EXPECT_EQ(View.ZoomPercent(), 100);
    TurnWheel(View, QPoint(50, 50), 40, Qt::ControlModifier);
    EXPECT_EQ(View.ZoomPercent(), 200) << "three turns of a third of a notch make one step";

    TurnWheel(View, QPoint(50, 50), -120, Qt::NoModifier);
    EXPECT_EQ(View.ZoomPercent(), 200);
    EXPECT_GT(View.verticalScrollBar()->value(), 0);
}

TEST_F(TZoomViewTest, ZoomStopsAtTheEndsAndKeepsTheGridChoice)
{
    ZoomTo(View, 6.25);
    View.ZoomOut();
    EXPECT_EQ(View.ZoomPercent(), 6.25);
    EXPECT_FALSE(View.CanZoomOut());

    // The lines are asked for even where the cells are too small to show them.
    View.SetGridLines(true);
    EXPECT_TRUE(View.GridLines());
    EXPECT_EQ(View.Geometry().Pitch(), 1);
    // The levels 12.5, 25 and 50 %: the lines asked for at 6.25 % first show at the third, as 8 +
    // 1.
    for (const int pitch : {2, 4, 9}) {
        View.ZoomIn();
        EXPECT_EQ(View.Geometry().Pitch(), pitch);
    }

    ZoomTo(View, 400);
    View.ZoomIn();
    EXPECT_EQ(View.ZoomPercent(), 400);
    EXPECT_FALSE(View.CanZoomIn());
    View.SetGridLines(false);
    EXPECT_EQ(View.ZoomPercent(), 400) << "the grid toggle keeps the zoom";
    EXPECT_EQ(View.Geometry().Pitch(), 64);
}

TEST_F(TZoomViewTest, AtAQuarterTheWholeMapFitsIn1024Pixels)
{
    ZoomTo(View, 25);
    // The frame takes its width on both sides, and the 256 cells of 4 pixels need all 1024 inside
    // it.
    const int frame = 2 * View.frameWidth();
    View.resize(1024 + frame, 1024 + frame);
    QTest::qWait(30);
    ASSERT_EQ(View.viewport()->size(), QSize(1024, 1024)) << "the view needs no scroll bars";
    EXPECT_EQ(View.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(View.verticalScrollBar()->maximum(), 0);
    // The same map painted without a view, to compare pixel by pixel.
    QImage whole(1024, 1024, QImage::Format_RGB32);
    QPainter painter(&whole);
    PaintMapArea(painter, Map, LoadMapPictures(), GridGeometryFor(25, false), whole.rect(), QRect(0, 0, 1, 1));
    EXPECT_EQ(Shown(View), whole) << "cell (0, 0) is selected";
}

TEST_F(TZoomViewTest, AZoomRepaintsTheWholeViewport)
{
    // Lets the paints that come with showing the window finish, so the counter sees only those of
    // the zoom.
    QTest::qWait(30);
    TPaintCounter counter;
    View.viewport()->installEventFilter(&counter);
    View.ZoomIn();
    QTest::qWait(30);
    EXPECT_EQ(counter.Painted, QRegion(View.viewport()->rect()));
}

// The scroll bars fill their own background: a zoom repaints them without the view's frame
// beneath, and they look as they would over it.
TEST_F(TZoomViewTest, AZoomRepaintsTheScrollBarsWithoutTheFrameBeneath)
{
    QTest::qWait(30);
    TPaintCounter counter;
    // Installed on the view itself and not on its viewport, so it counts paints of the frame
    // alone.
    View.installEventFilter(&counter);
    View.ZoomOut();
    QTest::qWait(30);
    EXPECT_EQ(counter.Paints, 0);

    const QImage filled = View.grab().toImage();
    // Without their own fill the bars show what the view paints beneath them, and the picture must
    // not change.
    for (QScrollBar* bar : {View.horizontalScrollBar(), View.verticalScrollBar()})
        bar->setAutoFillBackground(false);
    EXPECT_EQ(View.grab().toImage(), filled);
}

TEST_F(TZoomViewTest, ActualSizeAfterZoomingPaintsLikeANeverZoomedView)
{
    for (const bool gridLines : {false, true}) {
        SCOPED_TRACE(testing::Message() << "grid lines " << gridLines);
        TMapView zoomed(Map);
        ShowView(zoomed);
        ScrollTo(zoomed, QPoint(1900, 2100));
        zoomed.ShowSelection(TSelection::Of({125, 127, 129, 128}));
        // Up to 400 %, then down to 25 % and back, with the grid choice changed on the way, so
        // that anything kept from another level would show.
        zoomed.ZoomIn();
        zoomed.ZoomIn();
        zoomed.SetGridLines(gridLines);
        ZoomTo(zoomed, 25);
        zoomed.ActualSize();

        TMapView plain(Map);
        ShowView(plain);
        plain.SetGridLines(gridLines);
        plain.ShowSelection(TSelection::Of({125, 127, 129, 128}));
        // Zooming may have moved the offset, so the plain view takes it over. The lines are set
        // before this, because the scroll range depends on the pitch.
        ScrollTo(plain, Scroll(zoomed));
        ASSERT_EQ(Scroll(plain), Scroll(zoomed));
        EXPECT_EQ(zoomed.horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
        EXPECT_EQ(zoomed.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
        EXPECT_EQ(Shown(zoomed), Shown(plain));
    }
}

// What the viewport shows when it paints as the drawing does: the map from
// its pixel at the viewport's top-left corner, on the window's colour.
QImage Expected(TMapView& view, const TMap& map, const QRect& selection)
{
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    image.fill(view.palette().color(QPalette::Window));
    QPainter painter(&image);
    // Negative when the view is scrolled, positive when a small map is centred.
    const QPoint origin = view.CellRect(QPoint(0, 0)).topLeft();
    painter.translate(origin);
    // The viewport in the map's own pixels, then cut to the map. At 6.25 % in 400 x 300 the origin
    // is (72, 22), the area starts at (-72, -22), and 256 x 256 pixels of map remain.
    const QRect area(-origin, image.size());
    const TGridGeometry& geometry = view.Geometry();
    const QRect mapArea = area & QRect(0, 0, MapSize * geometry.Pitch(), MapSize * geometry.Pitch());
    if (view.ZoomPercent() < 25) {
        // Built anew on each call, so it holds nothing from before an edit and can show up a stale
        // picture in the view.
        TReducedMapPicture reduced(LoadMapPictures(), geometry.CellSize);
        reduced.Paint(painter, map, mapArea, selection);
    } else {
        PaintMapArea(painter, map, LoadMapPictures(), geometry, mapArea, selection);
    }
    return image;
}

TEST_F(TZoomViewTest, AMapSmallerThanTheViewIsCentredOnTheWindowColour)
{
    struct TCase {
        double Zoom;
        QSize Viewport;
        bool Centred;
    };
    // The map takes 256 pixels at 6.25 %, 512 at 12.5 % and 1024 at 25 %. Only the second case is
    // too small to hold it, and there the view scrolls.
    for (const TCase& test : {TCase{6.25, QSize(400, 300), true}, TCase{12.5, QSize(400, 300), false},
                              TCase{12.5, QSize(600, 530), true}, TCase{25, QSize(1100, 1050), true}}) {
        SCOPED_TRACE(testing::Message() << test.Zoom << " % in " << test.Viewport.width() << " x "
                                        << test.Viewport.height());
        ZoomTo(View, test.Zoom);
        // Twice: the scroll bars may come or go with the first new size.
        for (int pass = 0; pass < 2; ++pass) {
            // The view is larger than its viewport by the frame and any scroll bars, so that
            // difference is added to the size wanted.
            View.resize(View.size() - View.viewport()->size() + test.Viewport);
            QTest::qWait(30);
        }
        View.ShowSelection(TSelection::Of({120, 120, 135, 130}));
        ScrollTo(View, QPoint(100, 100));
        const int mapPixels = MapSize * View.Geometry().Pitch();
        const QPoint origin = View.CellRect(QPoint(0, 0)).topLeft();
        if (test.Centred) {
            ASSERT_EQ(View.viewport()->size(), test.Viewport);
            // Half of the spare room on each side: (600 - 512) / 2 = 44 and (530 - 512) / 2 = 9 in
            // the third case.
            EXPECT_EQ(origin, QPoint(test.Viewport.width() - mapPixels, test.Viewport.height() - mapPixels) / 2);
            EXPECT_EQ(Shown(View).pixelColor(0, 0), View.palette().color(QPalette::Window));
        }
        // Columns 120 to 135 and rows 120 to 130 make 16 x 11 cells, the same selection given as a
        // rectangle.
        EXPECT_EQ(Shown(View), Expected(View, Map, QRect(120, 120, 16, 11)));
    }
}

TEST_F(TZoomViewTest, AReducedLevelFollowsTheCellsMarkedWhileAnyLevelIsShown)
{
    ZoomTo(View, 6.25);
    QTest::qWait(30);
    // Painting here means the reduced level has been shown before the first edit, so later
    // pictures must follow the changes.
    const QImage before = Shown(View);

    ZoomTo(View, 100);
    Map.Cells[60][60] = Building;
    // Marked while 100 % is shown; the reduced level must know of it when it comes back.
    View.InvalidateTile(60, 60, true);
    ZoomTo(View, 6.25);
    QTest::qWait(30);
    EXPECT_NE(Shown(View), before);
    EXPECT_EQ(Shown(View), Expected(View, Map, QRect(0, 0, 1, 1)));

    Map.Cells[70][70] = Building;
    View.InvalidateTile(70, 70, true);
    QTest::qWait(30);
    EXPECT_EQ(Shown(View), Expected(View, Map, QRect(0, 0, 1, 1)));

    Map.Cells[80][80] = Building;
    // Nothing marks this last cell, so only the full repaint can bring it in.
    View.RepaintAll();
    QTest::qWait(30);
    EXPECT_EQ(Shown(View), Expected(View, Map, QRect(0, 0, 1, 1)));
}

TEST_F(TZoomViewTest, AtHalfAndAQuarterEditsShowAsInAFreshView)
{
    // The selection set below as edges, here as a rectangle: columns 125 to 127, rows 126 and 127.
    const QRect selection(125, 126, 3, 2);
    View.ShowSelection(TSelection::Of({125, 126, 127, 127}));
    for (const double zoom : {50.0, 25.0})
        for (const bool gridLines : {false, true}) {
            SCOPED_TRACE(testing::Message() << zoom << " %, grid lines " << gridLines);
            View.SetGridLines(gridLines);
            ZoomTo(View, zoom);
            View.CentreOn(QPoint(128, 128));
            // Painted once before the edits and the image dropped, so that the edits meet a view
            // that has already drawn these cells.
            Shown(View);

            Map.Cells[127][125] = Forest;
            Map.Cells[129][129] = MinedGrass;
            View.InvalidateTile(127, 125, true);
            View.InvalidateTile(129, 129, true);
            Map.Pill(0).X = 124;
            // A moved pill touches two cells, and both are marked: the old one to clear it and the
            // new one to draw it.
            View.InvalidateTile(126, 126, false);
            View.InvalidateTile(124, 126, false);
            QTest::qWait(30);
            const QImage edited = Shown(View);
            // Scrolled away and back, the cells come from the picture alone.
            ScrollTo(View, QPoint(0, 0));
            Shown(View);
            View.CentreOn(QPoint(128, 128));

            // This view has never seen the map before the edits, so it has nothing old to show.
            TMapView fresh(Map);
            ShowView(fresh);
            fresh.SetGridLines(gridLines);
            ZoomTo(fresh, zoom);
            fresh.ShowSelection(TSelection::Of({125, 126, 127, 127}));
            ScrollTo(fresh, Scroll(View));
            EXPECT_EQ(edited, Shown(fresh));
            EXPECT_EQ(Shown(View), Shown(fresh));
            EXPECT_EQ(Shown(View), Expected(View, Map, selection));
        }
}

TEST_F(TZoomViewTest, FitMapShowsTheLandAtTheLargestLevelThatHoldsIt)
{
    struct TCase {
        const char* Name;
        QRect Land;
        bool GridLines;
        double Zoom;
    };
    // The viewport is about 400 pixels wide. 40 cells take 320 at 50 %, or 360 with lines, but 640
    // at 100 %. 45 cells with lines take 405, so they drop to 25 %. The editable area's 236 cells
    // would take 472 at 12.5 %, so only 6.25 % holds them.
    const TCase cases[] = {
        {"no land: the whole map", QRect(), false, 6.25},
        {"40 x 20 cells", QRect(100, 100, 40, 20), false, 50},
        {"40 x 20 cells with lines", QRect(100, 100, 40, 20), true, 50},
        {"45 x 20 cells with lines", QRect(100, 100, 45, 20), true, 25},
        {"one pill", QRect(200, 30, 1, 1), false, 400},
        {"the whole editable area", QRect(10, 10, 236, 236), false, 6.25},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Map = TMap();
        // Harvard Yard's stray start in the band, and a cell there: neither is land to fit.
        Map.Starts.SetCount(1);
        Map.Start(0) = {1, 254, 8};
        Map.Cells[3][120] = Forest;
        // An empty rectangle has its right edge at -1, so the case without land fills nothing.
        for (int x = test.Land.left(); x <= test.Land.right(); ++x)
            for (int y = test.Land.top(); y <= test.Land.bottom(); ++y)
                Map.Cells[x][y] = Grass;
        // The single cell stands for the pill case: its Grass is taken away again, so the pill
        // alone counts as land.
        if (test.Land.size() == QSize(1, 1)) {
            Map.Cells[test.Land.x()][test.Land.y()] = DeepSea;
            Map.Pills.SetCount(1);
            Map.Pill(0) = {uint8_t(test.Land.x()), uint8_t(test.Land.y()), 0, 15, 0};
        }
        View.SetGridLines(test.GridLines);
        ZoomTo(View, 100);
        View.FitMap();
        EXPECT_EQ(View.ZoomPercent(), test.Zoom);

        // Without land the whole map is what has to fit and be centred.
        const QRect land = test.Land.isNull() ? QRect(0, 0, MapSize, MapSize) : test.Land;
        const QRect viewport = View.viewport()->rect();
        EXPECT_TRUE(viewport.contains(View.CellRect(land.topLeft()))) << "the land fits";
        EXPECT_TRUE(viewport.contains(View.CellRect(land.bottomRight())));
        // The middle of an even number of cells lies between two of them.
        const QPoint middle = View.CellAt(viewport.center());
        EXPECT_LE(std::abs(middle.x() - (land.left() + land.right() + 1) / 2), 1);
        EXPECT_LE(std::abs(middle.y() - (land.top() + land.bottom() + 1) / 2), 1);
        // The pill is already at 400 %, where there is no further level to try.
        if (View.CanZoomIn()) {
            View.ZoomIn();
            EXPECT_FALSE(viewport.contains(View.CellRect(land.topLeft())) &&
                         viewport.contains(View.CellRect(land.bottomRight())))
                << "one level more and it would not fit";
        }
    }
}

TEST_F(TZoomViewTest, CentreOnLandPutsTheLandsMiddleInTheViewsMiddle)
{
    struct TCase {
        const char* Name;
        QRect Land;
        QPoint Middle;
    };
    // Columns 20 to 30 and rows 200 to 240 have odd counts, so there is one middle cell, (25,
    // 220).
    for (const TCase& test : {TCase{"no land: the map's middle", QRect(), QPoint(128, 128)},
                              TCase{"land in a corner", QRect(20, 200, 11, 41), QPoint(25, 220)}}) {
        Map = TMap();
        for (int x = test.Land.left(); x <= test.Land.right(); ++x)
            for (int y = test.Land.top(); y <= test.Land.bottom(); ++y)
                Map.Cells[x][y] = Swamp;
        // Starts from the corner, so the position the last case left cannot pass for a result.
        ScrollTo(View, QPoint(0, 0));
        View.CentreOnLand();
        EXPECT_EQ(View.CellAt(View.viewport()->rect().center()), test.Middle) << test.Name;
    }
}

// The View menu's zoom items as the main window wires them.
class TZoomMenuTest : public ::testing::Test {
protected:
    TZoomMenuTest()
    {
        // The window takes ownership of the view, so the test does not delete it.
        Window.setCentralWidget(View);
        Window.resize(500, 400);
        ConnectZoomActions(Menu, *View);
        Window.show();
        // Shortcuts answer only in the active window, so being shown is not enough.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        View->setFocus();
    }

    // The order of these members matters. The menu is built from the window, the history and the
    // overview item, so they come first. The window deletes the view when it goes, and the map,
    // declared before it, is still there then.
    TMap Map;
    QMainWindow Window;
    QUndoStack History;
    QAction OverviewItem;
    TMainMenu Menu = BuildMainMenu(*Window.menuBar(), History, OverviewItem);
    TMapView* View = new TMapView(Map);
};

TEST_F(TZoomMenuTest, ShortcutsReachTheItems)
{
    struct TCase {
        QAction* Item;
        const char* Caption;
        Qt::Key Key;
        // Each level follows from the one before: 100, 200, 400, 200, 100, then 6.25. Zoom In is
        // reached by two keys, and both must work.
        double ZoomAfter;
    };
    // The map has no land: Fit Map shows it whole, which takes 6.25 % in this window.
    for (const TCase& test : {TCase{Menu.miViewZoomIn, "Zoom &In", Qt::Key_Equal, 200},
                              TCase{Menu.miViewZoomIn, "Zoom &In", Qt::Key_Plus, 400},
                              TCase{Menu.miViewZoomOut, "Zoom &Out", Qt::Key_Minus, 200},
                              TCase{Menu.miViewActualSize, "&Actual Size", Qt::Key_0, 100},
                              TCase{Menu.miViewFitMap, "&Fit Map", Qt::Key_9, 6.25}}) {
        EXPECT_EQ(test.Item->text(), test.Caption);
        QTest::keyClick(View, test.Key, Qt::ControlModifier);
        EXPECT_EQ(View->ZoomPercent(), test.ZoomAfter)
            << test.Caption << " by Ctrl+" << QKeySequence(test.Key).toString().toStdString();
    }
}

TEST_F(TZoomMenuTest, MenuZoomKeepsTheMiddleCell)
{
    // These offsets lie well inside the map, so the middle cell can stay in the middle down to 25
    // %; near an edge the scroll range would stop it.
    View->horizontalScrollBar()->setValue(1500);
    View->verticalScrollBar()->setValue(1700);
    const QPoint middle = View->viewport()->rect().center();
    const QPoint cell = View->CellAt(middle);
    // From 100 % through 200, 400, 200, 100, 50 and 25, then straight back to 100.
    for (QAction* item : {Menu.miViewZoomIn, Menu.miViewZoomIn, Menu.miViewZoomOut, Menu.miViewZoomOut,
                          Menu.miViewZoomOut, Menu.miViewZoomOut, Menu.miViewActualSize}) {
        item->trigger();
        EXPECT_EQ(View->CellAt(middle), cell) << item->objectName().toStdString() << " to " << View->ZoomPercent();
    }
    EXPECT_EQ(View->ZoomPercent(), 100);
}

TEST_F(TZoomMenuTest, ZoomItemsGreyAtTheEndsOfTheRange)
{
    EXPECT_TRUE(Menu.miViewZoomIn->isEnabled());
    EXPECT_TRUE(Menu.miViewZoomOut->isEnabled());
    // Zooms the view directly and not through the menu, so the items must follow the view itself.
    ZoomTo(*View, 400);
    EXPECT_FALSE(Menu.miViewZoomIn->isEnabled());
    EXPECT_TRUE(Menu.miViewZoomOut->isEnabled());
    ZoomTo(*View, 6.25);
    EXPECT_TRUE(Menu.miViewZoomIn->isEnabled());
    EXPECT_FALSE(Menu.miViewZoomOut->isEnabled());
}

} // namespace
