#include "CompactRender.h"

#include <QPainter>

#include "IndexedRender.h"
#include "Map.h"
#include "MapRender.h"

// Draws the map a row of cells and the line below it at a time into a
// 32-bit band, and keeps each band's pixels as 24-bit RGB.
QImage RenderMapRgb(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    const int size = MapSize * geometry.Pitch();
    QImage picture(size, size, QImage::Format_RGB888);
    QImage band(size, geometry.Pitch(), QImage::Format_RGB32);
    for (int top = 0; top < size; top += band.height()) {
        {
            QPainter painter(&band);
            painter.translate(0, -top);
            PaintMapArea(painter, map, pictures, geometry, QRect(0, top, size, band.height()), QRect());
        }
        for (int v = 0; v < band.height(); ++v) {
            const QRgb* from = reinterpret_cast<const QRgb*>(band.constScanLine(v));
            uchar* to = picture.scanLine(top + v);
            for (int x = 0; x < band.width(); ++x) {
                *to++ = static_cast<uchar>(qRed(from[x]));
                *to++ = static_cast<uchar>(qGreen(from[x]));
                *to++ = static_cast<uchar>(qBlue(from[x]));
            }
        }
    }
    return picture;
}

QImage RenderMapCompact(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    // Too many colours show only once the tiles are indexed; the picture is
    // then drawn at 24 bits, which never happens with the program's pictures.
    const std::optional<TIndexedRender> indexed = TIndexedRender::Make(map, pictures, geometry);
    if (!indexed)
        return RenderMapRgb(map, pictures, geometry);
    QImage picture(indexed->Size(), indexed->Size(), QImage::Format_Indexed8);
    for (int y = 0; y < picture.height(); ++y)
        indexed->DrawRow(y, picture.scanLine(y));
    picture.setColorTable(indexed->Colours());
    return picture;
}
