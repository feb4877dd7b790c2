#include "MapView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>

#include "CellChanges.h"
#include "CentreMap.h"
#include "KeyTarget.h"
#include "Map.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);
constexpr int LevelCount = static_cast<int>(ZoomCellSizes.size());

int ZoomLevelOf(int cellSize)
{
    return static_cast<int>(std::find(ZoomCellSizes.begin(), ZoomCellSizes.end(), cellSize) - ZoomCellSizes.begin());
}

// The land's bounding box in cells; a map without land has it everywhere. A stray
// object or cell in the band would pull the view off the land.
QRect LandCells(const TMap& map)
{
    const TContentBounds bounds = EditableContentBounds(map);
    if (bounds.IsEmpty())
        return WholeGrid;
    return QRect(QPoint(bounds.MinX, bounds.MinY), QPoint(bounds.MaxX, bounds.MaxY));
}

// Rounds towards minus infinity, so points left of or above the grid give negative cells.
int FloorDivide(int value, int divisor)
{
    return value >= 0 ? value / divisor : (value - divisor + 1) / divisor;
}

void ScrollToShow(QScrollBar& bar, int first, int last, int visible)
{
    if (first < bar.value())
        bar.setValue(first);
    else if (last + 1 > bar.value() + visible)
        bar.setValue(last + 1 - visible);
}

} // namespace

TMapView::TMapView(const TMap& map, QWidget* parent)
    : QAbstractScrollArea(parent), FMap(map), FPictures(LoadMapPictures())
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's cell is shown while no button is held too.
    viewport()->setMouseTracking(true);
    UpdateScrollBars();
}

void TMapView::ShowSelection(const TSelection& selection)
{
    const QRect before = SelectedCells();
    const QPoint currentBefore = FSelection.Current;
    FSelection = selection;
    QRegion changed = QRegion(CellsToViewport(before)).xored(CellsToViewport(SelectedCells()));
    if (hasFocus() && currentBefore != FSelection.Current) {
        changed += CellsToViewport(QRect(currentBefore, QSize(1, 1)));
        changed += CellsToViewport(QRect(FSelection.Current, QSize(1, 1)));
    }
    viewport()->update(changed);
}

void TMapView::SetGridLines(bool on)
{
    FGridLines = on;
    ApplyGeometry(LevelGeometry(ZoomLevel()), QPoint(0, 0));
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
    int level = LevelCount - 1;
    for (; level > 0; --level) {
        const int pitch = LevelGeometry(level).Pitch();
        const QSize visible = VisibleSize(MapSize * pitch);
        if (land.width() * pitch <= visible.width() && land.height() * pitch <= visible.height())
            break;
    }
    ZoomToLevel(level, ViewportMiddle());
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
    const int pitch = FGeometry.Pitch();
    const QPoint middle((cells.left() + cells.right() + 1) * pitch / 2, (cells.top() + cells.bottom() + 1) * pitch / 2);
    ScrollMapPointTo(middle, ViewportMiddle());
}

int TMapView::ZoomLevel() const
{
    return ZoomLevelOf(FLevelCellSize);
}

TGridGeometry TMapView::LevelGeometry(int level) const
{
    const int cellSize = ZoomCellSizes[level];
    // The reduced picture has no lines, and no arrows that the percentage would scale.
    if (cellSize < SmallestTileCellSize)
        return TGridGeometry{cellSize, 0, static_cast<int>(ZoomPercentOf(cellSize))};
    return GridGeometryFor(static_cast<int>(ZoomPercentOf(cellSize)), FGridLines);
}

void TMapView::ZoomToLevel(int level, const QPoint& anchor)
{
    level = std::clamp(level, 0, LevelCount - 1);
    if (level == ZoomLevel())
        return;
    FLevelCellSize = ZoomCellSizes[level];
    ApplyGeometry(LevelGeometry(level), anchor);
    emit ZoomChanged(ZoomPercent());
}

