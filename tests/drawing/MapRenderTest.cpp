/*
 * Checks full map renders and partial paints pixel by pixel, using synthetic pictures and a map
 * whose neighbouring cells differ. OnGridLine separates line pixels from cell pixels, and the two
 * follow different rules: a cell that meets the painted area is drawn whole, while lines stop at
 * the area's edge. Canvases start filled with Sentinel, so both missing and stray paint can be
 * recognised.
 */
#include <QPainter>

#include "DrawingChecks.h"
#include "Map.h"
#include "MapRender.h"

namespace {

bool OnGridLine(const TGridGeometry& geometry, int x, int y)
{
    // With 16-pixel cells and a pitch of 18, remainders 16 and 17 are line pixels. Without lines
    // the pitch equals the cell size, so no pixel qualifies.
    return x % geometry.Pitch() >= geometry.CellSize || y % geometry.Pitch() >= geometry.CellSize;
}

QImage Canvas(int cells, const TGridGeometry& geometry)
{
    QImage canvas(cells * geometry.Pitch(), cells * geometry.Pitch(), QImage::Format_RGB32);
    canvas.fill(Sentinel);
    return canvas;
}

TEST(RenderMap, WholeMapWithAndWithoutGridLines)
{
    const TMap map = MixedMap();
    for (const auto& [geometry, size] : {std::pair(GridLinesOff, 4096), std::pair(GridLinesOn, 4608)}) {
        SCOPED_TRACE(testing::Message() << "cell size " << geometry.CellSize);
        const QImage image = RenderMap(map, SharedSyntheticPictures(), geometry);
        ASSERT_EQ(image.size(), QSize(size, size));
        // Faults are counted and checked once at the end, since an expectation for each pixel
        // could print millions of failures.
        int wrongCells = 0;
        int wrongLinePixels = 0;
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y) {
                const int tile = map.TileIndex(x, y);
                const QPoint topLeft(x * geometry.Pitch(), y * geometry.Pitch());
                const QPoint bottomRight = topLeft + QPoint(geometry.CellSize - 1, geometry.CellSize - 1);
                // Opposite corners of the tile catch a cell that is shifted or scaled wrongly as
                // well as one with the wrong tile.
                wrongCells += image.pixel(topLeft) != TilePixel(tile, 0, 0) ||
                              image.pixel(bottomRight) != TilePixel(tile, 15, 15);
            }
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                wrongLinePixels += OnGridLine(geometry, x, y) && image.pixel(x, y) != GridGrey;
        EXPECT_EQ(wrongCells, 0);
        EXPECT_EQ(wrongLinePixels, 0);
    }
}

TEST(PaintMapArea, PaintsOnlyTheCellsAndLinesMeetingTheArea)
{
    struct TCase {
        TGridGeometry Geometry;
        QRect Area;
        QRect Cells;
    };
    // The expected cells come from dividing the area's first and last pixels by the pitch. Columns
    // 20 to 49 give cells 1 to 3 at pitch 16, but 1 to 2 at pitch 18. The last two areas end on a
    // line pixel: column 16 belongs to the line after cell 0, so cell 1 stays untouched.
    const TCase cases[] = {
        {GridLinesOff, QRect(20, 40, 30, 5), QRect(QPoint(1, 2), QPoint(3, 2))},
        {GridLinesOff, QRect(16, 32, 32, 16), QRect(QPoint(1, 2), QPoint(2, 2))},
        {GridLinesOn, QRect(20, 40, 30, 5), QRect(QPoint(1, 2), QPoint(2, 2))},
        {GridLinesOn, QRect(18, 18, 35, 17), QRect(QPoint(1, 1), QPoint(2, 1))},
        {GridLinesOn, QRect(-10, -10, 27, 27), QRect(QPoint(0, 0), QPoint(0, 0))},
    };
    const TMap map = MixedMap();
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell size " << c.Geometry.CellSize << ", area " << c.Area.x() << ", "
                                        << c.Area.y() << " " << c.Area.width() << " x " << c.Area.height());
        QImage canvas = Canvas(8, c.Geometry);
        {
            QPainter painter(&canvas);
            PaintMapArea(painter, map, SharedSyntheticPictures(), c.Geometry, c.Area, QRect());
        }
        int wrongPixels = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb pixel = canvas.pixel(x, y);
                if (OnGridLine(c.Geometry, x, y))
                    wrongPixels += pixel != (c.Area.contains(x, y) ? GridGrey : Sentinel);
                else
                    wrongPixels += c.Cells.contains(x / c.Geometry.Pitch(), y / c.Geometry.Pitch()) == (pixel == Sentinel);
            }
        EXPECT_EQ(wrongPixels, 0);
    }
}

TEST(PaintMapArea, DrawsTheSelectedCellsSelected)
{
    const TMap map = MixedMap();
    const QRect selection(QPoint(1, 1), QPoint(2, 1));
    QImage canvas = Canvas(4, GridLinesOn);
    {
        QPainter painter(&canvas);
        PaintMapArea(painter, map, SharedSyntheticPictures(), GridLinesOn, canvas.rect(), selection);
    }
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const QRgb plain = TilePixel(map.TileIndex(x, y), 0, 0);
            EXPECT_EQ(canvas.pixel(x * 18, y * 18), selection.contains(x, y) ? Inverted(plain) : plain)
                << "cell " << x << ", " << y;
        }
    // Column 35 is 18 + 17, the line between the selected cells 1 and 2.
    EXPECT_EQ(canvas.pixel(35, 18), GridGrey) << "lines between selected cells stay grey";
}

} // namespace
