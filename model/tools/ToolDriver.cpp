#include "ToolDriver.h"

#include "PointerTool.h"
#include "Selection.h"

void TToolDriver::Press(const QPoint& cell, Qt::MouseButton button, Qt::MouseButtons held,
                        Qt::KeyboardModifiers modifiers)
{
    const bool alone = (held & ~Qt::MouseButtons(button)) == Qt::NoButton;
    // Alone, a press that finds a gesture running follows a release the view never had.
    Cancel();
    if (!alone || !FTool || !IsOnGrid(cell))
        return;
    FGestureTool = FTool;
    FButton = button;
    FCell = cell;
    FGestureTool->Press(cell, button, modifiers);
}

void TToolDriver::Move(const QPoint& cell)
{
    const QPoint onGrid = ClampedToGrid(cell);
    if (!FGestureTool || onGrid == FCell)
        return;
    FCell = onGrid;
    FGestureTool->Move(onGrid);
}

void TToolDriver::Release(const QPoint& cell, Qt::MouseButton button)
{
    if (!FGestureTool || button != FButton)
        return;
    // The gesture is over before the tool acts, so whatever its action starts finds none.
    TPointerTool* tool = FGestureTool;
    FGestureTool = nullptr;
    tool->Release(ClampedToGrid(cell), button);
}

bool TToolDriver::Cancel()
{
    if (!FGestureTool)
        return false;
    TPointerTool* tool = FGestureTool;
    FGestureTool = nullptr;
    tool->Cancel();
    return true;
}
