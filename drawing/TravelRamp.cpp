/*
 * Maps a share from 0 to 1 onto a colour ramp and uses it for a map overlay and its legend. Both
 * take their colours from OpaqueRampColour; the overlay alone adds translucency.
 */
#include "TravelRamp.h"

#include <algorithm>

namespace {

// Translucent enough to show the terrain below.
constexpr int RampAlpha = 120;

struct TStop {
    double Share;
    int Red, Green, Blue;
};

// Near to far: green, yellow, red.
constexpr TStop Stops[] = {{0.0, 0, 200, 0}, {0.5, 240, 220, 0}, {1.0, 220, 0, 0}};

int Between(int a, int b, double t)
{
    return a + static_cast<int>((b - a) * t + 0.5);
}

// The ramp's colour at the share, without its translucency.
QRgb OpaqueRampColour(double share)
{
    share = std::clamp(share, 0.0, 1.0);
    size_t upper = 1;
    // Finds the span holding the share: 0.75 moves upper to 2, so t is 0.5 and the colour (231,
    // 111, 0). A share of exactly 0.5 stays in the first span with t = 1.
    while (upper + 1 < std::size(Stops) && share > Stops[upper].Share)
        ++upper;
    const TStop &from = Stops[upper - 1], &to = Stops[upper];
    const double t = (share - from.Share) / (to.Share - from.Share);
    return qRgb(Between(from.Red, to.Red, t), Between(from.Green, to.Green, t), Between(from.Blue, to.Blue, t));
}

} // namespace

QRgb TravelRampColour(double share)
{
    const QRgb colour = OpaqueRampColour(share);
    return qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), RampAlpha));
}

QImage TravelRampImage(const TStartTravel& travel)
{
    QImage image(MapSize, MapSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // At least 1, so a start that reaches nothing farther does not divide by zero; a double, so
    // the shares below keep their fractions.
    const double farthest = std::max<TTicks>(travel.Farthest, 1);
    for (int y = 0; y < MapSize; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < MapSize; ++x) {
            const TTicks time = travel.CellTimes[CellOf(x, y)];
            if (time != Unreached)
                row[x] = TravelRampColour(time / farthest);
        }
    }
    return image;
}

QImage TravelRampLegend(int width, int height)
{
    QImage legend(width, height, QImage::Format_ARGB32_Premultiplied);
    // Opaque, so the legend reads the same on any background.
    for (int x = 0; x < width; ++x) {
        // A legend one pixel wide would otherwise compute 0 / 0.
        const QRgb colour = OpaqueRampColour(width > 1 ? double(x) / (width - 1) : 0);
        for (int y = 0; y < height; ++y)
            legend.setPixel(x, y, colour);
    }
    return legend;
}
