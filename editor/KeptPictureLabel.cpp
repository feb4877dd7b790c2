/*
 * Paints a label from stored pixels when its present look equals one painted before, and otherwise
 * lets QLabel paint and stores the outcome. paintEvent takes the look and searches FKept; after a
 * whole paint KeepPainted puts the new picture first and drops the last one once FLooks are held.
 */
#include "KeptPictureLabel.h"

#include <algorithm>
#include <tuple>

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

// At least one look is kept: with a limit of 0, KeepPainted would call pop_back() on an empty
// list.
TKeptPictureLabel::TKeptPictureLabel(int looks, QWidget* parent)
    : QLabel(parent), FLooks(static_cast<size_t>(std::max(1, looks)))
{
    setAutoFillBackground(true);
}

bool TKeptPictureLabel::TLook::operator==(const TLook& other) const
{
    const auto fields = [](const TLook& look) {
        return std::tie(look.Text, look.Size, look.FrameStyle, look.LineWidth, look.MidLineWidth, look.Alignment,
                        look.Margin, look.Indent, look.ContentsMargins, look.WordWrap, look.Palette, look.Font,
                        look.Enabled, look.Active, look.Direction, look.Style, look.PixelRatio);
    };
    return fields(*this) == fields(other);
}

TKeptPictureLabel::TLook TKeptPictureLabel::Look() const
{
    // Filled by position, so the order must be that of TLook's members. A new property that alters
    // the pixels belongs here, in TLook and in operator==, or stale pixels would be shown.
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
    for (const TKept& kept : FKept)
        if (kept.Look == look) {
            QPainter(this).drawImage(rect(), kept.Pixels);
            return;
        }
    QLabel::paintEvent(event);
    // After a partial paint the rest of the rectangle was not drawn anew, so it is not kept.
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
    // From label coordinates to the window picture's pixels: at a ratio of 2, a label 100 by 30
    // covers 200 by 60 pixels.
    const QRect pixels = painter.deviceTransform().mapRect(QRectF(rect())).toAlignedRect();
    if (!window.rect().contains(pixels))
        return;
    QImage kept = window.copy(pixels);
    kept.setDevicePixelRatio(look.PixelRatio);
    if (FKept.size() == FLooks)
        FKept.pop_back();
    FKept.insert(FKept.begin(), TKept{look, std::move(kept)});
}
