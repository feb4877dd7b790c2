#pragma once

#include <optional>
#include <utility>

#include "PointerTool.h"
#include "Selection.h"

// The pointer as the grid has always handled it, for the tools that act on the selection
// when the button comes up: a left press moves the selection to its cell (Shift extends
// it under range selection), a left drag extends it or moves the one-cell selection, the
// middle and right buttons leave it alone, and a right press asks for the Select tool.
// Every move refreshes the status bar, and so does the release, which then runs the
// tool's action for the left and the middle button alike.
class TSelectingTool : public TPointerTool {
public:
    void Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) override;
    void Move(const QPoint& cell) override;
    void Release(const QPoint& cell, Qt::MouseButton button) override;
    void Cancel() override;
    Qt::CursorShape Cursor() const override { return Qt::ArrowCursor; }

protected:
    explicit TSelectingTool(TToolContext context) : FContext(std::move(context)) {}

    const TToolContext& Context() const { return FContext; }
    TMapDocument& Document() const { return FContext.Document; }
    // What a left or middle release does with the selection.
    virtual void Act() = 0;

private:
    TToolContext FContext;
    // The gesture's button, while it is held.
    std::optional<Qt::MouseButton> FButton;
    TSelection FSelectionBefore;
};
