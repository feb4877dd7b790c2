#pragma once

#include <QProxyStyle>

// The application's style, drawing scroll bars with a clip of their own: the raster
// engine then puts a solid line's pixels straight down, where without one it hands each
// pixel on as a span. A bar of as many lines as the engine would hand on to the thread
// pool, and wait for, is drawn in bands of fewer lines, each a picture of its own.
class TScrollBarStyle : public QProxyStyle {
public:
    TScrollBarStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    void DrawClipped(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawInBands(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};
