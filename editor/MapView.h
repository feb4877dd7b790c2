#pragma once

#include <optional>

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>

#include "CellDrawing.h"
#include "GridRect.h"
#include "MapRender.h"

class TMap;

// The scrolling 256 x 256 grid that shows the map. It keeps no picture of its
// own: every paint draws the exposed cells afresh from the map. It owns the
// selection (an anchor cell and the current cell) and reports mouse actions
// after it has moved the selection for them.
class TMapView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TMapView(const TMap& map, QWidget* parent = nullptr);

    TGridRect Selection() const;
    // Anchors at the top-left cell; the current cell becomes the bottom-right.
    void SetSelection(const TGridRect& selection);
    QPoint CurrentCell() const { return FCurrent; }

    // On: dragging and Shift extend a rectangle. Off: the selection is one cell.
    bool RangeSelect() const { return FRangeSelect; }
    void SetRangeSelect(bool on) { FRangeSelect = on; }

    // Whether lines are asked for; cells too small for them are drawn without.
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool on);
    const TGridGeometry& Geometry() const { return FGeometry; }

    // One of 25, 50, 100, 200 and 400; 100 shows cells at their own size.
    int ZoomPercent() const { return FGeometry.ZoomPercent; }
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // These keep the map point at the middle of the viewport where it is.
    void ZoomIn();
    void ZoomOut();
    void ActualSize();

    // Marks cell (x, y), or with block its 3 x 3 neighbourhood, for the next
    // paint. Marks within one event are gathered into one repaint request.
    void InvalidateTile(int x, int y, bool block);
    void RepaintAll();
    // Cells marked and not yet handed to the window system; empty when none.
    QRect PendingDirtyCells() const { return FDirtyCells; }

    // The cell under a viewport point, possibly outside the grid.
    QPoint CellAt(const QPoint& viewportPoint) const;
    // A cell's rectangle in viewport pixels, grid lines excluded.
    QRect CellRect(const QPoint& cell) const;
    void EnsureCellVisible(const QPoint& cell);

signals:
    void MousePressed(Qt::MouseButton button);
    void MouseMoved();
    void MouseReleased(Qt::MouseButton button);
    void ZoomChanged(int zoomPercent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl + wheel zooms about the pointer; the plain wheel scrolls.
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPoint ScrollOffset() const;
    QPoint ViewportMiddle() const;
    // level indexes the zoom levels, clamped to them.
    void ZoomToLevel(int level, const QPoint& anchor);
    int ZoomLevel() const;
    // Puts geometry in force, scrolled so the map point at anchor (viewport pixels) stays there.
    void ApplyGeometry(const TGridGeometry& geometry, const QPoint& anchor);
    QRect MapPixels() const;
    // A cell's rectangle in map pixels, grid lines excluded.
    QRect CellPixels(const QPoint& cell) const;
    // Cells (in cell coordinates) as viewport pixels, grid lines included.
    QRect CellsToViewport(const QRect& cells) const;
    QRect SelectedCells() const;
    void Select(const QPoint& anchor, const QPoint& current);
    // Moves the current cell; extend keeps the anchor, otherwise it follows.
    void MoveCurrent(const QPoint& cell, bool extend);
    void FlushDirtyCells();
    void UpdateScrollBars();
    void PaintArea(QPainter& painter, const QRect& area) const;
    void DrawFocusRect(QPainter& painter) const;
    std::optional<QPoint> KeyTarget(const QKeyEvent& event) const;
    int VisibleRows() const;

    const TMap& FMap;
    TMapPictures FPictures;
    TGridGeometry FGeometry = GridLinesOff;
    bool FGridLines = false;
    // Wheel turns not yet worth a whole zoom step, as touchpads send them.
    int FPendingWheelAngle = 0;
    QPoint FAnchor;
    QPoint FCurrent;
    bool FRangeSelect = true;
    bool FSelecting = false;
    QRect FDirtyCells;
    bool FFlushPosted = false;
};
