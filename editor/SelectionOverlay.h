#pragma once

#include "MapOverlay.h"
#include "Selection.h"

// The selection: its cells are drawn inverted with the cells themselves, and
// the current cell has a dotted focus rectangle while the view has the focus.
class TSelectionOverlay : public TMapOverlay {
public:
    const TSelection& Selection() const { return FSelection; }
    QRect SelectedCells() const { return CellsRect(FSelection.Rect()); }
    // Repaints the cells that change between the selections.
    void Show(const TSelection& selection);
    void SetFocused(bool focused);

    QRegion Covers() const override;
    bool ShowsNothing() const override { return !FFocused; }
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    TSelection FSelection;
    bool FFocused = false;
};
