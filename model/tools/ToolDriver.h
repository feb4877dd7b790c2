#pragma once

#include <QPoint>
#include <Qt>

class TPointerTool;

// Turns the view's mouse events into whole gestures for the chosen tool. A gesture begins
// with a press on the grid while no other button is held; it belongs to the tool that took
// it, whichever tool is chosen meanwhile, hears a move only when the cell changes (clamped
// to the grid), and ends with the release of its button. A press beside the grid does
// nothing, and neither does anything up to its release. A second button, or Cancel (the
// Escape key), cancels the gesture; what follows it does nothing until the next gesture.
class TToolDriver {
public:
    // The tool for the next gesture.
    void SetTool(TPointerTool* tool) { FTool = tool; }
    TPointerTool* Tool() const { return FTool; }
    // From the press that began a gesture to its release or cancel.
    bool Tracking() const { return FGestureTool != nullptr; }

    // cell may lie beside the grid; held are the buttons down with this one.
    void Press(const QPoint& cell, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers);
    void Move(const QPoint& cell);
    void Release(const QPoint& cell, Qt::MouseButton button);
    // True when a gesture was running.
    bool Cancel();

private:
    TPointerTool* FTool = nullptr;
    TPointerTool* FGestureTool = nullptr;
    Qt::MouseButton FButton = Qt::NoButton;
    QPoint FCell;
};
