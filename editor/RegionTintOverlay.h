#pragma once

#include <vector>

#include <QImage>
#include <QRect>

#include "EditResult.h"
#include "MapOverlay.h"

// A translucent tint over any set of cells, such as the region a fill would change.
// The cells are held as one pixel each of a map-sized picture, drawn stretched over the
// visible cells, so a region of the whole map costs one picture, not a rectangle per cell.
class TRegionTintOverlay : public TMapOverlay {
public:
    TRegionTintOverlay();

    void Show(const std::vector<TCell>& cells);
    const std::vector<TCell>& Cells() const { return FCells; }

    QRegion Covers() const override { return FBounds; }
    bool ShowsNothing() const override { return FBounds.isEmpty(); }
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    std::vector<TCell> FCells;
    QRect FBounds;
    QImage FTint;
};