void TMapView::ApplyGeometry(const TGridGeometry& geometry, const QPoint& anchor)
{
    const QPoint mapPoint = anchor + MapOffset();
    // Scaling by the pitches keeps the point in its cell, at the same share of the way across.
    const auto rescaled = [&](int coordinate) { return FloorDivide(coordinate * geometry.Pitch(), FGeometry.Pitch()); };
    const QPoint rescaledPoint(rescaled(mapPoint.x()), rescaled(mapPoint.y()));
    FGeometry = geometry;
    UpdateScrollBars();
    ScrollMapPointTo(rescaledPoint, anchor);
    RepaintViewport();
    ViewportMoved();
}

void TMapView::ScrollMapPointTo(const QPoint& mapPoint, const QPoint& viewportPoint)
{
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
    const QRect cells = marked & WholeGrid;
    if (cells.isEmpty())
        return;
    FDirtyCells |= cells;
    for (auto& [cellSize, picture] : FReducedPictures)
        picture.MarkChanged(cells);
    // Commands mark cells by the thousand; the window system hears of them once, after the command.
    if (!FFlushPosted) {
        FFlushPosted = true;
        QMetaObject::invokeMethod(this, &TMapView::FlushDirtyCells, Qt::QueuedConnection);
    }
}

void TMapView::FlushDirtyCells()
{
    FFlushPosted = false;
    if (FDirtyCells.isNull())
        return;
    viewport()->update(CellsToViewport(FDirtyCells));
    FDirtyCells = QRect();
}

void TMapView::RepaintAll()
{
    for (auto& [cellSize, picture] : FReducedPictures)
        picture.MarkChanged(WholeGrid);
    RepaintViewport();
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
    FDirtyCells = QRect();
    viewport()->update();
}

QPoint TMapView::CellAt(const QPoint& viewportPoint) const
{
    const QPoint mapPoint = viewportPoint + MapOffset();
    return {FloorDivide(mapPoint.x(), FGeometry.Pitch()), FloorDivide(mapPoint.y(), FGeometry.Pitch())};
}

QRect TMapView::CellRect(const QPoint& cell) const
{
    return CellPixels(cell).translated(-MapOffset());
}

QRect TMapView::CellPixels(const QPoint& cell) const
{
    const int pitch = FGeometry.Pitch();
    return {cell.x() * pitch, cell.y() * pitch, FGeometry.CellSize, FGeometry.CellSize};
}

void TMapView::EnsureCellVisible(const QPoint& cell)
{
    const QRect pixels = CellPixels(cell);
    ScrollToShow(*horizontalScrollBar(), pixels.left(), pixels.right(), viewport()->width());
    ScrollToShow(*verticalScrollBar(), pixels.top(), pixels.bottom(), viewport()->height());
}

QRect TMapView::VisibleCells() const
{
    return QRect(CellAt(QPoint(0, 0)), CellAt(viewport()->rect().bottomRight()));
}

void TMapView::ScrollTowardsPointer()
{
    if (FPointerPoint && !viewport()->rect().contains(*FPointerPoint))
        EnsureCellVisible(ClampedToGrid(CellAt(*FPointerPoint)));
}

void TMapView::ViewportMoved()
{
    emit VisibleCellsChanged(VisibleCells());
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
    FPointerCell = cell;
    emit PointerCellChanged();
}

QPoint TMapView::MapOffset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) - Margin();
}

QPoint TMapView::Margin() const
{
    const int total = MapSize * FGeometry.Pitch();
    return {std::max(0, (viewport()->width() - total) / 2), std::max(0, (viewport()->height() - total) / 2)};
}

QPoint TMapView::ViewportMiddle() const
{
    return viewport()->rect().center();
}

QRect TMapView::MapPixels() const
{
    return {0, 0, MapSize * FGeometry.Pitch(), MapSize * FGeometry.Pitch()};
}

QRect TMapView::CellsToViewport(const QRect& cells) const
{
    const int pitch = FGeometry.Pitch();
    return QRect(cells.x() * pitch, cells.y() * pitch, cells.width() * pitch, cells.height() * pitch)
        .translated(-MapOffset());
}

