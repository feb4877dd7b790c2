#include "CellDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Map.h"
#include "ObjectLookup.h"

namespace {

constexpr int BaseTile = 176;
constexpr int FirstPillTile = 192;
// Pills hold 0 to 15; a file may carry more, shown as a full-strength pill.
constexpr int FullArmour = 15;

constexpr int ArrowUnit = 8;
constexpr int ArrowPenWidth = 2;
constexpr double Pi = 3.14159265358979323846;
constexpr double DirectionTurn = 0.0625 * Pi * 2;

constexpr QRgb ColourBits = 0x00ffffff;

// The pixels of an RGB32 image, fetched once: asking the image for each
// scan line costs more than copying a small tile's line.
struct TPixels {
    uchar* Bits;
    qsizetype Stride;

    explicit TPixels(QImage& image) : Bits(image.bits()), Stride(image.bytesPerLine()) {}
    QRgb* At(int x, int y) const { return reinterpret_cast<QRgb*>(Bits + y * Stride) + x; }
};

void CopyTile(const TPixels& row, int left, const TTileSheet& sheet, int tile)
{
    const QRect source = sheet.TileRect(tile);
    const uchar* sheetBits = sheet.Image.constBits();
    const qsizetype sheetStride = sheet.Image.bytesPerLine();
    for (int v = 0; v < source.height(); ++v) {
        const QRgb* from = reinterpret_cast<const QRgb*>(sheetBits + (source.top() + v) * sheetStride) + source.left();
        std::copy_n(from, source.width(), row.At(left, v));
    }
}

// A point of the arrow (x along it, y across it, in arrow units) turned by
// angle and placed around centre, unit pixels to the arrow unit.
QPoint ArrowPoint(double x, double y, double angle, const QPointF& centre, double unit)
{
    const double turnedX = std::cos(angle) * x + std::sin(angle) * y;
    const double turnedY = std::cos(angle) * y - std::sin(angle) * x;
    return QPoint(static_cast<int>(std::lround(centre.x() + unit * turnedX)),
                  static_cast<int>(std::lround(centre.y() + unit * turnedY)));
}

// The arrow scales with the zoom, not with the cell: on 17-pixel cells it
// keeps its 16-pixel size, placed from the cell's top-left corner.
void DrawStartArrow(QPainter& painter, const QRect& rect, int direction, int zoomPercent)
{
    const double angle = direction * DirectionTurn;
    const double unit = ArrowUnit * zoomPercent / 100.0;
    const QPointF centre = QPointF(rect.topLeft()) + QPointF(unit, unit);
    const QPoint tail = ArrowPoint(-0.25, 0, angle, centre, unit);
    const QPoint tip = ArrowPoint(1, 0, angle, centre, unit);
    const QPoint head[] = {ArrowPoint(0.5, 0.5, angle, centre, unit), tip, ArrowPoint(0.5, -0.5, angle, centre, unit)};
    const int penWidth = std::max(1, ArrowPenWidth * zoomPercent / 100);

    painter.save();
    // The tip lies on the cell's edge. Kept inside its cell, the arrow goes
    // away whole when this one cell is repainted.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 255), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(tail, tip);
    painter.drawPolyline(head, 3);
    painter.restore();
}

void Invert(const TPixels& row, int left, int size)
{
    for (int v = 0; v < size; ++v) {
        QRgb* pixels = row.At(left, v);
        for (int u = 0; u < size; ++u)
            pixels[u] ^= ColourBits;
    }
}

} // namespace

void DrawCellRow(QImage& row, const TMap& map, const TObjectLookup& objects, int firstX, int y, int count,
                 const QRect& selection, const TMapPictures& pictures, const TGridGeometry& geometry)
{
    const int size = geometry.CellSize;
    const int pitch = geometry.Pitch();
    // Each layer stays inside its cell, so layer by layer across the row
    // gives what cell by cell would, with one painter for all the arrows.
    std::vector<std::pair<int, int>> arrows;
    const TPixels pixels(row);
    const TTileSheet& plain = pictures.Sheet(size, false);
    const TTileSheet& mined = pictures.Sheet(size, true);
    for (int i = 0; i < count; ++i) {
        const TCellLayers layers = CellLayers(map, objects, firstX + i, y);
        CopyTile(pixels, i * pitch, layers.Mined ? mined : plain, layers.Tile);
        if (layers.Start >= 0)
            arrows.emplace_back(i, map.Start(layers.Start).Direction);
    }
    if (!arrows.empty()) {
        QPainter painter(&row);
        for (const auto& [i, direction] : arrows)
            DrawStartArrow(painter, QRect(i * pitch, 0, size, size), direction, geometry.ZoomPercent);
    }
    for (int i = 0; i < count; ++i)
        if (selection.contains(firstX + i, y))
            Invert(pixels, i * pitch, size);
}

TCellLayers CellLayers(const TMap& map, const TObjectLookup& objects, int x, int y)
{
    if (objects.Base(x, y) >= 0)
        return {BaseTile, false, -1};
    const int pill = objects.Pill(x, y);
    if (pill >= 0)
        return {FirstPillTile + std::min<int>(map.Pill(pill).Armour, FullArmour), false, -1};
    return {map.TileIndex(x, y), ShowsMineMark(map, x, y), objects.Start(x, y)};
}

bool ShowsMineMark(const TMap& map, int x, int y)
{
    const int code = map.Cells[x][y];
    return (code >= MinedSwamp && code <= MinedGrass) || !IsEditable(x, y);
}

void DrawCell(QPainter& painter, const TMap& map, int x, int y, const QRect& rect, bool selected,
              const TMapPictures& pictures, int zoomPercent)
{
    // Cells are square; a rect that is not gets the square stretched to it.
    QImage cell(rect.width(), rect.width(), QImage::Format_RGB32);
    DrawCellRow(cell, map, ObjectLookupFor(map), x, y, 1, selected ? QRect(x, y, 1, 1) : QRect(), pictures,
                TGridGeometry{rect.width(), 0, zoomPercent});
    painter.drawImage(rect, cell);
}
