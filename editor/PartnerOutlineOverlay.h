#pragma once

#include <optional>
#include <vector>

#include "GridRect.h"
#include "MapOverlay.h"
#include "Symmetry.h"

// While a drag is under way: dotted outlines of the partners of the selection
// and of the dragged outline, where the symmetry would put them.
class TPartnerOutlineOverlay : public TMapOverlay {
public:
    void SetSymmetry(const TSymmetry& symmetry);
    // outline: the dragged block's; none once the drag ends, which hides them all.
    void Show(const TGridRect& selection, const std::optional<TGridRect>& outline);
    // The partner rectangles shown, in cells; those wholly beyond the grid left out.
    std::vector<QRect> Partners() const;

    QRegion Covers() const override;
    bool ShowsNothing() const override { return !FOutline || !FSymmetry.IsOn(); }
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    TSymmetry FSymmetry;
    TGridRect FSelection;
    std::optional<TGridRect> FOutline;
};
