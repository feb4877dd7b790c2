#pragma once

#include <vector>

#include <QPoint>

#include "MapOverlay.h"

// The firing circle of every pill, PillRange cells from its middle.
class TPillRangeOverlay : public TMapOverlay {
public:
    // The pills' cells; none shows nothing.
    void Show(const std::vector<QPoint>& pills);
    const std::vector<QPoint>& Pills() const { return FPills; }

    QRegion Covers() const override;
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    std::vector<QPoint> FPills;
};
