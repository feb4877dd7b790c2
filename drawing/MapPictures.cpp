#include "MapPictures.h"

#include "BuiltInPicture.h"
#include <algorithm>
#include <vector>

namespace {

constexpr int TileSize = 16;
constexpr int TilesPerSide = 16;
constexpr int SheetSize = 1 + TilesPerSide * TileSize;
constexpr int GridCellSize = 17;
// A 16-pixel tile scaled to 17 pixels shows its middle row and column twice,
// which keeps the mine mark in the middle of the cell.
constexpr int DoubledPixel = 8;

QImage Fitted(const QImage& picture, int size, QRgb padding)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage fitted(size, size, QImage::Format_RGB32);
    fitted.fill(padding);
    const int width = std::min(size, source.width());
    for (int y = 0; y < std::min(size, source.height()); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        std::copy_n(from, width, reinterpret_cast<QRgb*>(fitted.scanLine(y)));
    }
    return fitted;
}

QImage WithMineMark(const QImage& sheet, const QImage& mine, const QImage& mineMask)
{
    QImage mined = sheet.copy();
    for (int tileY = 0; tileY < TilesPerSide; ++tileY)
        for (int v = 0; v < TileSize; ++v) {
            QRgb* row = reinterpret_cast<QRgb*>(mined.scanLine(1 + tileY * TileSize + v));
            const QRgb* mark = reinterpret_cast<const QRgb*>(mine.constScanLine(v));
            const QRgb* mask = reinterpret_cast<const QRgb*>(mineMask.constScanLine(v));
            for (int x = 1; x < SheetSize; ++x) {
                const int u = (x - 1) % TileSize;
                row[x] = (row[x] & mask[u]) | mark[u];
            }
        }
    return mined;
}

// The pixel of a 16-pixel picture that pixel `pixel` of a cell of cellSize
// shows. A 17-pixel cell shows the middle pixel twice, and multiples of 17
// scale that cell; other sizes take the source pixel nearest each pixel's
// centre, the lower of two equally near. So 16 and 17 pixels look as they
// always have, every size is the nearest-neighbour scaling of one of them,
// and at 4 pixels the mine mark still shows, as a 2 x 2 square.
int SourcePixel(int cellSize, int pixel)
{
    if (cellSize % GridCellSize == 0) {
        const int gridPixel = pixel / (cellSize / GridCellSize);
        return gridPixel <= DoubledPixel ? gridPixel : gridPixel - 1;
    }
    return ((2 * pixel + 1) * TileSize - 1) / (2 * cellSize);
}

// Sheet coordinate (border included) of scaled coordinate c.
int SheetCoordinate(int cellSize, int c) { return 1 + TileSize * (c / cellSize) + SourcePixel(cellSize, c % cellSize); }

TTileSheet Scaled(const QImage& sheet, int cellSize)
{
    const int size = TilesPerSide * cellSize;
    std::vector<int> sourceColumn(size);
    for (int x = 0; x < size; ++x)
        sourceColumn[x] = SheetCoordinate(cellSize, x);
    QImage scaled(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(sheet.constScanLine(SheetCoordinate(cellSize, y)));
        QRgb* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size; ++x)
            to[x] = from[sourceColumn[x]];
    }
    return TTileSheet{scaled, cellSize};
}

} // namespace

TMapPictures::TMapPictures(const QImage& tiles, const QImage& mine, const QImage& mineMask)
    : FPlain(Fitted(tiles, SheetSize, qRgb(0, 0, 0))),
      FMined(WithMineMark(FPlain, Fitted(mine, TileSize, qRgb(0, 0, 0)),
                          Fitted(mineMask, TileSize, qRgb(255, 255, 255))))
{
}

const TTileSheet& TMapPictures::Sheet(int cellSize, bool mined) const
{
    auto found = FScaled.find(cellSize);
    if (found == FScaled.end())
        found = FScaled.emplace(cellSize, TScaledSheets{Scaled(FPlain, cellSize), Scaled(FMined, cellSize)}).first;
    return mined ? found->second.Mined : found->second.Plain;
}

TMapPictures LoadMapPictures()
{
    return TMapPictures(BuiltInPicture("tiles"), BuiltInPicture("mine"), BuiltInPicture("minemask"));
}
