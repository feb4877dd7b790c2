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
    preview.Region = FillRegionCells(Document().Map(), cell.x(), cell.y(), PaintChoice());
    return preview;
}
