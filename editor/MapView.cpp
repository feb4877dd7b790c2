/*
 * Shows the map in a scrolling, zoomable viewport and turns mouse and key input into signals about
 * cells. The grid geometry and the scroll bar values together fix where cells lie, and painting,
 * hit testing and repaint requests share the mapping made from them. Zoom and grid line changes go
 * through ApplyGeometry, which sets new scroll ranges, scrolls, and then repaints the whole
 * viewport. Edits mark cells in the kept pictures at once and reach the viewport through one
 * queued flush; paintEvent then draws the cells and puts the overlays on top.
 */
#include "MapView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include "CellChanges.h"
#include "CentreMap.h"
#include "KeyTarget.h"
#include "Map.h"
#include "ScrollBarStyle.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);
constexpr int LevelCount = static_cast<int>(ZoomCellSizes.size());

// The land's bounding box in cells; a map without land has it everywhere. A stray
// object or cell in the band would pull the view off the land.
QRect LandCells(const TMap& map)
{
    const TContentBounds bounds = EditableContentBounds(map);
    if (bounds.IsEmpty())
        return WholeGrid;
    // The two-point QRect counts both corners as inside, so MinX 3 and MaxX 5 give a width of 3
    // cells.
    return QRect(QPoint(bounds.MinX, bounds.MinY), QPoint(bounds.MaxX, bounds.MaxY));
}

void ScrollToShow(QScrollBar& bar, int first, int last, int visible)
{
    bar.setValue(ScrolledToShow(bar.value(), first, last, visible));
}

} // namespace

TMapView::TMapView(const TMap& map, QWidget* parent)
    : QAbstractScrollArea(parent), FMap(map), FPictures(LoadMapPictures()),
      FScrollBarStyle(std::make_unique<TScrollBarStyle>())
{
    // Every zoom step and scroll repaints them; filling their own background, they are
    // repainted without the frame and the window beneath them.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // setStyle does not take ownership, so the one style both bars share is held by the view.
        bar->setStyle(FScrollBarStyle.get());
        bar->setAutoFillBackground(true);
    }
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves the viewport uncleared before a paint, so paintEvent has to fill every
    // exposed pixel, also beside the map.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's cell is shown while no button is held too.
    viewport()->setMouseTracking(true);
    UpdateScrollBars();
    AddOverlay(&FOutline);
    AddOverlay(&FSelection);
}

TMapView::~TMapView()
{
    // Overlays that outlive the view must not call into it. The view's own two are destroyed after
    // FOverlays, so their destructors must find no host either.
    for (TMapOverlay* overlay : FOverlays)
        overlay->AttachTo(nullptr);
}

void TMapView::ShowSelection(const TSelection& selection)
{
    FSelection.Show(selection);
}

void TMapView::ShowOutline(const std::optional<TGridRect>& outline)
{
    FOutline.Show(outline);
}

void TMapView::AddOverlay(TMapOverlay* overlay)
{
    FOverlays.push_back(overlay);
    overlay->AttachTo(this);
    RepaintOverlayCells(overlay->Covers());
}

void TMapView::RemoveOverlay(TMapOverlay* overlay)
{
    const auto found = std::find(FOverlays.begin(), FOverlays.end(), overlay);
    if (found == FOverlays.end())
        return;
    // This only requests a paint; by the time it runs, the overlay is out of the list and its
    // cells are drawn without it.
    RepaintOverlayCells(overlay->Covers());
    FOverlays.erase(found);
    overlay->AttachTo(nullptr);
}

// Called from the overlay's base destructor, when the derived part that knew its cells is already
// gone. Covers can't be asked any more, so the whole viewport is repainted.
void TMapView::OverlayDestroyed(TMapOverlay* overlay)
{
    FOverlays.erase(std::find(FOverlays.begin(), FOverlays.end(), overlay));
    viewport()->update();
}

void TMapView::RepaintOverlayCells(const QRegion& cells)
{
    viewport()->update(Mapping().CellsToViewport(cells));
}

void TMapView::SetGridLines(bool on)
{
    FGridLines = on;
    // The anchor is the viewport's top-left corner: the map point there stays put while the pitch
    // changes, as far as the scroll range allows.
    ApplyGeometry(LevelGeometry(ZoomLevel(), FGridLines), QPoint(0, 0));
}

double TMapView::ZoomPercent() const
{
    return ZoomPercentOf(FLevelCellSize);
}

bool TMapView::CanZoomIn() const
{
    return ZoomLevel() + 1 < LevelCount;
}

bool TMapView::CanZoomOut() const
{
    return ZoomLevel() > 0;
}

void TMapView::ZoomIn()
{
    ZoomToLevel(ZoomLevel() + 1, ViewportMiddle());
}

