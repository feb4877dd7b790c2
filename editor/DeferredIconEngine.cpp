#include "DeferredIconEngine.h"

#include <utility>

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>

TDeferredIconEngine::TDeferredIconEngine(std::function<QIcon()> make) : FMake(std::move(make)) {}

const QIcon& TDeferredIconEngine::Made()
{
    if (!FMade)
        FMade = FMake();
    return *FMade;
}

// rect is the icon's actual size already, aligned: the made icon's picture of that size is
// put down on it, as a picture icon puts its own down, without aligning it once more.
void TDeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, Made().pixmap(rect.size(), ratio, mode, state));
}

QSize TDeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().actualSize(size, mode, state);
}

// Asked at one device pixel a pixel, as the made icon's own engine would be.
QPixmap TDeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().pixmap(size, 1.0, mode, state);
}

QPixmap TDeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (!(scale > 1.0))
        return pixmap(size, mode, state);
    QPixmap scaled = Made().pixmap(size / scale, scale, mode, state);
    // The icon that asked sets the ratio itself, from the pixels it is given.
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}

QList<QSize> TDeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return Made().availableSizes(mode, state);
}

QString TDeferredIconEngine::iconName()
{
    return Made().name();
}

bool TDeferredIconEngine::isNull()
{
    return Made().isNull();
}

QString TDeferredIconEngine::key() const
{
    return QStringLiteral("TDeferredIconEngine");
}

QIconEngine* TDeferredIconEngine::clone() const
{
    return new TDeferredIconEngine(*this);
}
