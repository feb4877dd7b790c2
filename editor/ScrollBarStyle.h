#pragma once

#include <QProxyStyle>

// The application's style, drawing scroll bars with a clip of their own: the raster
// engine then puts a solid line's pixels straight down, where without one it hands each
// pixel on as a span, and a tall bar's lines on to the thread pool to wait for.
class TScrollBarStyle : public QProxyStyle {
public:
    TScrollBarStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};
