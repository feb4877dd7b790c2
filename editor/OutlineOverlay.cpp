#include "OutlineOverlay.h"

#include <QPainter>

#include "Selection.h"

namespace {

// The pixels a 2-pixel stroke just inside pixels covers: a band 2 pixels deep, less the
// two left corners, which the stroke's bevelled joins leave out.
QRegion StrokedBand(const QRect& pixels)
{
    const QSize pixel(1, 1);
    return QRegion(pixels) - pixels.adjusted(2, 2, -2, -2) - QRect(pixels.topLeft(), pixel) -
           QRect(pixels.bottomLeft(), pixel);
}

} // namespace

void TOutlineOverlay::Show(const std::optional<TGridRect>& outline)
{
    Change([&] { FOutline = outline; });
}

QRegion TOutlineOverlay::Covers() const
{
    return FOutline ? EdgeCells(CellsRect(*FOutline)) : QRegion();
}

void TOutlineOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect&) const
{
    if (!FOutline)
        return;
    // Inverted, like the focus rectangle, so that it shows on every tile.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QRect pixels = mapping.OutlinePixels(CellsRect(*FOutline));
    if (FStyle == Qt::SolidLine && pixels.width() >= 4 && pixels.height() >= 4) {
        // The solid outline follows the pointer on every move: filling what the stroke
        // below would invert costs far less than stroking it.
        for (const QRect& band : StrokedBand(pixels))
            painter.fillRect(band, Qt::white);
        return;
    }
    painter.setPen(QPen(Qt::white, 2, FStyle));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pixels.adjusted(1, 1, -1, -1));
}
