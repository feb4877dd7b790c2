/*
 * Prepares four tile sheets from three pictures: plain and mine-marked, each with 16-pixel and
 * 17-pixel tiles. The constructor first fits the pictures to fixed sizes, which the loops over raw
 * scan lines rely on, then lays the mark over a copy of the sheet and scales both. After that,
 * choosing a sheet is only a test of cell size and mark.
 */
#include "MapPictures.h"

#include <algorithm>

namespace {

constexpr int TileSize = 16;
constexpr int TilesPerSide = 16;
// One border pixel precedes the tiles, so tile 0 starts at (1, 1) and the side is 1 + 16 * 16 =
// 257.
constexpr int SheetSize = 1 + TilesPerSide * TileSize;
constexpr int ScaledTileSize = 17;
// A 16-pixel tile scaled to 17 pixels shows its middle row and column twice,
// which keeps the mine mark in the middle of the cell.
constexpr int DoubledPixel = 8;

QImage Fitted(const QImage& picture, int size, QRgb padding)
{
    // RGB32 holds one QRgb a pixel, which lets rows be copied as QRgb arrays. A null picture has
    // no rows, so it leaves padding alone.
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
                // A white mask pixel keeps the tile's colour; a black one clears it, so that the
                // mark's colour takes its place.
                row[x] = (row[x] & mask[u]) | mark[u];
            }
        }
    return mined;
}

// Scaled pixels 8 and 9 both come from source pixel 8, and the last one, 16, from 15.
int SourcePixel(int scaledPixel) { return scaledPixel <= DoubledPixel ? scaledPixel : scaledPixel - 1; }

int SourceCoordinate(int scaledCoordinate)
{
    const int tile = scaledCoordinate / ScaledTileSize;
    // The 1 skips the source's border. Scaled coordinate 26 is pixel 9 of tile 1, so it reads 1 +
    // 16 + 8 = 25.
    return 1 + tile * TileSize + SourcePixel(scaledCoordinate % ScaledTileSize);
}

TTileSheet ScaledTo17(const QImage& sheet)
{
    const int size = TilesPerSide * ScaledTileSize;
    QImage scaled(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(sheet.constScanLine(SourceCoordinate(y)));
        QRgb* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size; ++x)
            to[x] = from[SourceCoordinate(x)];
    }
    // The border is not carried over, hence origin 0 here against 1 for the 16-pixel sheets.
    return TTileSheet{scaled, 0, ScaledTileSize};
}

} // namespace

TMapPictures::TMapPictures(const QImage& tiles, const QImage& mine, const QImage& mineMask)
{
    const QImage sheet = Fitted(tiles, SheetSize, qRgb(0, 0, 0));
    // The two paddings differ so that padded pixels leave the tile unchanged: AND with white keeps
    // it, and OR with black adds nothing.
    const QImage minedSheet = WithMineMark(sheet, Fitted(mine, TileSize, qRgb(0, 0, 0)),
                                           Fitted(mineMask, TileSize, qRgb(255, 255, 255)));
    Plain16 = TTileSheet{sheet, 1, TileSize};
    Mined16 = TTileSheet{minedSheet, 1, TileSize};
    Plain17 = ScaledTo17(sheet);
    Mined17 = ScaledTo17(minedSheet);
}

const TTileSheet& TMapPictures::Sheet(const QSize& cellSize, bool mined) const
{
    if (cellSize == QSize(ScaledTileSize, ScaledTileSize))
        return mined ? Mined17 : Plain17;
    return mined ? Mined16 : Plain16;
}

TMapPictures LoadMapPictures()
{
    return TMapPictures(QImage(QStringLiteral(":/pictures/tiles.png")), QImage(QStringLiteral(":/pictures/mine.png")),
                        QImage(QStringLiteral(":/pictures/minemask.png")));
}
