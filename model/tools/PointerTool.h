#pragma once

#include <functional>

#include <QPoint>
#include <QString>
#include <Qt>

class TMapDocument;

// All a tool may use: the document it works on, and the window's switch to the Select tool.
struct TToolContext {
    TMapDocument& Document;
    std::function<void()> ChooseSelectTool;
};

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
};
