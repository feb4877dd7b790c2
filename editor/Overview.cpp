#include "Overview.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QMouseEvent>
#include <QPainter>

#include "CellChanges.h"
#include "Map.h"
#include "Selection.h"
#include "Thumbnail.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);

// A frame one pixel wide along the inside of the rectangle.
void DrawFrame(QPainter& painter, const QRect& pixels, QRgb colour)
{
    if (pixels.isEmpty())
        return;
    const QColor pen(colour);
    painter.fillRect(QRect(pixels.left(), pixels.top(), pixels.width(), 1), pen);
    painter.fillRect(QRect(pixels.left(), pixels.bottom(), pixels.width(), 1), pen);
    painter.fillRect(QRect(pixels.left(), pixels.top(), 1, pixels.height()), pen);
    painter.fillRect(QRect(pixels.right(), pixels.top(), 1, pixels.height()), pen);
}

// Writes the cells of the 8-bit thumbnail into picture as 32-bit colour, each pixel grown
// to a square of scale pixels, so that a paint copies pixels without converting or
// scaling them. picture must already be the thumbnail's size at the scale.
void Enlarge(const QImage& thumbnail, int scale, QImage& picture, const QRect& cells)
{
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = thumbnail.colorTable();
    std::copy(table.begin(), table.end(), colours.begin());
    const qsizetype rowBytes = qsizetype(cells.width()) * scale * sizeof(QRgb);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        const uchar* source = thumbnail.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y * scale)) + cells.left() * scale;
        QRgb* pixel = row;
        for (int x = cells.left(); x <= cells.right(); ++x)
            for (int copy = 0; copy < scale; ++copy)
                *pixel++ = colours[source[x]];
        for (int copy = 1; copy < scale; ++copy)
            std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(y * scale + copy)) + cells.left() * scale, row,
                        rowBytes);
    }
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
    const QRect cells = changes.WholeMap ? WholeGrid : changes.Bounds();
    if (cells.isEmpty())
        return;
    FStaleCells |= cells;
    update(CellsToPixels(cells));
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

int TOverview::Scale() const
{
    return std::max(1, std::min(width(), height()) / MapSize);
}

QPoint TOverview::Origin() const
{
    const int side = MapSize * Scale();
    return {(width() - side) / 2, (height() - side) / 2};
}

QPoint TOverview::CellAt(const QPoint& point) const
{
    const QPoint offset = point - Origin();
    const int scale = Scale();
    // Truncation only matters left of or above the picture, where the clamp decides anyway.
    return {std::clamp(offset.x() / scale, 0, MapSize - 1), std::clamp(offset.y() / scale, 0, MapSize - 1)};
}

QSize TOverview::sizeHint() const
{
    return {MapSize, MapSize};
}

// Smaller, the picture would lose cells.
QSize TOverview::minimumSizeHint() const
{
    return {MapSize, MapSize};
}

QRect TOverview::CellsToPixels(const QRect& cells) const
{
    const int scale = Scale();
    return {Origin() + cells.topLeft() * scale, cells.size() * scale};
}

void TOverview::paintEvent(QPaintEvent*)
{
    const QRect picture = CellsToPixels(WholeGrid);
    if (FPicture.size() != picture.size()) {
        FPicture = QImage(picture.size(), QImage::Format_RGB32);
        FStaleCells = WholeGrid;
    }
    if (!FStaleCells.isEmpty()) {
        if (FThumbnail.isNull() || FStaleCells == WholeGrid)
            FThumbnail = BuildThumbnail(FMap);
        else
            RedrawThumbnailCells(FThumbnail, FMap, FStaleCells);
        Enlarge(FThumbnail, Scale(), FPicture, FStaleCells);
        FStaleCells = QRect();
        ++FBuilds;
    }
    QPainter painter(this);
    if (!picture.contains(rect()))
        painter.fillRect(rect(), palette().window());
    painter.drawImage(picture.topLeft(), FPicture);
    DrawFrame(painter, CellsToPixels(FSelection), SelectionFrame);
    DrawFrame(painter, CellsToPixels(FVisibleCells), ViewFrame);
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

// A drag within one cell asks once.
void TOverview::RequestCentre(const QPoint& point)
{
    const QPoint cell = CellAt(point);
    if (FLastRequest == cell)
        return;
    FLastRequest = cell;
    emit CentreRequested(cell);
}
