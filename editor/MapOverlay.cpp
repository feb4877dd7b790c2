#include "MapOverlay.h"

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
