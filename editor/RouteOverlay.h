#pragma once

#include <vector>

#include <QPoint>

#include "MapOverlay.h"

// A route over the map, a line through the middles of its cells.
class TRouteOverlay : public TMapOverlay {
public:
    // From its first cell to its last; empty shows nothing.
    void Show(const std::vector<QPoint>& route);
    const std::vector<QPoint>& Route() const { return FRoute; }

    QRegion Covers() const override;
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    std::vector<QPoint> FRoute;
};
