#include "PaintingTool.h"

void TPaintingTool::Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers)
{
    // A press that finds a gesture running has missed its release: that gesture goes first.
    Cancel();
    if (button == Qt::RightButton)
        FContext.ChooseSelectTool();
    if (button != Qt::LeftButton && button != Qt::MiddleButton)
        return;
    FButton = button;
    // A Begin that fails leaves no gesture behind, nor anything it had shown.
    try {
        Begin(cell);
    } catch (...) {
        Cancel();
        throw;
    }
}

void TPaintingTool::Move(const QPoint& cell)
{
    if (FButton)
        Extend(cell);
}

void TPaintingTool::Release(const QPoint& cell, Qt::MouseButton button)
{
    if (FButton != button)
        return;
    FButton.reset();
    Finish(cell);
}

void TPaintingTool::Cancel()
{
    if (!FButton)
        return;
    FButton.reset();
    Abandon();
}
