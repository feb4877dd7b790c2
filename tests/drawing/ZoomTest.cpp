/*
 * Checks how map cells are painted at several zooms, by looking at the pixels of single cells.
 * PaintedCell renders one cell into an image of its own with the synthetic pictures as artwork,
 * and the PaintMapArea tests read that image. Ordinary cells are held against a reference cell
 * scaled by nearest neighbour. The start arrow is checked point by point instead, since its size
 * and pen follow the zoom and not the cell.
 */
#include <QPainter>
#include <QPoint>

#include "DrawingChecks.h"
#include "Map.h"
#include "MapRender.h"

namespace {

// Cell (x, y) as PaintMapArea paints it at geometry.
QImage PaintedCell(const TMap& map, int x, int y, const TGridGeometry& geometry, bool selected = false)
{
    // Cells lie Pitch apart but are CellSize wide, so the position takes the one and the size the
    // other.
    const QRect cell(x * geometry.Pitch(), y * geometry.Pitch(), geometry.CellSize, geometry.CellSize);
    QImage image(cell.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; with the Sentinel colour, a pixel that painting leaves
    // out has a known value.
    image.fill(Sentinel);
    QPainter painter(&image);
    // Painting uses the coordinates of the whole map, so the shift brings this cell's corner to
    // (0, 0) of the small image.
    painter.translate(-cell.topLeft());
    // The area is in pixels, the selection in cells; an empty QRect stands for no selection.
    PaintMapArea(painter, map, SharedSyntheticPictures(), geometry, cell, selected ? QRect(x, y, 1, 1) : QRect());
    return image;
}

TEST(GridGeometryFor, CellsScaleWithTheZoomAndSmallCellsLoseTheirLines)
{
    struct TCase {
        int Zoom;
        bool Grid;
        int CellSize, LineWidth;
    };
    // From 100 % up, a cell with lines is 17 pixels times the zoom, 34 at 200 %, while its line
    // stays 1 wide. At 50 % the line takes no extra pixel, and at 25 % there is none.
    const TCase cases[] = {
        {25, false, 4, 0},   {25, true, 4, 0},   {50, false, 8, 0},   {50, true, 8, 1},   {100, false, 16, 0},
        {100, true, 17, 1},  {200, false, 32, 0}, {200, true, 34, 1}, {400, false, 64, 0}, {400, true, 68, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Zoom << " %, grid " << c.Grid);
        const TGridGeometry geometry = GridGeometryFor(c.Zoom, c.Grid);
        EXPECT_EQ(geometry.CellSize, c.CellSize);
        EXPECT_EQ(geometry.LineWidth, c.LineWidth);
        EXPECT_EQ(geometry.ZoomPercent, c.Zoom);
    }
}

TEST(PaintMapArea, ZoomedCellsAreTheHundredPercentCellScaledWithoutBlurring)
{
    struct TCell {
        const char* Name;
        int X, Y;
        bool Selected;
        std::function<void(TMap&)> Place;
    };
    const TCell cells[] = {
        {"terrain", 50, 50, false, [](TMap& m) { m.Cells[50][50] = Road; }},
        {"band mine mark", 0, 0, false, [](TMap&) {}},
        {"mined grass", 50, 50, false, [](TMap& m) { m.Cells[50][50] = MinedGrass; }},
        {"pill", 50, 50, false, [](TMap& m) { AddPill(m, 50, 50, 7); }},
        {"selected band cell", 3, 3, true, [](TMap&) {}},
    };
    // Below 100 % cells shrink the 16-pixel cell, lines or not; above it a
    // grid-line cell grows the 17-pixel one.
    struct TZoom {
        int Zoom;
        bool Grid;
        TGridGeometry Reference;
    };
    const TZoom zooms[] = {
        {25, false, GridLinesOff}, {25, true, GridLinesOff},  {50, false, GridLinesOff},  {50, true, GridLinesOff},
        {200, false, GridLinesOff}, {200, true, GridLinesOn}, {400, false, GridLinesOff}, {400, true, GridLinesOn},
    };
    for (const TCell& c : cells) {
        TMap map;
        c.Place(map);
        for (const TZoom& z : zooms) {
            SCOPED_TRACE(testing::Message() << c.Name << " at " << z.Zoom << " %, grid " << z.Grid);
            const TGridGeometry geometry = GridGeometryFor(z.Zoom, z.Grid);
            // FastTransformation picks source pixels without mixing them, so the images can be
            // compared for equality.
            const QImage expected = PaintedCell(map, c.X, c.Y, z.Reference, c.Selected)
                                        .scaled(geometry.CellSize, geometry.CellSize, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation);
            EXPECT_TRUE(PaintedCell(map, c.X, c.Y, geometry, c.Selected) == expected);
        }
    }
}

TEST(PaintMapArea, MineMarkStillShowsInFourPixelCells)
{
    const QImage cell = PaintedCell(TMap(), 0, 0, GridGeometryFor(25, false));
    // Shrinking 16 pixels to 4 takes every fourth one, starting at 1, so pixel 1 shows source
    // pixel 5. (5, 5) belongs to the mark; (1, 1), shown by pixel 0, does not.
    EXPECT_EQ(cell.pixel(1, 1), MarkYellow);
    EXPECT_EQ(cell.pixel(0, 0), TilePixel(TMap().TileIndex(0, 0), 1, 1));
}

TEST(PaintMapArea, StartArrowScalesWithTheZoomNotWithTheCell)
{
    struct TCase {
        // Sixteenths of a turn, anticlockwise on the screen: the tip P1 lies right of the centre
        // for 0, above it for 4 and below it for 12.
        uint8_t Direction;
        QPoint Points[4];
    };
    // P0 to P3 at 16 pixels to the unit around (16, 16).
    const TCase cases[] = {
        {0, {{12, 16}, {32, 16}, {24, 24}, {24, 8}}},
        {2, {{13, 19}, {27, 5}, {27, 16}, {16, 5}}},
        {4, {{16, 20}, {16, 0}, {24, 8}, {8, 8}}},
        {12, {{16, 12}, {16, 32}, {8, 24}, {24, 24}}},
    };
    // The points are the same for 32-pixel cells and for 34-pixel cells with lines, because the
    // arrow takes its scale from the zoom alone.
    for (const bool grid : {false, true}) {
        const TGridGeometry geometry = GridGeometryFor(200, grid);
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "direction " << int(c.Direction) << ", grid " << grid);
            TMap map;
            AddStart(map, 100, 100, c.Direction);
            const QImage cell = PaintedCell(map, 100, 100, geometry);
            // The tip of a 32-pixel cell lies just beyond it, clipped.
            for (const QPoint& point : c.Points)
                EXPECT_TRUE(!cell.rect().contains(point) || cell.pixel(point) == ArrowBlue)
                    << "at " << point.x() << ", " << point.y();
            EXPECT_NE(cell.pixel(geometry.CellSize - 1, geometry.CellSize - 1), ArrowBlue);
        }
    }
}

TEST(PaintMapArea, ArrowPenWidthScalesWithTheZoom)
{
    struct TCase {
        int Zoom;
        QPoint OnShaft;
        int Thickness;
    };
    // A column through the shaft of Direction 0, clear of the head.
    const TCase cases[] = {{100, {10, 8}, 2}, {200, {20, 16}, 4}, {400, {40, 32}, 8}};
    TMap map;
    AddStart(map, 100, 100, 0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Zoom << " %");
        const QImage cell = PaintedCell(map, 100, 100, GridGeometryFor(c.Zoom, false));
        // The whole column is counted, so it must cross nothing blue but the shaft: at 200 % the
        // shaft starts at x = 12 and the head at 24, with the column at 20.
        int blue = 0;
        for (int y = 0; y < cell.height(); ++y)
            blue += cell.pixel(c.OnShaft.x(), y) == ArrowBlue;
        EXPECT_EQ(cell.pixel(c.OnShaft), ArrowBlue);
        EXPECT_EQ(blue, c.Thickness);
    }
}

} // namespace
