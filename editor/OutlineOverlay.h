#pragma once

#include <optional>

#include <Qt>

#include "GridRect.h"
#include "MapOverlay.h"

// The outline of a block of cells, inverted over the tiles: dashed for a block being
// dragged, solid for the cell the pointer would paint; nothing while none is shown.
class TOutlineOverlay : public TMapOverlay {
public:
    explicit TOutlineOverlay(Qt::PenStyle style = Qt::DashLine) : FStyle(style) {}

    const std::optional<TGridRect>& Outline() const { return FOutline; }
    void Show(const std::optional<TGridRect>& outline);

    QRegion Covers() const override;
    bool ShowsNothing() const override { return !FOutline; }
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    Qt::PenStyle FStyle;
    std::optional<TGridRect> FOutline;
};
