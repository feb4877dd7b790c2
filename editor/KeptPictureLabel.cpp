#include "KeptPictureLabel.h"

#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

TKeptPictureLabel::TKeptPictureLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
}

bool TKeptPictureLabel::TLook::operator==(const TLook& other) const
{
    return Text == other.Text && Size == other.Size && FrameStyle == other.FrameStyle &&
           LineWidth == other.LineWidth && MidLineWidth == other.MidLineWidth && Alignment == other.Alignment &&
           Margin == other.Margin && Indent == other.Indent && ContentsMargins == other.ContentsMargins &&
           WordWrap == other.WordWrap && Palette == other.Palette && Font == other.Font &&
           Enabled == other.Enabled && Active == other.Active && Direction == other.Direction &&
           Style == other.Style && PixelRatio == other.PixelRatio;
}

TKeptPictureLabel::TLook TKeptPictureLabel::Look() const
{
    return {text(),
            size(),
            frameStyle(),
            lineWidth(),
            midLineWidth(),
            alignment(),
            margin(),
            indent(),
            contentsMargins(),
            wordWrap(),
            palette().cacheKey(),
            font().key(),
            isEnabled(),
            isActiveWindow(),
            layoutDirection(),
            style(),
            devicePixelRatio()};
}

void TKeptPictureLabel::paintEvent(QPaintEvent* event)
{
    const TLook look = Look();
    if (!FKept.isNull() && FKeptLook == look) {
        QPainter(this).drawImage(rect(), FKept);
        return;
    }
    QLabel::paintEvent(event);
    if (event->region().contains(rect()))
        KeepPainted(look);
}

// The label's pixels as just painted, read back from the picture the window paints into,
// where the window paints into a picture.
void TKeptPictureLabel::KeepPainted(const TLook& look)
{
    QPainter painter(this);
    if (painter.paintEngine()->paintDevice()->devType() != QInternal::Image)
        return;
    const auto& window = *static_cast<const QImage*>(painter.paintEngine()->paintDevice());
    const QRect pixels = painter.deviceTransform().mapRect(QRectF(rect())).toAlignedRect();
    if (!window.rect().contains(pixels))
        return;
    FKept = window.copy(pixels);
    FKept.setDevicePixelRatio(look.PixelRatio);
    FKeptLook = look;
}
