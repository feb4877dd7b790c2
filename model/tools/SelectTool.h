#pragma once

#include "SelectingTool.h"

// Selects cells and nothing more: the release only refreshes the status bar.
class TSelectTool : public TSelectingTool {
public:
    explicit TSelectTool(TToolContext context) : TSelectingTool(std::move(context)) {}

    QString StatusText() const override { return "Click or drag to select cells; Shift extends the selection"; }

protected:
    void Act() override {}
};
