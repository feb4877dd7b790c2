/*
 * Runs one of two gestures: a block move, held in FMove, or the selecting gesture of the base
 * class. Press chooses, and the later handlers go by whether FMove is set. A move changes only the
 * outline until Release hands it to the document.
 */
#include "SelectTool.h"

#include "MapDocument.h"
#include "MoveBlock.h"

QString TSelectTool::StatusText() const
{
    return "Click or drag to select cells; Shift extends the selection; drag a selection to move it";
}

void TSelectTool::Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Comes before the selection is read, since cancelling a selecting gesture puts the earlier
    // selection back.
    Cancel();
    const TGridRect selection = Document().Selection();
    const bool movesBlock = button == Qt::LeftButton && !(modifiers & Qt::ShiftModifier) &&
                            !selection.IsSingleCell() && selection.Contains(cell.x(), cell.y());
    if (!movesBlock) {
        TSelectingTool::Press(cell, button, modifiers);
        return;
    }
    FMove = TBlockMove{selection, cell};
    ShowOutline(selection);
}

void TSelectTool::Move(const QPoint& cell)
{
    if (!FMove) {
        TSelectingTool::Move(cell);
        return;
    }
    // Measured from the pressed cell, not the block's corner: pressed at (5,5) and now at (7,4),
    // the offset is (2,-1).
    const QPoint offset = cell - FMove->From;
    ShowOutline(MovedBlock(FMove->Block, offset.x(), offset.y()));
}

void TSelectTool::Release(const QPoint& cell, Qt::MouseButton button)
{
    if (!FMove) {
        TSelectingTool::Release(cell, button);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    const TBlockMove move = *FMove;
    // Cleared before the outline goes, because the view then asks for the cursor again, and that
    // depends on FMove.
    FMove.reset();
    ShowOutline(std::nullopt);
    if (Document().Selection() != move.Block)
        return;
    const QPoint offset = cell - move.From;
    Document().Apply("Move", [&](TMap& map) { return MoveBlock(map, move.Block, offset.x(), offset.y()); });
}

void TSelectTool::Cancel()
{
    if (!FMove) {
        TSelectingTool::Cancel();
        return;
    }
    FMove.reset();
    ShowOutline(std::nullopt);
}

void TSelectTool::ShowOutline(const std::optional<TGridRect>& outline)
{
    if (outline == FOutline)
        return;
    const std::optional<TGridRect> before = FOutline;
    FOutline = outline;
    if (Context().OutlineChanged)
        Context().OutlineChanged(before, FOutline);
}
