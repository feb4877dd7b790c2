/*
 * Keeps one picture of the whole map at a few pixels per cell and repaints just its stale part.
 * The constructor averages the tile sheets into small colour blocks and marks the whole grid
 * stale. MarkChanged widens the stale rectangle; Picture, which Paint also goes through, redraws
 * that rectangle from the map and empties it. A changed cell that nobody marks therefore keeps its
 * old pixels.
 */
#include "ReducedMapPicture.h"

#include <QPainter>

#include <algorithm>

#include "CellDrawing.h"
#include "MapPictures.h"
#include "Map.h"

namespace {

constexpr int TileSize = 16;
constexpr int TileCount = 256;
const QRect WholeGrid(0, 0, MapSize, MapSize);

// For every tile of the 16-pixel sheet, cellSize x cellSize colours: each the
// mean of the square of the tile that its pixel stands for, rounded.
std::vector<QRgb> MeanColours(const TTileSheet& sheet, int cellSize)
{
    // At cell size 2 a block is 8 pixels wide and each mean covers 64 pixels. A size above 16
    // would make block 0 and the division by pixels fail.
    const int block = TileSize / cellSize;
    const int pixels = block * block;
    std::vector<QRgb> colours;
    colours.reserve(TileCount * cellSize * cellSize);
    for (int tile = 0; tile < TileCount; ++tile) {
        const QRect rect = sheet.TileRect(tile);
        for (int v = 0; v < cellSize; ++v)
            for (int u = 0; u < cellSize; ++u) {
                int red = 0, green = 0, blue = 0;
                for (int j = 0; j < block; ++j) {
                    const QRgb* line = reinterpret_cast<const QRgb*>(sheet.Image.constScanLine(rect.top() + v * block + j));
                    for (int i = 0; i < block; ++i) {
                        const QRgb pixel = line[rect.left() + u * block + i];
                        red += qRed(pixel);
                        green += qGreen(pixel);
                        blue += qBlue(pixel);
                    }
                }
                // Adding half the divisor rounds to nearest: a sum of 400 over 256 pixels gives
                // 528 / 256 = 2, where plain division gives 1.
                const auto mean = [pixels](int sum) { return (sum + pixels / 2) / pixels; };
                colours.push_back(qRgb(mean(red), mean(green), mean(blue)));
            }
    }
    return colours;
}

} // namespace

TReducedMapPicture::TReducedMapPicture(const TMapPictures& pictures, int cellSize)
    : FCellSize(cellSize),
      FPlainColours(MeanColours(pictures.Sheet(TileSize, false), cellSize)),
      FMinedColours(MeanColours(pictures.Sheet(TileSize, true), cellSize)),
      FImage(MapSize * cellSize, MapSize * cellSize, QImage::Format_RGB32),
      FStale(WholeGrid)
{
}

void TReducedMapPicture::MarkChanged(const QRect& cells)
{
    // Clipping keeps Redraw inside the image and the cell array. The union is a bounding
    // rectangle, so marking (0, 0) and (9, 9) redraws all 100 cells between them.
    FStale |= cells & WholeGrid;
}

const QImage& TReducedMapPicture::Picture(const TMap& map)
{
    // The map is not remembered: passing a different one shows its cells only where they have been
    // marked.
    if (!FStale.isEmpty()) {
        Redraw(map, FStale);
        FStale = QRect();
    }
    return FImage;
}

void TReducedMapPicture::Paint(QPainter& painter, const TMap& map, const QRect& area, const QRect& selection)
{
    const QRect shown = area & FImage.rect();
    if (shown.isEmpty())
        return;
    painter.drawImage(shown.topLeft(), Picture(map), shown);
    // Cells to pixels: at cell size 2, a 5 x 1 selection at (3, 4) becomes 10 x 2 pixels at (6,
    // 8).
    const QRect selected =
        QRect(selection.topLeft() * FCellSize, selection.size() * FCellSize) & shown;
    if (selected.isEmpty())
        return;
    painter.save();
    // This mode inverts what is already painted, whatever the fill colour, so the map must be
    // drawn first.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(selected, Qt::black);
    painter.restore();
}

void TReducedMapPicture::Redraw(const TMap& map, const QRect& cells)
{
    const int size = FCellSize;
    // If a caller still holds a copy of the image, bits() detaches from it first, so that copy
    // keeps its old pixels.
    uchar* const bits = FImage.bits();
    const qsizetype stride = FImage.bytesPerLine();
    const auto pixelAt = [&](int x, int y) { return reinterpret_cast<QRgb*>(bits + y * stride) + x; };
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const std::vector<QRgb>& colours = ShowsMineMark(map, x, y) ? FMinedColours : FPlainColours;
            // Each tile owns size * size consecutive colours: at size 2, tile 5 starts at entry
            // 20.
            const QRgb* tile = colours.data() + map.TileIndex(x, y) * size * size;
            for (int v = 0; v < size; ++v)
                std::copy_n(tile + v * size, size, pixelAt(x * size, y * size + v));
        }
    // Objects last, the winning kind over the others; every record is looked
    // at once, rather than every cell searching the lists.
    const struct {
        const TStaticList& List;
        QRgb Colour;
    } kinds[] = {{map.Starts, StartColour}, {map.Pills, PillColour}, {map.Bases, BaseColour}};
    for (const auto& kind : kinds)
        for (int i = 0; i < kind.List.Count(); ++i) {
            const uint8_t* record = kind.List.Items(i);
            // An object that moves needs both its old and its new cell marked, or it stays visible
            // at the old one.
            if (!cells.contains(record[0], record[1]))
                continue;
            for (int v = 0; v < size; ++v)
                std::fill_n(pixelAt(record[0] * size, record[1] * size + v), size, kind.Colour);
        }
}
