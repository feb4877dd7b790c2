#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QString>
#include <Qt>

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"

class TMapDocument;

// All a tool may use: the document it works on, the window's switch to the Select tool,
// and where to tell that a tool's outline appeared, moved or went (the view repaints both
// rectangles and asks the tool for its cursor again); the last may be left empty.
struct TToolContext {
    using TOutlineChange = std::function<void(const std::optional<TGridRect>& before,
                                              const std::optional<TGridRect>& after)>;

    TMapDocument& Document;
    std::function<void()> ChooseSelectTool;
    TOutlineChange OutlineChanged = {};
};

// What a click on the cell under the pointer would act on, shown before the click: a
// block to outline and cells to tint; either may be empty.
struct TPointerPreview {
    std::optional<TGridRect> Outline;
    std::vector<TCell> Region;
};

// The preview of the tools that paint the one cell clicked, where painting reaches.
inline TPointerPreview PaintedCellPreview(const QPoint& cell)
{
    TPointerPreview preview;
    if (IsEditable(cell.x(), cell.y()))
        preview.Outline = TGridRect{cell.x(), cell.y(), cell.x(), cell.y()};
    return preview;
}

// What presses, drags and releases of the pointer do on the grid, in grid cells. One
// gesture runs from a press to the release of the same button; TToolDriver sees to it
// that a tool only hears whole gestures.
class TPointerTool {
public:
    virtual ~TPointerTool() = default;

    virtual void Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) = 0;
    virtual void Move(const QPoint& cell) = 0;
    virtual void Release(const QPoint& cell, Qt::MouseButton button) = 0;
    // Ends the gesture without its action and with the document as the press found it.
    virtual void Cancel() = 0;

    // One line on what the tool does, for a hint.
    virtual QString StatusText() const = 0;
    virtual Qt::CursorShape Cursor() const = 0;
    // The cells a drag would cover if released now, for the view to outline.
    virtual std::optional<TGridRect> Outline() const { return std::nullopt; }
    // Asked each time the pointer enters a cell of the grid, and when the map or the tool's
    // choice may have changed what a click there does.
    virtual TPointerPreview Preview(const QPoint&) const { return {}; }
};
