#pragma once

#include <QImage>

// The emblem's tank, seen from above, as measurements, so that it can be drawn
// at any size. The tank is mirrored about the line x = CentreX; the widths are
// distances from that line, the heights are rows from the top.
struct TTankShape {
    double CentreX;
    double BarrelHalfWidth, ClearanceHalfWidth, HullHalfWidth, TreadInner, TreadOuter;
    double BarrelTop, TreadTop, HullTop, ClearanceBottom, HullBottom, TreadBottom;
    double TurretCentreY, TurretRadius, RingRadius;
    // Links cut into the treads from their outer edges: LinkHeight rows every
    // LinkPitch rows from FirstLink on; none when LinkPitch is 0.
    double LinkDepth, FirstLink, LinkPitch, LinkHeight;
};

// The tank of the 32 x 32 emblem, in its pixels.
TTankShape EmblemTank();

// Whether the point (in the shape's own units) lies on the tank.
bool TankCovers(const TTankShape& tank, double x, double y);

// 32 x 32: the tank, black on a transparent ground.
QImage DrawEmblem();
