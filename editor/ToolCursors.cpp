#include "ToolCursors.h"

#include <map>
#include <utility>

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int CursorSize = 32;
constexpr int PictureSize = 16;
// The picture sits below and right of the hot spot, clear of the cell being pointed at.
const QPoint PictureCorner(14, 14);
const QPoint ArrowTip(1, 1);
const QPoint CrossCentre(7, 7);

// A white edge round black strokes, as desktop pointers have, to show on every tile.
void DrawOutlined(QPainter& painter, const QPainterPath& path, qreal width)
{
    painter.strokePath(path, QPen(Qt::white, width + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.strokePath(path, QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void DrawArrow(QPainter& painter)
{
    QPainterPath arrow;
    arrow.moveTo(ArrowTip);
    arrow.lineTo(ArrowTip + QPoint(0, 15));
    arrow.lineTo(ArrowTip + QPoint(4, 11));
    arrow.lineTo(ArrowTip + QPoint(7, 17));
    arrow.lineTo(ArrowTip + QPoint(9, 16));
    arrow.lineTo(ArrowTip + QPoint(6, 10));
    arrow.lineTo(ArrowTip + QPoint(11, 10));
    arrow.closeSubpath();
    painter.fillPath(arrow, Qt::black);
    painter.strokePath(arrow, QPen(Qt::white, 1));
}

void DrawCross(QPainter& painter)
{
    QPainterPath cross;
    // A gap in the middle leaves the pointed-at cell in sight.
    for (const QPoint& step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        cross.moveTo(CrossCentre + 2 * step);
        cross.lineTo(CrossCentre + 6 * step);
    }
    DrawOutlined(painter, cross, 1);
}

QCursor Compose(Qt::CursorShape shape, const QIcon& toolPicture)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap picture(QSize(CursorSize, CursorSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPixmap(PictureCorner, toolPicture.pixmap(QSize(PictureSize, PictureSize), ratio));
    if (shape == Qt::CrossCursor)
        DrawCross(painter);
    else
        DrawArrow(painter);
    painter.end();
    const QPoint hotSpot = shape == Qt::CrossCursor ? CrossCentre : ArrowTip;
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

} // namespace

QCursor ToolCursor(Qt::CursorShape shape, const QIcon& toolPicture)
{
    if (shape != Qt::ArrowCursor && shape != Qt::CrossCursor)
        return QCursor(shape);
    // Made once for each tool and shape: a drag asks again on every change of its outline.
    static std::map<std::pair<int, qint64>, QCursor> made;
    const std::pair<int, qint64> key{shape, toolPicture.cacheKey()};
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, Compose(shape, toolPicture)).first;
    return found->second;
}
