#include "MapRender.h"

#include <QPainter>

#include "Map.h"

namespace {

constexpr QRgb GridLineColour = qRgb(192, 192, 192);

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
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        // The lines go down first, under a whole row of cells at once: the
        // cells then cover all but the lines, while those pixels are still
        // in the cache. Line by line, the vertical ones would touch every
        // pixel row of the area once for each column.
        if (geometry.LineWidth > 0)
            painter.fillRect(QRect(mapArea.left(), y * pitch, mapArea.width(), pitch) & mapArea, QColor(GridLineColour));
        for (int x = cells.left(); x <= cells.right(); ++x)
            DrawCell(painter, map, x, y, QRect(x * pitch, y * pitch, geometry.CellSize, geometry.CellSize),
                     selection.contains(x, y), pictures);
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
