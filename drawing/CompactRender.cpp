#include "CompactRender.h"

#include <QPainter>

#include <optional>

#include "ExactPalette.h"
#include "Map.h"
#include "MapRender.h"

namespace {

// Paints the map into band, one row of cells and the line below it at a
// time, and hands each to take(band, top), top being the band's first pixel
// row in the picture; stops when take returns false, and says whether it
// went through.
template <class TTake>
bool PaintInBands(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry, TTake take)
{
    const int size = MapSize * geometry.Pitch();
    QImage band(size, geometry.Pitch(), QImage::Format_RGB32);
    for (int top = 0; top < size; top += band.height()) {
        {
            QPainter painter(&band);
            painter.translate(0, -top);
            PaintMapArea(painter, map, pictures, geometry, QRect(0, top, size, band.height()), QRect());
        }
        if (!take(band, top))
            return false;
    }
    return true;
}

QImage BlankPicture(const TGridGeometry& geometry, QImage::Format format)
{
    const int size = MapSize * geometry.Pitch();
    return QImage(size, size, format);
}

const QRgb* PixelsOf(const QImage& band, int v) { return reinterpret_cast<const QRgb*>(band.constScanLine(v)); }

std::optional<QImage> RenderIndexed(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    QImage picture = BlankPicture(geometry, QImage::Format_Indexed8);
    TExactPalette palette;
    const bool fits = PaintInBands(map, pictures, geometry, [&](const QImage& band, int top) {
        for (int v = 0; v < band.height(); ++v)
            if (!palette.Index(PixelsOf(band, v), band.width(), picture.scanLine(top + v)))
                return false;
        return true;
    });
    if (!fits)
        return std::nullopt;
    picture.setColorTable(palette.Colours());
    return picture;
}

QImage RenderRgb(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    QImage picture = BlankPicture(geometry, QImage::Format_RGB888);
    PaintInBands(map, pictures, geometry, [&](const QImage& band, int top) {
        for (int v = 0; v < band.height(); ++v) {
            const QRgb* from = PixelsOf(band, v);
            uchar* to = picture.scanLine(top + v);
            for (int x = 0; x < band.width(); ++x) {
                *to++ = static_cast<uchar>(qRed(from[x]));
                *to++ = static_cast<uchar>(qGreen(from[x]));
                *to++ = static_cast<uchar>(qBlue(from[x]));
            }
        }
        return true;
    });
    return picture;
}

} // namespace

QImage RenderMapCompact(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    // Too many colours show only once drawn; the picture is then drawn
    // again at 24 bits, which never happens with the program's pictures.
    if (std::optional<QImage> indexed = RenderIndexed(map, pictures, geometry))
        return *std::move(indexed);
    return RenderRgb(map, pictures, geometry);
}
