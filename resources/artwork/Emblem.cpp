#include "Emblem.h"

#include <cmath>

namespace {

constexpr int EmblemSize = 32;

bool Within(int value, int from, int to) { return value >= from && value <= to; }

// The tank's parts are solid; thin gaps of ground between them give the shape.
bool TankAt(int x, int y)
{
    const double turret = std::hypot(x - 15.5, y - 18.5);
    const bool barrel = Within(x, 14, 17) && Within(y, 1, 12);
    if (turret < 5.5 || barrel)
        return true;
    if (turret < 7 || (Within(x, 12, 19) && Within(y, 1, 12)))
        return false;
    // Treads, their links cut in from the outer edge.
    const bool leftTread = Within(x, 3, 9), rightTread = Within(x, 22, 28);
    if ((leftTread || rightTread) && Within(y, 4, 29)) {
        const bool outerEdge = x <= 4 || x >= 27;
        return !(outerEdge && y % 3 == 0);
    }
    return Within(x, 11, 20) && Within(y, 7, 27);
}

} // namespace

QImage DrawEmblem()
{
    QImage emblem(EmblemSize, EmblemSize, QImage::Format_ARGB32);
    emblem.fill(Qt::transparent);
    for (int y = 0; y < EmblemSize; ++y)
        for (int x = 0; x < EmblemSize; ++x)
            if (TankAt(x, y))
                emblem.setPixel(x, y, qRgb(0, 0, 0));
    return emblem;
}
