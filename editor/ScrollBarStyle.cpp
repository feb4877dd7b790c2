#include "ScrollBarStyle.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace {

// The raster engine blends this many lines or more in one call on its thread pool.
constexpr int PooledLines = 96;

// Whether a drawing made on a transparent picture and put down with the painter is the
// drawing the painter would make itself: device pixels one for one, blended over as they are.
bool PutsDownPicturesAsDrawn(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    return painter.paintEngine()->type() == QPaintEngine::Raster && transform.type() <= QTransform::TxTranslate
           && transform.dx() == std::round(transform.dx()) && transform.dy() == std::round(transform.dy())
           && painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

TScrollBarStyle::TScrollBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void TScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ScrollBar)
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    else if (option->rect.height() >= PooledLines && PutsDownPicturesAsDrawn(*painter))
        DrawInBands(option, painter, widget);
    else
        DrawClipped(option, painter, widget);
}

void TScrollBarStyle::DrawClipped(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    painter->save();
    painter->setClipRect(option->rect, Qt::IntersectClip);
    QProxyStyle::drawComplexControl(CC_ScrollBar, option, painter, widget);
    painter->restore();
}

// Each band is the whole bar drawn onto a picture of the band's lines alone, so that every
// pixel is drawn once, as the style draws it, whatever clips the style sets itself. The
// bands are put down one by one too: a widget's painter may put a picture down a line at a
// time, and a whole bar's lines would go to the thread pool again.
void TScrollBarStyle::DrawInBands(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const QRect bar = option->rect;
    QImage band(bar.width(), PooledLines - 1, QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top < bar.height(); top += band.height()) {
        band.fill(Qt::transparent);
        {
            QPainter bandPainter(&band);
            bandPainter.setPen(painter->pen());
            bandPainter.setBrush(painter->brush());
            bandPainter.setFont(painter->font());
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.translate(-bar.x(), -bar.y() - top);
            DrawClipped(option, &bandPainter, widget);
        }
        const int lines = std::min(band.height(), bar.height() - top);
        painter->drawImage(bar.topLeft() + QPoint(0, top), band, QRect(0, 0, bar.width(), lines));
    }
}
