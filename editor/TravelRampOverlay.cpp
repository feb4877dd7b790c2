#include "TravelRampOverlay.h"

#include <QPainter>

#include "Map.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);

} // namespace

void TTravelRampOverlay::Show(const QImage& ramp)
{
    Change([&] { FRamp = ramp; });
}

QRegion TTravelRampOverlay::Covers() const
{
    return FRamp.isNull() ? QRegion() : QRegion(WholeGrid);
}

void TTravelRampOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const
{
    const QRect cells = visibleCells & WholeGrid;
    if (FRamp.isNull() || cells.isEmpty())
        return;
    // Each pixel grows to a whole cell, its grid lines included, without smoothing.
    painter.drawImage(mapping.CellsPixels(cells), FRamp, cells);
}
