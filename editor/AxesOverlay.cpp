#include "AxesOverlay.h"

#include <QPainter>

#include "Map.h"

namespace {

// The cells a line at the doubled half-cell coordinate touches: one, or the two it runs between.
QPair<int, int> CellsAround(int doubled)
{
    return {doubled / 2, (doubled + 1) / 2};
}

// The pixel the axis runs along: between two cells, or through the middle of one.
int AxisPixel(int doubled, const TGridGeometry& geometry)
{
    return (doubled + 1) * geometry.Pitch() / 2 - (doubled % 2 ? geometry.LineWidth : 0);
}

} // namespace

void TAxesOverlay::Show(const TSymmetry& symmetry)
{
    Change([&] { FSymmetry = symmetry; });
}

bool TAxesOverlay::HasVerticalAxis() const
{
    return FSymmetry.Mode == TSymmetryMode::MirrorLeftRight || FSymmetry.Mode == TSymmetryMode::MirrorBothWays;
}

bool TAxesOverlay::HasHorizontalAxis() const
{
    return FSymmetry.Mode == TSymmetryMode::MirrorTopBottom || FSymmetry.Mode == TSymmetryMode::MirrorBothWays;
}

bool TAxesOverlay::IsTurn() const
{
    return FSymmetry.Mode == TSymmetryMode::HalfTurn || FSymmetry.Mode == TSymmetryMode::QuarterTurns;
}

QRegion TAxesOverlay::Covers() const
{
    const auto [left, right] = CellsAround(FSymmetry.Centre.DoubledX);
    const auto [top, bottom] = CellsAround(FSymmetry.Centre.DoubledY);
    QRegion cells;
    if (HasVerticalAxis())
        cells += QRect(left, 0, right - left + 1, MapSize);
    if (HasHorizontalAxis())
        cells += QRect(0, top, MapSize, bottom - top + 1);
    // The mark of the centre reaches into the cells around it.
    if (IsTurn())
        cells += QRect(QPoint(left - 1, top - 1), QPoint(right + 1, bottom + 1));
    return cells;
}

void TAxesOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect&) const
{
    if (!FSymmetry.IsOn())
        return;
    const QRect map = mapping.MapPixels();
    const int x = AxisPixel(FSymmetry.Centre.DoubledX, mapping.Geometry);
    const int y = AxisPixel(FSymmetry.Centre.DoubledY, mapping.Geometry);
    // Inverted, like the outlines, so that they show on every tile.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    if (HasVerticalAxis())
        painter.drawLine(x, map.top(), x, map.bottom());
    if (HasHorizontalAxis())
        painter.drawLine(map.left(), y, map.right(), y);
    if (IsTurn()) {
        const int radius = std::max(3, mapping.Geometry.Pitch() / 2);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(QPoint(x, y), radius, radius);
        painter.drawLine(x - radius, y, x + radius, y);
        painter.drawLine(x, y - radius, x, y + radius);
    }
}
