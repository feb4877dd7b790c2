#pragma once

#include <optional>

#include "GridRect.h"
#include "MapOverlay.h"

// The dashed outline of a block being dragged; nothing while no drag is under way.
class TOutlineOverlay : public TMapOverlay {
public:
    const std::optional<TGridRect>& Outline() const { return FOutline; }
    void Show(const std::optional<TGridRect>& outline);

    QRegion Covers() const override;
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    std::optional<TGridRect> FOutline;
};
