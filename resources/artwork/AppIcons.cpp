#include "AppIcons.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include "Emblem.h"
#include "Palette.h"

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
// Samples per pixel along each axis; the coverage of the edges gives their shading.
constexpr int Samples = 8;

// The emblem's measurements scaled to the icon and rounded to whole pixels. The
// gaps between the treads and the hull, which make the tank, are kept at least a
// pixel wide; the finer details (the slits beside the barrel, the ring round the
// turret, the links of the treads) are left out where they would be narrower than
// a pixel, since a pixel-wide speck there only breaks the body up.
TTankShape IconTank(int size)
{
    const TTankShape emblem = EmblemTank();
    const double scale = size / 38.0;
    const auto finerThanAPixel = [scale](double units) { return units * scale < 1; };
    // The emblem's tank spans rows 1 to 30: centre that span in the icon.
    const double top = size / 2.0 - (emblem.BarrelTop + emblem.TreadBottom) / 2 * scale;
    const auto width = [scale](double units, double least) { return std::max(least, std::round(units * scale)); };
    const auto row = [top, scale](double units, double least) {
        return std::max(least, std::round(top + units * scale));
    };

    TTankShape tank{};
    tank.CentreX = size / 2.0;
    tank.BarrelHalfWidth = width(emblem.BarrelHalfWidth, 1);
    tank.ClearanceHalfWidth = width(emblem.ClearanceHalfWidth, tank.BarrelHalfWidth + 1);
    tank.HullHalfWidth = width(emblem.HullHalfWidth, tank.ClearanceHalfWidth + 1);
    tank.TreadInner = width(emblem.TreadInner, tank.HullHalfWidth + 1);
    tank.TreadOuter = width(emblem.TreadOuter, tank.TreadInner + 2);
    if (finerThanAPixel(emblem.ClearanceHalfWidth - emblem.BarrelHalfWidth))
        tank.ClearanceHalfWidth = tank.BarrelHalfWidth;

    tank.BarrelTop = row(emblem.BarrelTop, 0);
    tank.TreadTop = row(emblem.TreadTop, tank.BarrelTop + 1);
    tank.HullTop = row(emblem.HullTop, tank.TreadTop + 1);
    tank.ClearanceBottom = row(emblem.ClearanceBottom, tank.HullTop + 1);
    tank.HullBottom = row(emblem.HullBottom, tank.ClearanceBottom + 1);
    tank.TreadBottom = row(emblem.TreadBottom, tank.HullBottom + 1);

    tank.TurretCentreY = row(emblem.TurretCentreY, 0);
    tank.TurretRadius = width(emblem.TurretRadius, 2);
    tank.RingRadius = finerThanAPixel(emblem.RingRadius - emblem.TurretRadius)
                          ? tank.TurretRadius
                          : width(emblem.RingRadius, tank.TurretRadius + 1);
    if (!finerThanAPixel(emblem.LinkHeight)) {
        tank.LinkDepth = width(emblem.LinkDepth, 1);
        tank.FirstLink = row(emblem.FirstLink, 0);
        tank.LinkPitch = width(emblem.LinkPitch, 3);
        tank.LinkHeight = width(emblem.LinkHeight, 1);
    }
    return tank;
}

// Whether the point lies inside the square from `from` to `to` on both axes, its
// corners rounded with the radius.
bool InsideRoundedSquare(double x, double y, double from, double to, double radius)
{
    const double dx = std::max({from + radius - x, x - (to - radius), 0.0});
    const double dy = std::max({from + radius - y, y - (to - radius), 0.0});
    return x >= from && x < to && y >= from && y < to && std::hypot(dx, dy) < radius;
}

// From `from` at 0 to `to` at 1.
QRgb Mix(QRgb from, QRgb to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

class TIconPainter {
public:
    explicit TIconPainter(int size)
        : Size(size), Tank(IconTank(size)), Inset(std::floor(size / 32.0)), Rim(std::max(1.0, std::round(size / 32.0))),
          Radius(size * 0.2)
    {
    }

    QImage Draw() const
    {
        QImage icon(Size, Size, QImage::Format_ARGB32);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                icon.setPixel(x, y, PixelAt(x, y));
        return icon;
    }

private:
    // Every sample is opaque or clear: the pixel is the mean of the opaque ones,
    // as opaque as their share of the samples.
    QRgb PixelAt(int x, int y) const
    {
        int opaque = 0, red = 0, green = 0, blue = 0;
        for (int j = 0; j < Samples; ++j)
            for (int i = 0; i < Samples; ++i) {
                const QRgb sample = SampleAt(x + (i + 0.5) / Samples, y + (j + 0.5) / Samples);
                if (qAlpha(sample) == 0)
                    continue;
                ++opaque;
                red += qRed(sample);
                green += qGreen(sample);
                blue += qBlue(sample);
            }
        if (opaque == 0)
            return qRgba(0, 0, 0, 0);
        return qRgba(red / opaque, green / opaque, blue / opaque, 255 * opaque / (Samples * Samples));
    }

    QRgb SampleAt(double x, double y) const
    {
        if (TankCovers(Tank, x, y))
            return Palette::Black;
        if (InsideRoundedSquare(x, y, Inset + Rim, Size - Inset - Rim, Radius - Rim))
            return Mix(Palette::GrassLight, Palette::GrassDark, y / Size);
        if (InsideRoundedSquare(x, y, Inset, Size - Inset, Radius))
            return Palette::GrassShadow;
        return qRgba(0, 0, 0, 0);
    }

    int Size;
    TTankShape Tank;
    double Inset, Rim, Radius;
};

} // namespace

std::vector<TNamedPicture> DrawAppIcons()
{
    std::vector<TNamedPicture> icons;
    for (int size : IconSizes)
        icons.push_back({QString("app-icon-%1").arg(size), TIconPainter(size).Draw()});
    return icons;
}
