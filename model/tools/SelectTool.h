#pragma once

#include <optional>
#include <utility>

#include "SelectingTool.h"

// Selects cells, and moves the selected block: a left press inside a selection of more
// than one cell, without Shift, begins a move instead of a new selection. While it is
// dragged the outline shows where the block would land, kept inside the grid; the release
// moves it there as one step "Move" and selects it there. A release where the drag began,
// a cancel, or a selection changed meanwhile (by the keyboard or an undo) moves nothing.
// Any other press selects as TSelectingTool does, and its release only refreshes the status bar.
class TSelectTool : public TSelectingTool {
public:
    explicit TSelectTool(TToolContext context) : TSelectingTool(std::move(context)) {}

    void Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) override;
    void Move(const QPoint& cell) override;
    void Release(const QPoint& cell, Qt::MouseButton button) override;
    void Cancel() override;

    QString StatusText() const override;
    Qt::CursorShape Cursor() const override { return FMove ? Qt::SizeAllCursor : Qt::ArrowCursor; }
    std::optional<TGridRect> Outline() const override { return FOutline; }

protected:
    void Act() override {}

private:
    struct TBlockMove {
        TGridRect Block;
        QPoint From;
    };

    void ShowOutline(const std::optional<TGridRect>& outline);

    std::optional<TBlockMove> FMove;
    std::optional<TGridRect> FOutline;
};
