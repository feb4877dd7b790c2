#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>

#include "CellDrawing.h"
#include "DrawnMapPicture.h"
#include "MapOverlay.h"
#include "MapRender.h"
#include "OutlineOverlay.h"
#include "ReducedMapPicture.h"
#include "Selection.h"
#include "SelectionOverlay.h"
#include "ViewMapping.h"
#include "ZoomLevels.h"

class TScrollBarStyle;
class TMap;
struct TCellChanges;

// The scrolling 256 x 256 grid that shows the map. At 100 % and above it
// keeps no picture of its own: every paint draws the exposed cells afresh
// from the map. At 50 % and 25 %, where a viewport holds thousands of cells,
// it copies them from a picture of the whole map drawn as they are first
// shown; below that it shows a reduced picture of the whole map. Both are
// made once per level and redrawn where cells are marked. A map smaller than
// the viewport is centred in it. The view only shows: it draws the selection
// it is given and the overlays added to it above the cells, and reports the
// mouse and the keys in cells (possibly beside the grid) for the document and
// the pointer tools to act on.
class TMapView : public QAbstractScrollArea, private TOverlayHost {
    Q_OBJECT

public:
    explicit TMapView(const TMap& map, QWidget* parent = nullptr);
    ~TMapView() override;

    // The selection to draw, and the current cell, which has the focus rectangle.
    void ShowSelection(const TSelection& selection);
    // The outline of a block being dragged, drawn over the map; none when no drag is under way.
    void ShowOutline(const std::optional<TGridRect>& outline);
    const std::optional<TGridRect>& ShownOutline() const { return FOutline.Outline(); }

    // Overlays are drawn above the cells in the order they were added, after
    // the outline and the selection's focus rectangle. The view does not own
    // them; adding and removing repaints what they cover.
    void AddOverlay(TMapOverlay* overlay);
    void RemoveOverlay(TMapOverlay* overlay);

    // Whether lines are asked for; cells too small for them are drawn without.
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool on);
    const TGridGeometry& Geometry() const { return FGeometry; }
    // Where the cells lie in the viewport now.
    TViewMapping Mapping() const { return {FGeometry, MapOffset()}; }

    // One of 6.25, 12.5, 25, 50, 100, 200 and 400; 100 shows cells at their own size.
    double ZoomPercent() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // These keep the map point at the middle of the viewport where it is.
    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    // The largest level at which the land's bounding box (every cell that is
    // not Deep Sea, and every object, inside the editable area) fits the viewport,
    // centred on it. A map without land counts as land everywhere: it is shown whole.
    void FitMap();
    // Scrolls the middle of the land's bounding box, or of an empty map, to the middle of the viewport.
    void CentreOnLand();
    // Scrolls the cell to the middle of the viewport, as far as the map reaches.
    void CentreOn(const QPoint& cell);

    // Marks cell (x, y), or with block its 3 x 3 neighbourhood, for the next
    // paint. Marks within one event are gathered into one repaint request.
    void InvalidateTile(int x, int y, bool block);
    // The whole map may have changed: everything is drawn afresh.
    void RepaintAll();
    // Marks what an edit changed.
    void Redraw(const TCellChanges& cells);
    // Cells marked and not yet handed to the window system; empty when none.
    QRect PendingDirtyCells() const { return FDirtyCells; }

    // The cell under a viewport point, possibly outside the grid.
    QPoint CellAt(const QPoint& viewportPoint) const;
    // A cell's rectangle in viewport pixels, grid lines excluded.
    QRect CellRect(const QPoint& cell) const;
    void EnsureCellVisible(const QPoint& cell);
    // The cells the viewport shows, whole or in part; beyond the grid where the map is smaller.
    QRect VisibleCells() const;
    // The grid cell under the mouse pointer; none while it is off the map.
    std::optional<QPoint> PointerCell() const { return FPointerCell; }
    // While a drag runs past the viewport's edge, scrolls to show the cell under the pointer.
    void ScrollTowardsPointer();

signals:
    // held: every button down, this one included. A double click's second press is a press.
    void MousePressed(const QPoint& cell, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers modifiers);
    void MouseMoved(const QPoint& cell, Qt::MouseButtons held);
    void MouseReleased(const QPoint& cell, Qt::MouseButton button);
    // Arrows, pages, Home and End: the new current cell, on the grid; extend with Shift.
    void CurrentCellKeyed(const QPoint& cell, bool extend);
    void EscapePressed();
    void PointerCellChanged();
    void VisibleCellsChanged(const QRect& cells);
    void ZoomChanged(double zoomPercent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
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
    // Puts geometry in force, scrolled so the map point at anchor (viewport pixels) stays there.
    void ApplyGeometry(const TGridGeometry& geometry, const QPoint& anchor);
    void ScrollMapPointTo(const QPoint& mapPoint, const QPoint& viewportPoint);
    void CentreOn(const QRect& cells);
    // The viewport shows other cells: the overview and the pointer's cell follow.
    void ViewportMoved();
    void TrackPointer(const std::optional<QPoint>& viewportPoint);
    // Marks a rectangle of cells; the part beyond the grid is left out.
    void InvalidateCells(const QRect& cells);
    void MarkPicturesChanged(const QRect& cells);
    void FlushDirtyCells();
    void RepaintViewport();
    bool FitsWithoutScrollBars(int mapPixels) const;
    // The viewport's size, at the most, once the scroll bars suit a map of mapPixels square.
    QSize VisibleSize(int mapPixels) const;
    void UpdateScrollBars();
    void PaintArea(QPainter& painter, const QRect& area);
    // The picture of the current level, made when first needed; null at the levels that draw tiles.
    TReducedMapPicture* ReducedPicture();
    // The drawn picture of the current level and grid lines; null at 100 % and above and at the reduced levels.
    TDrawnMapPicture* DrawnPicture();
    int VisibleRows() const;
    void RepaintOverlayCells(const QRegion& cells) override;
    void OverlayDestroyed(TMapOverlay* overlay) override;

    const TMap& FMap;
    TMapPictures FPictures;
    std::unique_ptr<TScrollBarStyle> FScrollBarStyle;
    // By cell size; each is kept up to date with the marks while other levels are shown.
    std::map<int, TReducedMapPicture> FReducedPictures;
    // By cell size, drawn with the grid lines last shown at that level; the other choice replaces it.
    std::map<int, TDrawnMapPicture> FDrawnPictures;
    TGridGeometry FGeometry = GridLinesOff;
    // The zoom level, by its cell size without lines.
    int FLevelCellSize = ActualCellSize;
    bool FGridLines = false;
    // Wheel turns not yet worth a whole zoom step, as touchpads send them.
    int FPendingWheelAngle = 0;
    TOutlineOverlay FOutline;
    TSelectionOverlay FSelection;
    // The outline and the selection first, then those added.
    std::vector<TMapOverlay*> FOverlays;
    // Where the pointer is over the viewport, while it is.
    std::optional<QPoint> FPointerPoint;
    std::optional<QPoint> FPointerCell;
    QRect FDirtyCells;
    bool FFlushPosted = false;
    // While a new zoom's range and place are set; the viewport is repainted whole after.
    bool FRepaintingWhole = false;
};
