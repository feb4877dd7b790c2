#include "FillTool.h"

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
