/*
 * Turns a map into rows of colour indices in two steps. Make visits every cell, numbers the
 * colours of each tile it meets through one shared palette, and leaves the cell a pointer to its
 * block of indices. DrawRow then only copies from those blocks. The pointers stay good because
 * FTiles gets its full length before the first one is taken, map nodes do not move, and a filled
 * block is never resized.
 */
#include "IndexedRender.h"

#include <cstring>

#include "CellDrawing.h"
#include "ExactPalette.h"
#include "Map.h"
#include "ObjectLookup.h"

namespace {

constexpr QRgb GridLineColour = qRgb(192, 192, 192);
constexpr int TilesPerSheet = 256;

// Appends the indices of rect of image, a row after the other, to indices;
// false once they need a 257th colour.
bool IndexPixels(TExactPalette& palette, const QImage& image, const QRect& rect, std::vector<uchar>& indices)
{
    indices.resize(size_t(rect.width()) * rect.height());
    for (int v = 0; v < rect.height(); ++v) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(rect.top() + v)) + rect.left();
        if (!palette.Index(row, rect.width(), indices.data() + v * rect.width()))
            return false;
    }
    return true;
}

} // namespace

std::optional<TIndexedRender> TIndexedRender::Make(const TMap& map, const TMapPictures& pictures,
                                                   const TGridGeometry& geometry)
{
    TIndexedRender render(geometry);
    TExactPalette palette;
    const int size = geometry.CellSize;
    uchar lineIndex = 0;
    // With lines, their grey is numbered first and gets index 0. Without them no pixel uses
    // FLineIndex, as DrawRow then fills zero bytes after each cell.
    if (geometry.LineWidth > 0 && !palette.Index(&GridLineColour, 1, &lineIndex))
        return std::nullopt;
    render.FLineIndex = lineIndex;
    render.FTiles.resize(2 * TilesPerSheet);
    render.FCells.resize(MapSize * MapSize);
    const TObjectLookup& objects = ObjectLookupFor(map);
    const TTileSheet* const sheets[] = {&pictures.Sheet(size, false), &pictures.Sheet(size, true)};
    for (int y = 0; y < MapSize; ++y)
        for (int x = 0; x < MapSize; ++x) {
            const TCellLayers layers = CellLayers(map, objects, x, y);
            std::vector<uchar>* indices;
            if (layers.Start >= 0) {
                // Only a few cells hold an arrow: each is drawn on its own.
                QImage cell(size, size, QImage::Format_RGB32);
                DrawCellRow(cell, map, objects, x, y, 1, QRect(), pictures, TGridGeometry{size, 0, geometry.ZoomPercent});
                indices = &render.FArrowCells[y * MapSize + x];
                if (!IndexPixels(palette, cell, cell.rect(), *indices))
                    return std::nullopt;
            } else {
                // Plain tile 5 has slot 5 and mined tile 5 has slot 261. An empty block marks a
                // tile not met before, so each slot is indexed once.
                indices = &render.FTiles[layers.Tile + (layers.Mined ? TilesPerSheet : 0)];
                const TTileSheet& sheet = *sheets[layers.Mined];
                if (indices->empty() && !IndexPixels(palette, sheet.Image, sheet.TileRect(layers.Tile), *indices))
                    return std::nullopt;
            }
            render.FCells[y * MapSize + x] = indices->data();
        }
    render.FColours = palette.Colours();
    return render;
}

void TIndexedRender::DrawRow(int y, uchar* to) const
{
    const int size = FGeometry.CellSize;
    const int pitch = FGeometry.Pitch();
    // With cells of 17 pixels and a line of 1, row 35 gives v = 35 % 18 = 17: the line below the
    // second row of cells.
    const int v = y % pitch;
    if (v >= size) {
        std::memset(to, FLineIndex, Size());
        return;
    }
    const uchar* const* cells = FCells.data() + (y / pitch) * MapSize;
    for (int x = 0; x < MapSize; ++x, to += pitch) {
        std::memcpy(to, cells[x] + v * size, size);
        std::memset(to + size, FLineIndex, FGeometry.LineWidth);
    }
}
