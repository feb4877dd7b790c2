/*
 * Keeps the pills' cells and draws a translucent disc round each. CircleCells serves both to
 * report the area touched and to skip pills whose circle misses the visible cells.
 */
#include "PillRangeOverlay.h"

#include <cmath>

#include <QPainter>

#include "Balance.h"

namespace {

// The cells a circle of PillRange round the pill's middle touches.
QRect CircleCells(const QPoint& pill)
{
    // Rounded up so that a fractional range still takes in the outermost cells: a range of 2.5
    // would give a reach of 3 and a square of 7 cells, with the pill in the middle.
    const int reach = static_cast<int>(std::ceil(PillRange));
    return QRect(pill - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

} // namespace

void TPillRangeOverlay::Show(const std::vector<QPoint>& pills)
{
    Change([&] { FPills = pills; });
}

QRegion TPillRangeOverlay::Covers() const
{
    QRegion cells;
    for (const QPoint& pill : FPills)
        cells += CircleCells(pill);
    return cells;
}

void TPillRangeOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const
{
    const qreal radius = PillRange * mapping.Geometry.Pitch();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 40, 40, 220), mapping.Geometry.CellSize >= 8 ? 2 : 1));
    painter.setBrush(QColor(255, 40, 40, 30));
    for (const QPoint& pill : FPills)
        if (CircleCells(pill).intersects(visibleCells))
            painter.drawEllipse(QRectF(mapping.CellPixels(pill)).center(), radius, radius);
}
