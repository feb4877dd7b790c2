#pragma once

#include <functional>

#include "SelectingTool.h"
#include "TerrainPaint.h"

// Paints what the palette holds into the selection when the button comes up: a drag
// selects the cells, the release paints them.
class TDrawTool : public TSelectingTool {
public:
    // paintChoice tells what the palette holds at the moment of painting.
    TDrawTool(TToolContext context, std::function<TPaintChoice()> paintChoice);

    QString StatusText() const override;
    TPointerPreview Preview(const QPoint& cell) const override { return PaintedCellPreview(cell); }

protected:
    void Act() override;

private:
    std::function<TPaintChoice()> FPaintChoice;
};
