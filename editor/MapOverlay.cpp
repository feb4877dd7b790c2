/*
 * Builds the edge strips of a cell rectangle and passes an overlay's repaint requests and its
 * destruction to the host, if one is attached.
 */
#include "MapOverlay.h"

QRegion EdgeCells(const QRect& all)
{
    return QRegion(QRect(all.topLeft(), QSize(all.width(), 1))) + QRect(all.bottomLeft(), QSize(all.width(), 1)) +
           QRect(all.topLeft(), QSize(1, all.height())) + QRect(all.topRight(), QSize(1, all.height()));
}

TMapOverlay::~TMapOverlay()
{
    if (FHost)
        FHost->OverlayDestroyed(this);
}

void TMapOverlay::Repaint(const QRegion& cells) const
{
    if (FHost && !cells.isEmpty())
        FHost->RepaintOverlayCells(cells);
}