void TMapView::ZoomOut()
{
    ZoomToLevel(ZoomLevel() - 1, ViewportMiddle());
}

void TMapView::ActualSize()
{
    ZoomToLevel(ZoomLevelOf(ActualCellSize), ViewportMiddle());
}

void TMapView::FitMap()
{
    const QRect land = LandCells(FMap);
    // The room is asked for at each map size tried, because a map that needs scroll bars leaves
    // less of it.
    const int level = FittingLevel(land, FGridLines, [this](int mapPixels) { return VisibleSize(mapPixels); });
    ZoomToLevel(level, ViewportMiddle());
    // The zoom keeps the old middle in place, and does nothing when the level is unchanged, so the
    // land has to be centred separately.
    CentreOn(land);
}

void TMapView::CentreOnLand()
{
    CentreOn(LandCells(FMap));
}

void TMapView::CentreOn(const QPoint& cell)
{
    CentreOn(QRect(cell, QSize(1, 1)));
}

void TMapView::CentreOn(const QRect& cells)
{
    ScrollMapPointTo(MiddlePixel(cells, FGeometry.Pitch()), ViewportMiddle());
}

int TMapView::ZoomLevel() const
{
    return ZoomLevelOf(FLevelCellSize);
}

void TMapView::ZoomToLevel(int level, const QPoint& anchor)
{
    level = std::clamp(level, 0, LevelCount - 1);
    if (level == ZoomLevel())
        return;
    FLevelCellSize = ZoomCellSizes[level];
    ApplyGeometry(LevelGeometry(level, FGridLines), anchor);
    // Sent last, so a listener finds the new geometry and scroll position in force.
    // VisibleCellsChanged has gone out before it.
    emit ZoomChanged(ZoomPercent());
}

void TMapView::ApplyGeometry(const TGridGeometry& geometry, const QPoint& anchor)
{
    // Taken before anything changes: MapOffset depends on the old pitch through the margin, and
    // setting the new range may move the scroll values.
    const QPoint rescaledPoint = RescaledPoint(anchor + MapOffset(), FGeometry.Pitch(), geometry.Pitch());
    FGeometry = geometry;
    {
        // The whole viewport is repainted next: the scrolls that come with the new range
        // and place would only copy pixels about first.
        const QScopedValueRollback repaintingWhole(FRepaintingWhole, true);
        // The range must come before the scroll, since setValue clamps to it: on zooming in, the
        // old range would cut the new position short.
        UpdateScrollBars();
        ScrollMapPointTo(rescaledPoint, anchor);
    }
    RepaintViewport();
    // scrollContentsBy returned early while the flag was set, so the move is reported here, once.
    ViewportMoved();
}

void TMapView::ScrollMapPointTo(const QPoint& mapPoint, const QPoint& viewportPoint)
{
    // This is MapOffset solved for the scroll value. With no margin, map pixel 500 wanted at
    // viewport pixel 200 needs a scroll of 300; setValue clamps what the range does not reach.
    const QPoint scroll = mapPoint - viewportPoint + Margin();
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
}

void TMapView::InvalidateTile(int x, int y, bool block)
{
    InvalidateCells(block ? QRect(x - 1, y - 1, 3, 3) : QRect(x, y, 1, 1));
}

void TMapView::InvalidateCells(const QRect& marked)
{
    // A block around cell (0, 0) arrives as -1 to 1 both ways and is cut to the four cells 0 to 1.
    const QRect cells = marked & WholeGrid;
    if (cells.isEmpty())
        return;
    // The marks grow into one bounding rectangle: cells (0, 0) and (9, 9) together make 10 x 10
    // cells to repaint.
    FDirtyCells |= cells;
    MarkPicturesChanged(cells);
    // Commands mark cells by the thousand; the window system hears of them once, after the command.
    if (!FFlushPosted) {
        FFlushPosted = true;
        QMetaObject::invokeMethod(this, &TMapView::FlushDirtyCells, Qt::QueuedConnection);
    }
}

void TMapView::FlushDirtyCells()
{
    // Cleared first, also when there is nothing left to do, so that the next mark posts a flush
    // again.
    FFlushPosted = false;
    if (FDirtyCells.isNull())
        return;
    // Cells become viewport pixels only now, so a scroll or zoom since they were marked is taken
    // into account.
    viewport()->update(Mapping().CellsToViewport(FDirtyCells));
    FDirtyCells = QRect();
}

void TMapView::RepaintAll()
{
    MarkPicturesChanged(WholeGrid);
    RepaintViewport();
}

void TMapView::MarkPicturesChanged(const QRect& cells)
{
    // The pictures of all levels made so far are marked, not just the one shown, or a later zoom
    // would bring back old cells.
    for (auto& [cellSize, picture] : FReducedPictures)
        picture.MarkChanged(cells);
    for (auto& [cellSize, picture] : FDrawnPictures)
        picture.MarkChanged(cells);
}

