/*
 * Draws the dotted rectangle round the current cell and asks for a repaint of just the cells that
 * a new selection or a change of focus alters.
 */
#include "SelectionOverlay.h"

#include <QPainter>

namespace {

QRect CellOf(const QPoint& cell)
{
    return QRect(cell, QSize(1, 1));
}

} // namespace

void TSelectionOverlay::Show(const TSelection& selection)
{
    const QRect before = SelectedCells();
    const QPoint currentBefore = FSelection.Current;
    FSelection = selection;
    // Cells in both selections drop out: on the same rows, growing columns 1-3 to 1-5 repaints 4
    // and 5.
    QRegion changed = QRegion(before).xored(SelectedCells());
    if (FFocused && currentBefore != FSelection.Current)
        changed += QRegion(CellOf(currentBefore)) + CellOf(FSelection.Current);
    Repaint(changed);
}

void TSelectionOverlay::SetFocused(bool focused)
{
    FFocused = focused;
    Repaint(CellOf(FSelection.Current));
}

QRegion TSelectionOverlay::Covers() const
{
    return FFocused ? QRegion(CellOf(FSelection.Current)) : QRegion();
}

void TSelectionOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect&) const
{
    if (!FFocused)
        return;
    QPen dotted(Qt::white, 0);
    dotted.setDashPattern({1, 1});
    // Inverting keeps the dots visible on every tile, light or dark.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // drawRect puts its far lines at x + width, so one pixel less keeps them inside the cell.
    painter.drawRect(mapping.CellPixels(FSelection.Current).adjusted(0, 0, -1, -1));
}
