/*
 * Keeps the tinted cells both as a list and as pixels of FTint, with their bounding rectangle.
 * Show updates all three together, and Paint stretches just the visible part of the bounds.
 */
#include "RegionTintOverlay.h"

#include <QPainter>

#include "Map.h"

namespace {

// Light enough to keep the tiles readable, strong enough to show on sea and on land.
const QColor TintColour(255, 255, 160, 120);

} // namespace

TRegionTintOverlay::TRegionTintOverlay() : FTint(MapSize, MapSize, QImage::Format_ARGB32_Premultiplied)
{
    FTint.fill(Qt::transparent);
}

void TRegionTintOverlay::Show(const std::vector<TCell>& cells)
{
    Change([&] {
        // The old list tells which pixels to clear, so this must come before FCells is replaced;
        // the rest of the picture is already transparent.
        for (const TCell& cell : FCells)
            FTint.setPixel(cell.X, cell.Y, 0);
        FCells = cells;
        // setPixel stores the value as given, so it must already be premultiplied like the
        // picture's format.
        const QRgb tint = TintColour.rgba64().premultiplied().toArgb32();
        QRect bounds;
        for (const TCell& cell : FCells) {
            FTint.setPixel(cell.X, cell.Y, tint);
            bounds |= QRect(cell.X, cell.Y, 1, 1);
        }
        FBounds = bounds;
    });
}

void TRegionTintOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const
{
    const QRect shown = visibleCells & FBounds;
    if (shown.isEmpty())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Smoothing would blur the edges of cells stretched from single pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(mapping.CellsPixels(shown), FTint, shown);
}