void TMapView::Redraw(const TCellChanges& cells)
{
    if (cells.WholeMap)
        RepaintAll();
    else
        InvalidateCells(cells.Bounds());
}

void TMapView::RepaintViewport()
{
    // The full update covers the pending marks. A flush already posted then finds no cells and
    // returns.
    FDirtyCells = QRect();
    viewport()->update();
}

QPoint TMapView::CellAt(const QPoint& viewportPoint) const
{
    return Mapping().CellAt(viewportPoint);
}

QRect TMapView::CellRect(const QPoint& cell) const
{
    const TViewMapping mapping = Mapping();
    return mapping.CellPixels(cell).translated(-mapping.MapOffset);
}

void TMapView::EnsureCellVisible(const QPoint& cell)
{
    const QRect pixels = Mapping().CellPixels(cell);
    ScrollToShow(*horizontalScrollBar(), pixels.left(), pixels.right(), viewport()->width());
    ScrollToShow(*verticalScrollBar(), pixels.top(), pixels.bottom(), viewport()->height());
}

QRect TMapView::VisibleCells() const
{
    return Mapping().VisibleCells(viewport()->size());
}

void TMapView::ScrollTowardsPointer()
{
    // While a button is held, mouse moves arrive from beyond the viewport too, so the stored point
    // can lie outside it. Its cell may be off the grid and is clamped before scrolling.
    if (FPointerPoint && !viewport()->rect().contains(*FPointerPoint))
        EnsureCellVisible(ClampedToGrid(CellAt(*FPointerPoint)));
}

void TMapView::ViewportMoved()
{
    emit VisibleCellsChanged(VisibleCells());
    // The pointer may rest while the cells move beneath it, so its cell is worked out again from
    // the stored point.
    TrackPointer(FPointerPoint);
}

// Over the viewport, beside the map is off it as much as beyond the viewport's edge.
void TMapView::TrackPointer(const std::optional<QPoint>& viewportPoint)
{
    FPointerPoint = viewportPoint;
    std::optional<QPoint> cell;
    if (viewportPoint && viewport()->rect().contains(*viewportPoint) && IsOnGrid(CellAt(*viewportPoint)))
        cell = CellAt(*viewportPoint);
    if (cell == FPointerCell)
        return;
    // Stored before the signal, so that a listener calling PointerCell gets the new cell. Moves
    // within one cell send nothing.
    FPointerCell = cell;
    emit PointerCellChanged();
}

QPoint TMapView::MapOffset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) - Margin();
}

QPoint TMapView::Margin() const
{
    return CentringMargin(viewport()->size(), MapSize * FGeometry.Pitch());
}

QPoint TMapView::ViewportMiddle() const
{
    return viewport()->rect().center();
}

bool TMapView::FitsWithoutScrollBars(int mapPixels) const
{
    const QSize room = maximumViewportSize();
    return mapPixels <= room.width() && mapPixels <= room.height();
}

