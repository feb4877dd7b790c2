#include "FillTool.h"

#include "Fill.h"
#include "MapDocument.h"

QString TFillTool::StatusText() const
{
    return "Click to fill the region of like cells";
}

void TFillTool::Finish(const QPoint& cell)
{
    const TPaintChoice choice = PaintChoice();
    Document().Apply("Fill", [&](TMap& map) { return FillRegion(map, cell.x(), cell.y(), choice); });
}

TPointerPreview TFillTool::Preview(const QPoint& cell) const
{
    TPointerPreview preview;
    preview.Region = FillRegionCells(Document().Map(), cell.x(), cell.y(), PaintChoice());
    return preview;
}
