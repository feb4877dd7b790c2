#include "Overview.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QMouseEvent>
#include <QPainter>

#include "CellChanges.h"
#include "Map.h"
#include "MapOverlay.h"
#include "Selection.h"
#include "Thumbnail.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);

// A frame one pixel wide along the inside of the rectangle.
void DrawFrame(QPainter& painter, const QRect& pixels, QRgb colour)
{
    const QColor pen(colour);
    painter.fillRect(QRect(pixels.left(), pixels.top(), pixels.width(), 1), pen);
    painter.fillRect(QRect(pixels.left(), pixels.bottom(), pixels.width(), 1), pen);
    painter.fillRect(QRect(pixels.left(), pixels.top(), 1, pixels.height()), pen);
    painter.fillRect(QRect(pixels.right(), pixels.top(), 1, pixels.height()), pen);
}

// The smallest side that still gets whole pixels per cell.
constexpr int SharpSide = MapSize;

// Writes the cells of the 8-bit thumbnail into picture as 32-bit colour, each pixel grown
// to a square of scale pixels, so that a paint copies pixels without converting or
// scaling them. The picture's memory is reused while the scale stays.
void Enlarge(const QImage& thumbnail, int scale, QImage& picture, const QRect& cells)
{
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = thumbnail.colorTable();
    std::copy(table.begin(), table.end(), colours.begin());
    if (picture.size() != thumbnail.size() * scale)
        picture = QImage(thumbnail.size() * scale, QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(cells.width()) * scale * sizeof(QRgb);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        const uchar* source = thumbnail.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y * scale)) + cells.left() * scale;
        QRgb* pixel = row;
        for (int x = cells.left(); x <= cells.right(); ++x, pixel += scale)
            std::fill_n(pixel, scale, colours[source[x]]);
        for (int copy = 1; copy < scale; ++copy)
            std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(y * scale + copy)) + cells.left() * scale, row,
                        rowBytes);
    }
}

// The cells of the picture at side pixels: whole multiples enlarged; anything smaller
// smoothly shrunk, which blends neighbouring cells, so it is shrunk whole.
void BuildPicture(const QImage& thumbnail, int side, QImage& picture, const QRect& cells)
{
    if (side >= SharpSide) {
        Enlarge(thumbnail, side / SharpSide, picture, cells);
        return;
    }
    picture = thumbnail.convertToFormat(QImage::Format_RGB32)
                  .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The first pixel of cell on a picture of side pixels.
int PixelOf(int cell, int side)
{
    return cell * side / MapSize;
}

} // namespace

TOverview::TOverview(const TMap& map, QWidget* parent) : QWidget(parent), FMap(map)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void TOverview::MapChanged()
{
    FStaleCells = WholeGrid;
    update();
}

void TOverview::CellsChanged(const TCellChanges& changes)
{
    const QRect cells = changes.Bounds();
    if (cells.isEmpty())
        return;
    FStaleCells |= cells;
    update(Side() >= SharpSide ? CellPixels(cells) : rect());
}

void TOverview::SetVisibleCells(const QRect& cells)
{
    const QRect visible = cells & WholeGrid;
    if (visible == FVisibleCells)
        return;
    FVisibleCells = visible;
    update();
}

void TOverview::SetSelection(const TGridRect& selection)
{
    const QRect cells = CellsRect(selection) & WholeGrid;
    if (cells == FSelection)
        return;
    FSelection = cells;
    update();
}

int TOverview::Side() const
{
    const int room = std::max(1, std::min(width(), height()));
    return room >= SharpSide ? room / SharpSide * SharpSide : room;
}

QPoint TOverview::Origin() const
{
    const int side = Side();
    return {(width() - side) / 2, (height() - side) / 2};
}

QPoint TOverview::CellAt(const QPoint& point) const
{
    const QPoint offset = point - Origin();
    const int side = Side();
    // Truncation only matters left of or above the picture, where the clamp decides anyway.
    return {std::clamp(offset.x() * MapSize / side, 0, MapSize - 1),
            std::clamp(offset.y() * MapSize / side, 0, MapSize - 1)};
}

QSize TOverview::sizeHint() const
{
    return {SharpSide, SharpSide};
}

// Smaller, the frames would cover most of the picture.
QSize TOverview::minimumSizeHint() const
{
    return {SharpSide / 4, SharpSide / 4};
}

QRect TOverview::CellPixels(const QRect& cells) const
{
    const int side = Side();
    const int left = PixelOf(cells.left(), side), top = PixelOf(cells.top(), side);
    const int right = std::max(left, PixelOf(cells.right() + 1, side) - 1);
    const int bottom = std::max(top, PixelOf(cells.bottom() + 1, side) - 1);
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(Origin());
}

void TOverview::AddOverlay(const TMapOverlay* overlay)
{
    FOverlays.push_back(overlay);
    update();
}

void TOverview::RedrawStaleCells(int side)
{
    // One pixel a cell, the common size beside the view, is drawn straight from the map;
    // the thumbnail is built again when another size needs it.
    if (side == SharpSide) {
        if (FPicture.size() != QSize(side, side))
            FPicture = QImage(side, side, QImage::Format_RGB32);
        RedrawThumbnailColours(FPicture, FMap, FStaleCells);
        FThumbnail = QImage();
        return;
    }
    if (FThumbnail.isNull() || FStaleCells == WholeGrid)
        FThumbnail = BuildThumbnail(FMap);
    else
        RedrawThumbnailCells(FThumbnail, FMap, FStaleCells);
    BuildPicture(FThumbnail, side, FPicture, FStaleCells);
}

void TOverview::paintEvent(QPaintEvent*)
{
    const QRect picture(Origin(), QSize(Side(), Side()));
    if (FPicture.size() != picture.size())
        FStaleCells = WholeGrid;
    if (!FStaleCells.isEmpty()) {
        RedrawStaleCells(picture.width());
        FStaleCells = QRect();
        ++FBuilds;
    }
    QPainter painter(this);
    // Only the margins: the picture covers the rest.
    for (const QRect& margin : QRegion(rect()).subtracted(picture))
        painter.fillRect(margin, palette().window());
    painter.drawImage(picture.topLeft(), FPicture);
    // The overlays draw in cells of one pixel, scaled to the picture's side.
    const TViewMapping mapping{TGridGeometry{1, 0, 100}, QPoint()};
    for (const TMapOverlay* overlay : FOverlays) {
        painter.save();
        painter.translate(picture.topLeft());
        painter.scale(double(picture.width()) / MapSize, double(picture.height()) / MapSize);
        overlay->Paint(painter, mapping, WholeGrid);
        painter.restore();
    }
    if (!FSelection.isEmpty())
        DrawFrame(painter, CellPixels(FSelection), SelectionFrame);
    if (!FVisibleCells.isEmpty())
        DrawFrame(painter, CellPixels(FVisibleCells), ViewFrame);
}

void TOverview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FLastRequest.reset();
    RequestCentre(event->position().toPoint());
}

void TOverview::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        RequestCentre(event->position().toPoint());
}

void TOverview::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit FitRequested();
}

// A drag within one cell asks once.
void TOverview::RequestCentre(const QPoint& point)
{
    const QPoint cell = CellAt(point);
    if (FLastRequest == cell)
        return;
    FLastRequest = cell;
    emit CentreRequested(cell);
}
