#pragma once

#include <optional>

#include <QRect>
#include <QRegion>
#include <QScrollBar>

// The map view's scroll bar. A zoom step or a scroll moves its slider or changes its
// length, so then it repaints only where the slider was and is, and its buttons too
// when the slider came to an end of the bar or left it. Any other change repaints the
// whole bar.
class TMapScrollBar : public QScrollBar {
public:
    explicit TMapScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What of the bar's pixels its value, range and page step decide.
    struct TSliderLook {
        QRect Bar, Groove, Slider;
        bool Empty, AtMinimum, AtMaximum;
    };
    TSliderLook Look() const;
    // Where the bar's pixels may differ from what was painted, if only its slider changed.
    std::optional<QRegion> ChangedPixels(const TSliderLook& now) const;
    QRect AcrossTheBar(const QRect& slider) const;

    // As on the screen when no repaint is pending; none before the first paint.
    std::optional<TSliderLook> FPainted;
};
