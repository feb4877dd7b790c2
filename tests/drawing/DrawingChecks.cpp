/*
 * Supplies what the drawing tests share: a map with varied cells, one set of synthetic pictures, a
 * cell drawn alone, and the check of that cell against an expected picture. DrawAlone fills its
 * canvas with Sentinel before it draws, and ShowsExactly relies on that to find paint outside the
 * cell. Shows maps cell pixels back to a 16 x 16 picture through SourcePixel and leaves the
 * comparison to ShowsExactly.
 */
#include "DrawingChecks.h"

#include <QPainter>

#include "CellDrawing.h"
#include "Map.h"

namespace {

testing::AssertionResult Mismatch(const char* what, int x, int y, QRgb actual, QRgb expected)
{
    return testing::AssertionFailure() << what << " pixel (" << x << ", " << y << ") is " << std::hex << (actual & 0xffffff)
                                       << ", expected " << (expected & 0xffffff);
}

} // namespace

TPicture Terrain(int tile, bool mined)
{
    return [=](int u, int v) { return mined && IsMarkPixel(u, v) ? MarkYellow : TilePixel(tile, u, v); };
}

TMap MixedMap()
{
    TMap map;
    // A step right adds 7 and a step down adds 3, modulo 17, so direct neighbours differ: cells
    // (0, 0), (1, 0) and (0, 1) hold 0, 7 and 3.
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            map.Cells[x][y] = static_cast<uint8_t>((x * 7 + y * 3) % 17);
    return map;
}

const TMapPictures& SharedSyntheticPictures()
{
    static const TMapPictures pictures = SyntheticPictures();
    return pictures;
}

TDrawnCell DrawAlone(const TMap& map, int x, int y, int cellSize, bool selected, const TMapPictures& pictures)
{
    TDrawnCell cell{QImage(3 * cellSize, 3 * cellSize, QImage::Format_RGB32), QRect(cellSize, cellSize, cellSize, cellSize)};
    cell.Canvas.fill(Sentinel);
    QPainter painter(&cell.Canvas);
    DrawCell(painter, map, x, y, cell.Rect, selected, pictures);
    return cell;
}

testing::AssertionResult ShowsExactly(const TDrawnCell& cell, const TPicture& cellPicture, bool arrowAllowed)
{
    for (int y = 0; y < cell.Canvas.height(); ++y)
        for (int x = 0; x < cell.Canvas.width(); ++x) {
            const QRgb actual = cell.Canvas.pixel(x, y);
            if (!cell.Rect.contains(x, y)) {
                if (actual != Sentinel)
                    return Mismatch("outside", x, y, actual, Sentinel);
                continue;
            }
            const int u = x - cell.Rect.left();
            const int v = y - cell.Rect.top();
            const QRgb expected = cellPicture(u, v);
            if (actual != expected && !(arrowAllowed && actual == ArrowBlue))
                return Mismatch("cell", u, v, actual, expected);
        }
    return testing::AssertionSuccess();
}

testing::AssertionResult Shows(const TDrawnCell& cell, const TPicture& picture, bool arrowAllowed)
{
    const int size = cell.Rect.width();
    return ShowsExactly(
        cell, [&](int u, int v) { return picture(SourcePixel(size, u), SourcePixel(size, v)); }, arrowAllowed);
}

// At 17, pixels 0 to 8 stay as they are, 9 gives 8 again and 16 gives 15. Any other size passes
// through unchanged.
int SourcePixel(int cellSize, int pixel) { return cellSize == 17 && pixel > 8 ? pixel - 1 : pixel; }
