/*
 * Narrows the bar's repaints by comparing the look recorded at the last paint with the look the
 * style gives now. Each slider change measures the present look and updates the region that
 * differs, or leaves the change to the base class when no such region can be told. The record
 * moves on only in paintEvent, so several changes before one paint are each compared with what is
 * on the screen.
 */
#include "MapScrollBar.h"

#include <tuple>

#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// A style draws the slider's edge a pixel or two beyond its rectangle.
constexpr int SliderEdge = 4;

} // namespace

TMapScrollBar::TMapScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

TMapScrollBar::TSliderLook TMapScrollBar::Look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl control) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    };
    return {option.rect,
            part(QStyle::SC_ScrollBarGroove),
            part(QStyle::SC_ScrollBarSlider),
            option.minimum == option.maximum,
            option.sliderPosition == option.minimum,
            option.sliderPosition == option.maximum};
}

// With an edge of 4, a horizontal slider at 20 that is 30 wide gives pixels 16 to 53 over the
// bar's full height.
QRect TMapScrollBar::AcrossTheBar(const QRect& slider) const
{
    return orientation() == Qt::Horizontal
               ? QRect(slider.left() - SliderEdge, 0, slider.width() + 2 * SliderEdge, height())
               : QRect(0, slider.top() - SliderEdge, width(), slider.height() + 2 * SliderEdge);
}

std::optional<QRegion> TMapScrollBar::ChangedPixels(const TSliderLook& now) const
{
    // Before the first paint, or when the bar, its groove or its emptiness changed, more than the
    // slider may differ.
    if (!FPainted || std::tie(now.Bar, now.Groove, now.Empty) != std::tie(FPainted->Bar, FPainted->Groove, FPainted->Empty))
        return std::nullopt;
    QRegion changed = QRegion(AcrossTheBar(FPainted->Slider)) + AcrossTheBar(now.Slider);
    // A style may show the button that can go no further as a disabled one.
    if (std::tie(now.AtMinimum, now.AtMaximum) != std::tie(FPainted->AtMinimum, FPainted->AtMaximum))
        changed += QRegion(now.Bar) - now.Groove;
    return changed;
}

void TMapScrollBar::sliderChange(SliderChange change)
{
    const std::optional<QRegion> changed =
        change == SliderOrientationChange ? std::nullopt : ChangedPixels(Look());
    if (changed)
        update(*changed);
    else
        QScrollBar::sliderChange(change);
}

void TMapScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    FPainted = Look();
}
