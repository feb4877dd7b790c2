#include "MapRender.h"

#include <QPainter>

#include <algorithm>

#include "Map.h"
#include "ObjectLookup.h"

namespace {

constexpr QRgb GridLineColour = qRgb(192, 192, 192);

// Pixel rows [top, end) of each cell of row, leaving the lines between them.
void CopyCells(QPainter& painter, const QImage& row, const QPoint& topLeft, int top, int end,
               const TGridGeometry& geometry)
{
    if (top >= end)
        return;
    for (int left = 0; left < row.width(); left += geometry.Pitch())
        painter.drawImage(topLeft + QPoint(left, top), row, QRect(left, top, geometry.CellSize, end - top));
}

// Puts row down at topLeft. Its pixel rows inside area go down in one copy,
// lines and all; above and below area only the cells do, so lines outside
// area stay as they were.
void CopyRow(QPainter& painter, const QImage& row, const QPoint& topLeft, const QRect& area,
             const TGridGeometry& geometry)
{
    const int insideTop = std::clamp(area.top() - topLeft.y(), 0, row.height());
    const int insideEnd = std::clamp(area.bottom() + 1 - topLeft.y(), insideTop, row.height());
    // An empty source rect would copy the whole image.
    if (insideEnd > insideTop)
        painter.drawImage(topLeft + QPoint(0, insideTop), row, QRect(0, insideTop, row.width(), insideEnd - insideTop));
    CopyCells(painter, row, topLeft, 0, insideTop, geometry);
    CopyCells(painter, row, topLeft, insideEnd, row.height(), geometry);
}

} // namespace

void PaintMapArea(QPainter& painter, const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry,
                  const QRect& area, const QRect& selection)
{
    const int pitch = geometry.Pitch();
    const QRect mapArea = area & QRect(0, 0, MapSize * pitch, MapSize * pitch);
    if (mapArea.isEmpty())
        return;
    const QRect cells(QPoint(mapArea.left() / pitch, mapArea.top() / pitch),
                      QPoint(mapArea.right() / pitch, mapArea.bottom() / pitch));
    // One row of cells at a time is drawn off-screen and put down in as few
    // copies as the area allows: each cell copied onto the painter on its
    // own costs far more than its pixels once cells are small.
    QImage row(cells.width() * pitch - geometry.LineWidth, geometry.CellSize, QImage::Format_RGB32);
    // The cells never cover the lines between them, so these stay grey.
    row.fill(GridLineColour);
    const TObjectLookup& objects = ObjectLookupFor(map);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        // The lines go down first, under a whole row of cells at once: the
        // cells then cover all but the lines, while those pixels are still
        // in the cache. Line by line, the vertical ones would touch every
        // pixel row of the area once for each column.
        if (geometry.LineWidth > 0)
            painter.fillRect(QRect(mapArea.left(), y * pitch, mapArea.width(), pitch) & mapArea, QColor(GridLineColour));
        DrawCellRow(row, map, objects, cells.left(), y, cells.width(), selection, pictures, geometry);
        CopyRow(painter, row, QPoint(cells.left() * pitch, y * pitch), mapArea, geometry);
    }
}

QImage RenderMap(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    const int size = MapSize * geometry.Pitch();
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintMapArea(painter, map, pictures, geometry, image.rect(), QRect());
    return image;
}
