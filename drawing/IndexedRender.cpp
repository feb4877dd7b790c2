#include "IndexedRender.h"

#include <cstring>
#include <vector>

#include "CellDrawing.h"
#include "ExactPalette.h"
#include "Map.h"
#include "ObjectLookup.h"

namespace {

constexpr QRgb GridLineColour = qRgb(192, 192, 192);
constexpr int TilesPerSheet = 256;

// The cells of one render as colour indices of one palette, each tile indexed
// the first time a cell shows it. A cell with a start arrow is drawn on its
// own and indexed, as there are only a few of them.
class TIndexTiles {
public:
    TIndexTiles(const TMapPictures& pictures, const TGridGeometry& geometry)
        : FPictures(pictures), FGeometry(geometry), FTileBytes(geometry.CellSize * geometry.CellSize),
          FTiles(2 * TilesPerSheet * FTileBytes), FIndexed(2 * TilesPerSheet, false)
    {
    }

    // The CellSize rows of CellSize indices that cell (x, y) shows, one after
    // the other; nullptr once they need a 257th colour. An arrow cell's
    // indices last until the next arrow cell is asked for.
    const uchar* Cell(const TMap& map, const TObjectLookup& objects, int x, int y)
    {
        const TCellLayers layers = CellLayers(map, objects, x, y);
        if (layers.Start >= 0)
            return ArrowCell(map, objects, x, y);
        const int slot = layers.Tile + (layers.Mined ? TilesPerSheet : 0);
        uchar* indices = FTiles.data() + slot * FTileBytes;
        if (!FIndexed[slot]) {
            const TTileSheet& sheet = FPictures.Sheet(FGeometry.CellSize, layers.Mined);
            if (!IndexPixels(sheet.Image, sheet.TileRect(layers.Tile), indices))
                return nullptr;
            FIndexed[slot] = true;
        }
        return indices;
    }

    // The index of the grid lines' colour, or -1 once it would be a 257th.
    int LineIndex()
    {
        uchar index = 0;
        return FPalette.Index(&GridLineColour, 1, &index) ? index : -1;
    }

    const QList<QRgb>& Colours() const { return FPalette.Colours(); }

private:
    const uchar* ArrowCell(const TMap& map, const TObjectLookup& objects, int x, int y)
    {
        const int size = FGeometry.CellSize;
        QImage cell(size, size, QImage::Format_RGB32);
        DrawCellRow(cell, map, objects, x, y, 1, QRect(), FPictures, TGridGeometry{size, 0, FGeometry.ZoomPercent});
        FArrowCell.resize(FTileBytes);
        return IndexPixels(cell, cell.rect(), FArrowCell.data()) ? FArrowCell.data() : nullptr;
    }

    bool IndexPixels(const QImage& image, const QRect& rect, uchar* indices)
    {
        for (int v = 0; v < rect.height(); ++v) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(rect.top() + v)) + rect.left();
            if (!FPalette.Index(row, rect.width(), indices + v * rect.width()))
                return false;
        }
        return true;
    }

    const TMapPictures& FPictures;
    const TGridGeometry FGeometry;
    const int FTileBytes;
    TExactPalette FPalette;
    std::vector<uchar> FTiles;
    std::vector<bool> FIndexed;
    std::vector<uchar> FArrowCell;
};

} // namespace

std::optional<QImage> RenderMapIndexed(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    const int size = geometry.CellSize;
    const int pitch = geometry.Pitch();
    QImage picture(MapSize * pitch, MapSize * pitch, QImage::Format_Indexed8);
    TIndexTiles tiles(pictures, geometry);
    const TObjectLookup& objects = ObjectLookupFor(map);
    const int lineIndex = geometry.LineWidth > 0 ? tiles.LineIndex() : 0;
    if (lineIndex < 0)
        return std::nullopt;
    uchar* const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    // An arrow cell's indices are overwritten by the next one's, so the
    // cells of a row go down one at a time, each whole.
    for (int y = 0; y < MapSize; ++y) {
        uchar* const top = bits + y * pitch * stride;
        for (int x = 0; x < MapSize; ++x) {
            const uchar* cell = tiles.Cell(map, objects, x, y);
            if (!cell)
                return std::nullopt;
            uchar* to = top + x * pitch;
            for (int v = 0; v < size; ++v, to += stride, cell += size) {
                std::memcpy(to, cell, size);
                std::memset(to + size, lineIndex, geometry.LineWidth);
            }
        }
        for (int v = size; v < pitch; ++v)
            std::memset(top + v * stride, lineIndex, picture.width());
    }
    picture.setColorTable(tiles.Colours());
    return picture;
}
