#pragma once

#include "PaintingTool.h"

// Fills the region of the cell where the button comes up, as one step "Fill"; a drag only
// chooses that cell. Beside the editable area it does nothing.
class TFillTool : public TPaintingTool {
public:
    using TPaintingTool::TPaintingTool;

    QString StatusText() const override;
    // The very cells a click there fills.
    TPointerPreview Preview(const QPoint& cell) const override;

protected:
    void Finish(const QPoint& cell) override;
};
