/*
 * Keeps a sorted list of distinct cells and draws a red mark on those in view. Show rebuilds the
 * list and the region it covers within one Change, so that both describe the same cells when Paint
 * and Covers read them.
 */
#include "AsymmetryMarksOverlay.h"

#include <algorithm>
#include <tuple>

#include <QPainter>

void TAsymmetryMarksOverlay::Show(std::vector<TMapCell> cells)
{
    Change([&] {
        FCells = std::move(cells);
        // Row first, then column: the duplicates end up side by side for the erase, and the cells
        // of a run follow one another.
        std::sort(FCells.begin(), FCells.end(),
                  [](const TMapCell& a, const TMapCell& b) { return std::tie(a.Y, a.X) < std::tie(b.Y, b.X); });
        FCells.erase(std::unique(FCells.begin(), FCells.end()), FCells.end());
        // Runs along each row, in the banded order a region is built from at once.
        std::vector<QRect> runs;
        // Cells (3, 5), (4, 5) and (6, 5) give two runs: columns 3 to 4 and column 6.
        for (const TMapCell& cell : FCells) {
            if (!runs.empty() && runs.back().top() == cell.Y && runs.back().right() + 1 == cell.X)
                runs.back().setRight(cell.X);
            else
                runs.push_back(QRect(cell.X, cell.Y, 1, 1));
        }
        FCovered = QRegion();
        FCovered.setRects(runs.data(), static_cast<int>(runs.size()));
    });
}

void TAsymmetryMarksOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const
{
    const QColor mark(230, 0, 0);
    const int cellSize = mapping.Geometry.CellSize;
    for (const TMapCell& cell : FCells) {
        if (!visibleCells.contains(cell.X, cell.Y))
            continue;
        const QRect pixels = mapping.CellPixels({cell.X, cell.Y});
        // Cells too small for a frame are filled.
        if (cellSize < 8) {
            painter.fillRect(pixels, mark);
            continue;
        }
        const int width = std::max(1, cellSize / 8);
        painter.setPen(QPen(mark, width));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles the outline, so the rectangle shrinks by the pen's width in all.
        painter.drawRect(pixels.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
    }
}
