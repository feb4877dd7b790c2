#pragma once

#include <optional>

#include "Brush.h"
#include "EditSession.h"
#include "PaintingTool.h"

// Paints freehand: the press paints its cell, each move the line of cells from the last
// one, each at once through one edit session; the release makes the stroke one step
// "Brush", a cancel puts the map back as the press found it. The choice is the palette's
// at the press.
class TBrushTool : public TPaintingTool {
public:
    using TPaintingTool::TPaintingTool;

    QString StatusText() const override;
    TPointerPreview Preview(const QPoint& cell) const override { return PaintedCellPreview(cell); }

protected:
    void Begin(const QPoint& cell) override;
    void Extend(const QPoint& cell) override { PaintTo(cell); }
    void Finish(const QPoint& cell) override;
    void Abandon() override;

private:
    void PaintTo(const QPoint& cell);

    std::optional<TBrushStroke> FStroke;
    std::optional<TEditSession> FSession;
};
