/*
 * Checks the small map picture in which a cell is one or two pixels wide. Terrain is compared with
 * averages worked out here from the full tiles, and cells with objects with the fixed colours of
 * TReducedMapPicture. The picture is kept between calls to Picture, so changes to the map appear
 * only once MarkChanged has named their cells. Paint is then compared with a copy of that picture,
 * with the selection inverted.
 */
#include <QPainter>

#include "DrawingChecks.h"
#include "Map.h"
#include "ReducedMapPicture.h"

namespace {

constexpr int ReducedSizes[] = {1, 2};

// The mean of the square of picture that pixel (u, v) of a cell of cellSize stands for, rounded.
QRgb MeanOf(const TPicture& picture, int cellSize, int u, int v)
{
    // The cell size must divide 16. Size 1 averages the whole tile of 256 pixels, size 2 four
    // blocks of 64.
    const int block = 16 / cellSize;
    int red = 0, green = 0, blue = 0;
    for (int j = 0; j < block; ++j)
        for (int i = 0; i < block; ++i) {
            const QRgb pixel = picture(u * block + i, v * block + j);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    const int count = block * block;
    // Adding half the count before dividing rounds to the nearest value: a sum of 96 over 64
    // pixels is 1.5 and gives (96 + 32) / 64 = 2.
    return qRgb((red + count / 2) / count, (green + count / 2) / count, (blue + count / 2) / count);
}

// Pixel (u, v) of cell (x, y) in a picture of cells of cellSize.
QRgb CellPixel(const QImage& picture, int cellSize, int x, int y, int u = 0, int v = 0)
{
    return picture.pixel(x * cellSize + u, y * cellSize + v);
}

TEST(ReducedMapPicture, ACellShowsTheMeanColoursOfItsTileWithTheMineMarkWhereItHasOne)
{
    struct TCase {
        int X, Y;
        uint8_t Code;
        bool Mark;
    };
    // The mark depends on position as well as code: DeepSea carries it at (3, 3) but not at (10,
    // 10), and plain Grass carries it at (246, 100).
    const TCase cases[] = {
        {50, 50, Grass, false}, {51, 50, Road, false},     {52, 50, MinedForest, true},
        {3, 3, DeepSea, true},  {10, 10, DeepSea, false},  {246, 100, Grass, true},
    };
    for (const int size : ReducedSizes) {
        TMap map;
        // All codes go in before any tile is looked up, because the cells at columns 50 to 52 are
        // neighbours and affect each other's tiles.
        for (const TCase& c : cases)
            map.Cells[c.X][c.Y] = c.Code;
        TReducedMapPicture reduced(SharedSyntheticPictures(), size);
        const QImage& picture = reduced.Picture(map);
        ASSERT_EQ(picture.size(), QSize(256 * size, 256 * size));
        for (const TCase& c : cases)
            for (int v = 0; v < size; ++v)
                for (int u = 0; u < size; ++u)
                    EXPECT_EQ(CellPixel(picture, size, c.X, c.Y, u, v),
                              MeanOf(Terrain(map.TileIndex(c.X, c.Y), c.Mark), size, u, v))
                        << "cell (" << c.X << ", " << c.Y << ") pixel (" << u << ", " << v << ") at " << size;
    }
}

TEST(ReducedMapPicture, ObjectsFillTheirCellsBaseOverPillOverStart)
{
    TMap map;
    for (int x = 60; x <= 64; ++x)
        map.Cells[x][60] = Grass;
    map.Starts.SetCount(3);
    map.Start(0) = {60, 60, 0};
    map.Start(1) = {61, 60, 4};
    map.Start(2) = {62, 60, 8};
    map.Pills.SetCount(3);
    map.Pill(0) = {61, 60, 0, 0, 0}; // Armour 0, a faint outline at full size, still shows
    map.Pill(1) = {62, 60, 0, 15, 0};
    map.Pill(2) = {63, 60, 0, 7, 0};
    map.Bases.SetCount(2);
    map.Base(0) = {62, 60, 0, 0, 0, 0};
    map.Base(1) = {64, 60, 0, 0, 0, 0};
    // Cell 60 holds a start alone, 61 a start under a pill, 62 all three kinds, 63 a pill alone
    // and 64 a base alone.
    const QRgb expected[] = {TReducedMapPicture::StartColour, TReducedMapPicture::PillColour,
                             TReducedMapPicture::BaseColour, TReducedMapPicture::PillColour,
                             TReducedMapPicture::BaseColour};
    for (const int size : ReducedSizes) {
        TReducedMapPicture reduced(SharedSyntheticPictures(), size);
        const QImage& picture = reduced.Picture(map);
        for (int i = 0; i < 5; ++i)
            for (int v = 0; v < size; ++v)
                for (int u = 0; u < size; ++u)
                    EXPECT_EQ(CellPixel(picture, size, 60 + i, 60, u, v), expected[i]) << "cell " << 60 + i << " at " << size;
    }
}

TEST(ReducedMapPicture, OnlyTheCellsMarkedChangedAreDrawnAgain)
{
    TMap map;
    TReducedMapPicture reduced(SharedSyntheticPictures(), 2);
    // Picture returns a reference to an image that is drawn on again later, so the old state has
    // to be copied.
    const QImage before = reduced.Picture(map).copy();

    map.Cells[100][100] = Forest;
    map.Cells[200][30] = Forest;
    map.Pills.SetCount(1);
    map.Pill(0) = {150, 150, 0, 15, 0};
    // The mark covers the first forest cell and its neighbours. The second forest and the pill
    // have changed too but stay unmarked.
    reduced.MarkChanged(QRect(99, 99, 3, 3));
    const QImage& after = reduced.Picture(map);
    EXPECT_EQ(CellPixel(after, 2, 100, 100), MeanOf(Terrain(map.TileIndex(100, 100), false), 2, 0, 0));
    EXPECT_EQ(CellPixel(after, 2, 200, 30), CellPixel(before, 2, 200, 30)) << "not marked, not drawn";
    EXPECT_EQ(CellPixel(after, 2, 150, 150), CellPixel(before, 2, 150, 150));

    // Two separate marks come before the next call to Picture, and both must take effect.
    reduced.MarkChanged(QRect(150, 150, 1, 1));
    reduced.MarkChanged(QRect(199, 29, 3, 3));
    EXPECT_EQ(CellPixel(reduced.Picture(map), 2, 150, 150), TReducedMapPicture::PillColour);
    // Both forest cells stand alone in the same surroundings, so they have the same tile and the
    // same mean colour.
    EXPECT_EQ(CellPixel(reduced.Picture(map), 2, 200, 30), CellPixel(after, 2, 100, 100));
}

TEST(ReducedMapPicture, PaintCopiesTheAreaWithTheSelectionInverted)
{
    TMap map;
    map.Cells[20][20] = Grass;
    TReducedMapPicture reduced(SharedSyntheticPictures(), 2);
    const QImage whole = reduced.Picture(map).copy();
    const QRect area(30, 31, 20, 17); // map pixels: cells 15 to 24 across, half cells at the edges below
    // The selection is in cells, unlike the area. It spans columns 18 to 27, past the area's last
    // column 24, so selected cells beyond the area must remain Sentinel.
    const QRect selection(18, 18, 10, 3);

    QImage canvas(whole.size(), QImage::Format_RGB32);
    canvas.fill(Sentinel);
    QPainter painter(&canvas);
    reduced.Paint(painter, map, area, selection);
    // The painter is still in scope here, so it is ended by hand before the canvas is read.
    painter.end();

    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QPoint cell(x / 2, y / 2);
            const QRgb expected = !area.contains(x, y)          ? Sentinel
                                  : selection.contains(cell) ? Inverted(whole.pixel(x, y))
                                                             : whole.pixel(x, y);
            ASSERT_EQ(canvas.pixel(x, y), expected) << "pixel (" << x << ", " << y << ")";
        }
}

} // namespace