QRect TMapView::SelectedCells() const
{
    return CellsRect(FSelection.Rect());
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
    return room - QSize(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
}

void TMapView::UpdateScrollBars()
{
    const int total = MapSize * FGeometry.Pitch();
    // When the whole map fits in the room the bars would leave, they go; measured
    // with them, it would not fit, and they would stay for nothing.
    const QSize visible = FitsWithoutScrollBars(total) ? maximumViewportSize() : viewport()->size();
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
    painter.translate(-MapOffset());
    for (const QRect& rect : event->region())
        PaintArea(painter, rect.translated(MapOffset()));
    DrawOutline(painter);
    if (hasFocus())
        DrawFocusRect(painter);
}

void TMapView::PaintArea(QPainter& painter, const QRect& area)
{
    const QRect mapArea = area & MapPixels();
    if (!mapArea.isEmpty()) {
        if (TReducedMapPicture* picture = ReducedPicture())
            picture->Paint(painter, FMap, mapArea, SelectedCells());
        else
            PaintMapArea(painter, FMap, FPictures, FGeometry, mapArea, SelectedCells());
    }
    for (const QRect& beyond : QRegion(area).subtracted(MapPixels()))
        painter.fillRect(beyond, palette().color(QPalette::Window));
}

TReducedMapPicture* TMapView::ReducedPicture()
{
    if (FLevelCellSize >= SmallestTileCellSize)
        return nullptr;
    auto found = FReducedPictures.find(FLevelCellSize);
    if (found == FReducedPictures.end())
        found = FReducedPictures.try_emplace(FLevelCellSize, FPictures, FLevelCellSize).first;
    return &found->second;
}

void TMapView::DrawFocusRect(QPainter& painter) const
{
    QPen dotted(Qt::white, 0);
    dotted.setDashPattern({1, 1});
    painter.save();
    // Inverting keeps the dots visible on every tile, light or dark.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(CellPixels(FSelection.Current).adjusted(0, 0, -1, -1));
    painter.restore();
}

void TMapView::ShowOutline(const std::optional<TGridRect>& outline)
{
    if (FOutline)
        UpdateEdge(*FOutline);
    FOutline = outline;
    if (FOutline)
        UpdateEdge(*FOutline);
}

void TMapView::UpdateEdge(const TGridRect& cells)
{
    // Only the edge changes, so a large block costs four strips of cells, not the whole block.
    const QRect all = CellsRect(cells);
    for (const QRect& strip : {QRect(all.topLeft(), QSize(all.width(), 1)), QRect(all.bottomLeft(), QSize(all.width(), 1)),
                               QRect(all.topLeft(), QSize(1, all.height())), QRect(all.topRight(), QSize(1, all.height()))})
        viewport()->update(CellsToViewport(strip));
}

void TMapView::DrawOutline(QPainter& painter) const
{
    if (!FOutline)
        return;
    const QRect cells = CellsRect(*FOutline);
    const QRect pixels = CellPixels(cells.topLeft()) | CellPixels(cells.bottomRight());
    painter.save();
    // Inverted, like the focus rectangle, so that it shows on every tile.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pixels.adjusted(1, 1, -1, -1));
    painter.restore();
}

void TMapView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    ViewportMoved();
}

void TMapView::scrollContentsBy(int dx, int dy)
{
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
    const std::optional<QPoint> target = KeyTarget(*event, FSelection.Current, VisibleRows());
    if (!target) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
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
    const int steps = FPendingWheelAngle / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0)
        return;
    FPendingWheelAngle -= steps * QWheelEvent::DefaultDeltasPerStep;
    ZoomToLevel(ZoomLevel() + steps, event->position().toPoint());
}

int TMapView::VisibleRows() const
{
    return std::max(1, viewport()->height() / FGeometry.Pitch());
}

void TMapView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(CellsToViewport(QRect(FSelection.Current, QSize(1, 1))));
}

void TMapView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(CellsToViewport(QRect(FSelection.Current, QSize(1, 1))));
}
