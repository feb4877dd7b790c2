/*
 * Keeps the running gesture in FButton and the selection it started from in FSelectionBefore;
 * while FButton is empty, moves, releases and cancels do nothing.
 */
#include "SelectingTool.h"

#include "MapDocument.h"

void TSelectingTool::Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A press that finds a gesture running has missed its release: that gesture goes first.
    Cancel();
    FButton = button;
    FSelectionBefore = {Document().AnchorCell(), Document().CurrentCell()};
    if (button == Qt::LeftButton)
        Document().MoveCurrent(cell, modifiers & Qt::ShiftModifier);
    else if (button == Qt::RightButton)
        FContext.ChooseSelectTool();
}

void TSelectingTool::Move(const QPoint& cell)
{
    if (!FButton)
        return;
    if (*FButton == Qt::LeftButton)
        Document().MoveCurrent(cell, true);
    Document().RefreshStatus();
}

void TSelectingTool::Release(const QPoint&, Qt::MouseButton button)
{
    // An empty FButton equals no button, so a release without a press stops here too.
    if (FButton != button)
        return;
    // Cleared before Act runs, so a Cancel reached from there cannot put the old selection back.
    FButton.reset();
    Document().RefreshStatus();
    if (button != Qt::RightButton)
        Act();
}

void TSelectingTool::Cancel()
{
    if (!FButton)
        return;
    FButton.reset();
    Document().Select(FSelectionBefore.Anchor, FSelectionBefore.Current);
    Document().RefreshStatus();
}