QSize TMapView::VisibleSize(int mapPixels) const
{
    const QSize room = maximumViewportSize();
    if (FitsWithoutScrollBars(mapPixels))
        return room;
    // Both bars are taken off, even where the map overflows in one direction only.
    return room - QSize(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
}

void TMapView::UpdateScrollBars()
{
    const int total = MapSize * FGeometry.Pitch();
    // When the whole map fits in the room the bars would leave, they go; measured
    // with them, it would not fit, and they would stay for nothing.
    const QSize visible = FitsWithoutScrollBars(total) ? maximumViewportSize() : viewport()->size();
    // A map of 1024 pixels in a viewport of 800 scrolls from 0 to 224, where its last pixel meets
    // the edge. A range of 0 to 0 lets the bar go. Showing or hiding a bar resizes the viewport,
    // and resizeEvent then runs this method again.
    horizontalScrollBar()->setRange(0, std::max(0, total - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    horizontalScrollBar()->setSingleStep(FGeometry.Pitch());
    verticalScrollBar()->setRange(0, std::max(0, total - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
    verticalScrollBar()->setSingleStep(FGeometry.Pitch());
}

void TMapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // From here on the painter works in map pixels, so the exposed rectangles, given in viewport
    // pixels, are shifted by the same offset.
    painter.translate(-MapOffset());
    for (const QRect& rect : event->region())
        PaintArea(painter, rect.translated(MapOffset()));
    const TViewMapping mapping = Mapping();
    const QRect visible = VisibleCells();
    for (const TMapOverlay* overlay : FOverlays) {
        if (overlay->ShowsNothing())
            continue;
        // An overlay may change the painter, as the outline does with its composition mode; the
        // next one must start from the clean state.
        painter.save();
        overlay->Paint(painter, mapping, visible);
        painter.restore();
    }
}

// Takes area in map pixels. The level picks one of three ways to draw: the reduced picture for the
// smallest cells, the drawn picture below actual size, and the tiles themselves from there up.
void TMapView::PaintArea(QPainter& painter, const QRect& area)
{
    const QRect mapPixels = Mapping().MapPixels();
    const QRect mapArea = area & mapPixels;
    if (!mapArea.isEmpty()) {
        if (TReducedMapPicture* picture = ReducedPicture())
            picture->Paint(painter, FMap, mapArea, FSelection.SelectedCells());
        else if (TDrawnMapPicture* picture = DrawnPicture())
            picture->Paint(painter, FMap, FPictures, mapArea, FSelection.SelectedCells());
        else
            PaintMapArea(painter, FMap, FPictures, FGeometry, mapArea, FSelection.SelectedCells());
    }
    // Whatever lies off the map is filled here, because Qt does not clear the viewport and old
    // pixels would stay.
    for (const QRect& beyond : QRegion(area).subtracted(mapPixels))
        painter.fillRect(beyond, palette().color(QPalette::Window));
}

TReducedMapPicture* TMapView::ReducedPicture()
{
    if (FLevelCellSize >= SmallestTileCellSize)
        return nullptr;
    auto found = FReducedPictures.find(FLevelCellSize);
    if (found == FReducedPictures.end())
        found = FReducedPictures.try_emplace(FLevelCellSize, FPictures, FLevelCellSize).first;
    // A std::map leaves its elements in place when others are added, so the pointer holds when
    // another level's picture is made.
    return &found->second;
}

TDrawnMapPicture* TMapView::DrawnPicture()
{
    if (FLevelCellSize < SmallestTileCellSize || FLevelCellSize >= ActualCellSize)
        return nullptr;
    // The key is the cell size without lines, so after a switch of grid lines the old picture is
    // found here; its line width tells that it has to be replaced.
    auto found = FDrawnPictures.find(FLevelCellSize);
    if (found == FDrawnPictures.end())
        found = FDrawnPictures.try_emplace(FLevelCellSize, FGeometry).first;
    else if (found->second.Geometry().LineWidth != FGeometry.LineWidth)
        found->second = TDrawnMapPicture(FGeometry);
    return &found->second;
}

void TMapView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The range depends on the viewport's size, and narrowing it may move the scroll values, so
    // this comes before the visible cells are reported.
    UpdateScrollBars();
    ViewportMoved();
}

void TMapView::scrollContentsBy(int dx, int dy)
{
    if (FRepaintingWhole)
        return;
    // Moves the pixels already drawn, overlays included, and leaves just the uncovered strip to be
    // painted.
    viewport()->scroll(dx, dy);
    ViewportMoved();
}

void TMapView::mousePressEvent(QMouseEvent* event)
{
    emit MousePressed(CellAt(event->position().toPoint()), event->button(), event->buttons(), event->modifiers());
}

void TMapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void TMapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    TrackPointer(point);
    emit MouseMoved(CellAt(point), event->buttons());
}

void TMapView::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseReleased(CellAt(event->position().toPoint()), event->button());
}

bool TMapView::viewportEvent(QEvent* event)
{
    // No mouse move follows once the pointer has left, so its cell is cleared here.
    if (event->type() == QEvent::Leave)
        TrackPointer(std::nullopt);
    return QAbstractScrollArea::viewportEvent(event);
}

void TMapView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit EscapePressed();
        return;
    }
    const std::optional<QPoint> target = KeyTarget(*event, FSelection.Selection().Current, VisibleRows());
    if (!target) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // The view scrolls but leaves the current cell as it is; that changes when ShowSelection is
    // called with a new selection.
    EnsureCellVisible(*target);
    emit CurrentCellKeyed(*target, event->modifiers() & Qt::ShiftModifier);
}

void TMapView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    FPendingWheelAngle += event->angleDelta().y();
    // The division drops the fraction towards zero, and the rest is kept for the next event. With
    // 120 to a step, three turns of 50 add up to 150: one step, with 30 left over. Turning back
    // works alike, -150 giving -1 and -30.
    const int steps = FPendingWheelAngle / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0)
        return;
    FPendingWheelAngle -= steps * QWheelEvent::DefaultDeltasPerStep;
    ZoomToLevel(ZoomLevel() + steps, event->position().toPoint());
}

int TMapView::VisibleRows() const
{
    // Counts whole rows: 600 pixels at a pitch of 32 give 18. At least 1, so that a page is still
    // a move in a viewport lower than one cell.
    return std::max(1, viewport()->height() / FGeometry.Pitch());
}

void TMapView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    FSelection.SetFocused(true);
}

void TMapView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    FSelection.SetFocused(false);
}
