#pragma once

#include <map>
#include <optional>

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>

#include "CellDrawing.h"
#include "GridRect.h"
#include "MapRender.h"
#include "ReducedMapPicture.h"
#include "ZoomLevels.h"

class TMap;

// The scrolling 256 x 256 grid that shows the map. Down to 25 % it keeps no
// picture of its own: every paint draws the exposed cells afresh from the
// map. Below that it shows a reduced picture of the whole map, made once per
// level and redrawn where cells are marked. A map smaller than the viewport
// is centred in it. The view owns the selection (an anchor cell and the
// current cell) and reports mouse actions on the map after it has moved the
// selection for them; a press beside the map, and all that follows it until
// the buttons are up, is no action.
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

    // One of 6.25, 12.5, 25, 50, 100, 200 and 400; 100 shows cells at their own size.
    double ZoomPercent() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // These keep the map point at the middle of the viewport where it is.
    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    // The largest level at which the land's bounding box (every cell that is
    // not Deep Sea, and every object) fits the viewport, centred on it. A map
    // without land counts as land everywhere: it is shown whole.
    void FitMap();
    // Scrolls the middle of the land's bounding box, or of an empty map, to the middle of the viewport.
    void CentreOnLand();

    // Marks cell (x, y), or with block its 3 x 3 neighbourhood, for the next
    // paint. Marks within one event are gathered into one repaint request.
    void InvalidateTile(int x, int y, bool block);
    // The whole map may have changed: everything is drawn afresh.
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
    void ZoomChanged(double zoomPercent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Arrows, pages, Home and End move the current cell; Escape collapses the selection to it.
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl + wheel zooms about the pointer; the plain wheel scrolls.
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The map pixel at the viewport's top-left corner; negative where the
    // map, smaller than the viewport, is centred in it.
    QPoint MapOffset() const;
    // The space left of and above a map smaller than the viewport.
    QPoint Margin() const;
    QPoint ViewportMiddle() const;
    // level indexes ZoomCellSizes, clamped to it.
    void ZoomToLevel(int level, const QPoint& anchor);
    int ZoomLevel() const;
    TGridGeometry LevelGeometry(int level) const;
    // Puts geometry in force, scrolled so the map point at anchor (viewport pixels) stays there.
    void ApplyGeometry(const TGridGeometry& geometry, const QPoint& anchor);
    void ScrollMapPointTo(const QPoint& mapPoint, const QPoint& viewportPoint);
    void CentreOn(const QRect& cells);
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
    void RepaintViewport();
    bool FitsWithoutScrollBars(int mapPixels) const;
    // The viewport's size, at the most, once the scroll bars suit a map of mapPixels square.
    QSize VisibleSize(int mapPixels) const;
    void UpdateScrollBars();
    void PaintArea(QPainter& painter, const QRect& area);
    // The picture of the current level, made when first needed; null at the levels that draw tiles.
    TReducedMapPicture* ReducedPicture();
    void DrawFocusRect(QPainter& painter) const;
    std::optional<QPoint> KeyTarget(const QKeyEvent& event) const;
    int VisibleRows() const;

    const TMap& FMap;
    TMapPictures FPictures;
    // By cell size; each is kept up to date with the marks while other levels are shown.
    std::map<int, TReducedMapPicture> FReducedPictures;
    TGridGeometry FGeometry = GridLinesOff;
    // The zoom level, by its cell size without lines.
    int FLevelCellSize = ActualCellSize;
    bool FGridLines = false;
    // Wheel turns not yet worth a whole zoom step, as touchpads send them.
    int FPendingWheelAngle = 0;
    QPoint FAnchor;
    QPoint FCurrent;
    bool FRangeSelect = true;
    bool FSelecting = false;
    bool FPressedBesideMap = false;
    QRect FDirtyCells;
    bool FFlushPosted = false;
};
