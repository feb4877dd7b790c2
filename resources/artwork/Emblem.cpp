/*
 * Holds the tank's measurements and decides whether a point lies on the tank; the 32 x 32 emblem
 * is that test made once per pixel. The app icons rescale the same measurements and use the same
 * test, so a change here alters them as well.
 */
#include "Emblem.h"

#include <cmath>

namespace {

constexpr int EmblemSize = 32;

bool OnLink(const TTankShape& tank, double y)
{
    // Above FirstLink std::fmod would give a negative remainder, which would count as a link,
    // hence the comparison before it. The emblem's cut rows are 6, 9, 12 and so on to 27.
    return tank.LinkPitch > 0 && y >= tank.FirstLink &&
           std::fmod(y - tank.FirstLink, tank.LinkPitch) < tank.LinkHeight;
}

} // namespace

TTankShape EmblemTank()
{
    TTankShape tank{};
    tank.CentreX = 16;
    tank.BarrelHalfWidth = 2;
    tank.ClearanceHalfWidth = 4;
    tank.HullHalfWidth = 5;
    tank.TreadInner = 6;
    tank.TreadOuter = 13;
    tank.BarrelTop = 1;
    tank.TreadTop = 4;
    tank.HullTop = 7;
    tank.ClearanceBottom = 13;
    tank.HullBottom = 28;
    tank.TreadBottom = 30;
    tank.TurretCentreY = 19;
    tank.TurretRadius = 5.5;
    tank.RingRadius = 7;
    tank.LinkDepth = 2;
    tank.FirstLink = 6;
    tank.LinkPitch = 3;
    tank.LinkHeight = 1;
    return tank;
}

// The tank's parts are solid; thin gaps of ground between them give the shape.
bool TankCovers(const TTankShape& tank, double x, double y)
{
    const double fromCentre = std::abs(x - tank.CentreX);
    const double turret = std::hypot(fromCentre, y - tank.TurretCentreY);
    const bool besideBarrel = y >= tank.BarrelTop && y < tank.ClearanceBottom;
    if (turret < tank.TurretRadius || (besideBarrel && fromCentre < tank.BarrelHalfWidth))
        return true;
    // Must come after the turret and barrel and before the treads and hull, out of which it cuts
    // the gap. Where the two radii or half widths are equal it adds no gap; small icons use this.
    if (turret < tank.RingRadius || (besideBarrel && fromCentre < tank.ClearanceHalfWidth))
        return false;
    if (fromCentre > tank.TreadInner && fromCentre < tank.TreadOuter && y >= tank.TreadTop && y < tank.TreadBottom)
        return !(fromCentre > tank.TreadOuter - tank.LinkDepth && OnLink(tank, y));
    return fromCentre < tank.HullHalfWidth && y >= tank.HullTop && y < tank.HullBottom;
}

// Each pixel takes the tank's state at its centre.
QImage DrawEmblem()
{
    const TTankShape tank = EmblemTank();
    QImage emblem(EmblemSize, EmblemSize, QImage::Format_ARGB32);
    emblem.fill(Qt::transparent);
    for (int y = 0; y < EmblemSize; ++y)
        for (int x = 0; x < EmblemSize; ++x)
            if (TankCovers(tank, x + 0.5, y + 0.5))
                emblem.setPixel(x, y, qRgb(0, 0, 0));
    return emblem;
}
