#include "CellDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "Map.h"

namespace {

constexpr int BaseTile = 176;
constexpr int FirstPillTile = 192;
// Pills hold 0 to 15; a file may carry more, shown as a full-strength pill.
constexpr int FullArmour = 15;

constexpr int ArrowUnit = 8;
constexpr int ArrowPenWidth = 2;
constexpr double Pi = 3.14159265358979323846;
constexpr double DirectionTurn = 0.0625 * Pi * 2;

bool ShowsMineMark(const TMap& map, int x, int y)
{
    const int code = map.Cells[x][y];
    return (code >= MinedSwamp && code <= MinedGrass) || !IsEditable(x, y);
}

// The tile of a base or pill on the cell, or -1. Either covers the whole cell,
// hiding the terrain and the mine mark, so those are not drawn under it.
int ObjectTile(const TMap& map, int x, int y)
{
    if (map.FindBase(x, y) >= 0)
        return BaseTile;
    const int pill = map.FindPill(x, y);
    if (pill >= 0)
        return FirstPillTile + std::min<int>(map.Pill(pill).Armour, FullArmour);
    return -1;
}

void DrawTile(QPainter& painter, const QRect& rect, const TTileSheet& sheet, int tile)
{
    painter.drawImage(rect, sheet.Image, sheet.TileRect(tile));
}

// A point of the arrow (x along it, y across it, in arrow units) turned by
// angle and placed in pixels around centre.
QPoint ArrowPoint(double x, double y, double angle, const QPoint& centre)
{
    const double turnedX = std::cos(angle) * x + std::sin(angle) * y;
    const double turnedY = std::cos(angle) * y - std::sin(angle) * x;
    return centre + QPoint(static_cast<int>(std::lround(ArrowUnit * turnedX)),
                           static_cast<int>(std::lround(ArrowUnit * turnedY)));
}

void DrawStartArrow(QPainter& painter, const QRect& rect, int direction)
{
    const double angle = direction * DirectionTurn;
    const QPoint centre = rect.topLeft() + QPoint(ArrowUnit, ArrowUnit);
    const QPoint tail = ArrowPoint(-0.25, 0, angle, centre);
    const QPoint tip = ArrowPoint(1, 0, angle, centre);
    const QPoint head[] = {ArrowPoint(0.5, 0.5, angle, centre), tip, ArrowPoint(0.5, -0.5, angle, centre)};

    painter.save();
    // The tip lies on the cell's edge. Kept inside its cell, the arrow goes
    // away whole when this one cell is repainted.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 255), ArrowPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(tail, tip);
    painter.drawPolyline(head, 3);
    painter.restore();
}

void Invert(QPainter& painter, const QRect& rect)
{
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(rect, Qt::black);
    painter.setCompositionMode(mode);
}

} // namespace

void DrawCell(QPainter& painter, const TMap& map, int x, int y, const QRect& rect, bool selected,
              const TMapPictures& pictures)
{
    const int objectTile = ObjectTile(map, x, y);
    if (objectTile >= 0) {
        DrawTile(painter, rect, pictures.Sheet(rect.size(), false), objectTile);
    } else {
        DrawTile(painter, rect, pictures.Sheet(rect.size(), ShowsMineMark(map, x, y)), map.TileIndex(x, y));
        const int start = map.FindStart(x, y);
        if (start >= 0)
            DrawStartArrow(painter, rect, map.Start(start).Direction);
    }
    if (selected)
        Invert(painter, rect);
}
