#include "BrushTool.h"

QString TBrushTool::StatusText() const
{
    return "Drag to paint every cell the pointer crosses";
}

void TBrushTool::Begin(const QPoint& cell)
{
    FSession.emplace(Document());
    FStroke.emplace(PaintChoice(), Document().Symmetry());
    PaintTo(cell);
}

void TBrushTool::PaintTo(const QPoint& cell)
{
    // An undo during the stroke closes the session, and the rest of the stroke paints nothing.
    FSession->Apply([&](TMap& map) { return FStroke->PaintTo(map, cell.x(), cell.y()); });
}

void TBrushTool::Finish(const QPoint& cell)
{
    PaintTo(cell);
    FSession->Commit("Brush");
    FSession.reset();
    FStroke.reset();
}

void TBrushTool::Abandon()
{
    // Ending the session cancels it.
    FSession.reset();
    FStroke.reset();
}
