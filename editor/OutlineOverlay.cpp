#include "OutlineOverlay.h"

#include <QPainter>

#include "Selection.h"

void TOutlineOverlay::Show(const std::optional<TGridRect>& outline)
{
    Change([&] { FOutline = outline; });
}

QRegion TOutlineOverlay::Covers() const
{
    if (!FOutline)
        return {};
    const QRect all = CellsRect(*FOutline);
    QRegion edge;
    for (const QRect& strip : {QRect(all.topLeft(), QSize(all.width(), 1)), QRect(all.bottomLeft(), QSize(all.width(), 1)),
                               QRect(all.topLeft(), QSize(1, all.height())), QRect(all.topRight(), QSize(1, all.height()))})
        edge += strip;
    return edge;
}

void TOutlineOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect&) const
{
    if (!FOutline)
        return;
    // Inverted, like the focus rectangle, so that it shows on every tile.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 2, FStyle));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mapping.OutlinePixels(CellsRect(*FOutline)).adjusted(1, 1, -1, -1));
}
