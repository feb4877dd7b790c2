#pragma once

#include <vector>

#include "MapOverlay.h"
#include "Symmetry.h"

// A red mark on each cell that breaks the symmetry, as Find Asymmetric Cells found them.
class TAsymmetryMarksOverlay : public TMapOverlay {
public:
    void Show(std::vector<TMapCell> cells);
    void Clear() { Show({}); }
    const std::vector<TMapCell>& Cells() const { return FCells; }

    QRegion Covers() const override { return FCovered; }
    bool ShowsNothing() const override { return FCovered.isEmpty(); }
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    std::vector<TMapCell> FCells;
    QRegion FCovered;
};
