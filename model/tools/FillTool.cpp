#include "FillTool.h"

#include "Fill.h"
#include "MapDocument.h"
#include "Partners.h"

QString TFillTool::StatusText() const
{
    return "Click to fill the region of like cells";
}

void TFillTool::Finish(const QPoint& cell)
{
    const TPaintChoice choice = PaintChoice();
    const TSymmetry& symmetry = Document().Symmetry();
    Document().Apply("Fill", [&](TMap& map) { return FillWithPartners(map, symmetry, cell.x(), cell.y(), choice); });
}

TPointerPreview TFillTool::Preview(const QPoint& cell) const
{
    TPointerPreview preview;
    const TSymmetry& symmetry = Document().Symmetry();
    if (!symmetry.IsOn()) {
        preview.Region = FillRegionCells(Document().Map(), cell.x(), cell.y(), PaintChoice());
        return preview;
    }
    // Each partner's region is taken after the fills before it, so the click is tried on a copy.
    TMap trial = Document().Map();
    preview.Region = FillWithPartners(trial, symmetry, cell.x(), cell.y(), PaintChoice()).TerrainCells;
    return preview;
}
