#include "Overview.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QMouseEvent>
#include <QPainter>

#include "Map.h"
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

// Writes the 8-bit thumbnail into picture as 32-bit colour, each pixel grown to a square
// of scale pixels, so that a paint copies pixels without converting or scaling them.
// The picture's memory is reused while the scale stays.
void Enlarge(const QImage& thumbnail, int scale, QImage& picture)
{
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = thumbnail.colorTable();
    std::copy(table.begin(), table.end(), colours.begin());
    if (picture.size() != thumbnail.size() * scale)
        picture = QImage(thumbnail.size() * scale, QImage::Format_RGB32);
    const int width = thumbnail.width(), height = thumbnail.height();
    for (int y = 0; y < height; ++y) {
        const uchar* source = thumbnail.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y * scale));
        QRgb* pixel = row;
        for (int x = 0; x < width; ++x)
            for (int copy = 0; copy < scale; ++copy)
                *pixel++ = colours[source[x]];
        for (int copy = 1; copy < scale; ++copy)
            std::memcpy(picture.scanLine(y * scale + copy), row, picture.bytesPerLine());
    }
}

// The picture at side pixels: whole multiples enlarged, anything smaller smoothly shrunk.
void BuildPicture(const QImage& thumbnail, int side, QImage& picture)
{
    if (side >= SharpSide) {
        Enlarge(thumbnail, side / SharpSide, picture);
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
    FStale = true;
    update();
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

void TOverview::paintEvent(QPaintEvent*)
{
    const QRect picture(Origin(), QSize(Side(), Side()));
    if (FStale || FPicture.size() != picture.size()) {
        BuildPicture(BuildThumbnail(FMap), picture.width(), FPicture);
        FStale = false;
        ++FBuilds;
    }
    QPainter painter(this);
    if (!picture.contains(rect()))
        painter.fillRect(rect(), palette().window());
    painter.drawImage(picture.topLeft(), FPicture);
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
