#include "RouteOverlay.h"

#include <algorithm>

#include <QPainter>
#include <QPolygonF>

void TRouteOverlay::Show(const std::vector<QPoint>& route)
{
    Change([&] { FRoute = route; });
}

QRegion TRouteOverlay::Covers() const
{
    // The line's width reaches a little past the cells it joins.
    QRegion cells;
    for (const QPoint& cell : FRoute)
        cells += QRect(cell - QPoint(1, 1), QSize(3, 3));
    return cells;
}

void TRouteOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect&) const
{
    if (FRoute.size() < 2)
        return;
    QPolygonF line;
    for (const QPoint& cell : FRoute)
        line << QRectF(mapping.CellPixels(cell)).center();
    // Dark under light, so that it shows over every terrain and every colour of the ramp.
    const qreal width = std::max(1, mapping.Geometry.CellSize / 5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 200), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
}
