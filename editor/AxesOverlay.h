#pragma once

#include "MapOverlay.h"
#include "Symmetry.h"

// The symmetry's axes as thin dashed lines, or its centre point for the
// turns, while a mode is on.
class TAxesOverlay : public TMapOverlay {
public:
    void Show(const TSymmetry& symmetry);

    QRegion Covers() const override;
    bool ShowsNothing() const override { return !FSymmetry.IsOn(); }
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    bool HasVerticalAxis() const;
    bool HasHorizontalAxis() const;
    bool IsTurn() const;

    TSymmetry FSymmetry;
};
