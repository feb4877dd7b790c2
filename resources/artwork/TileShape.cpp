/*
 * Measures how deep a pixel lies inside a terrain shape: Depth takes the smallest open-side
 * distance, then lets rounded or notched corners lower it, and painters compare the result with
 * margins.
 */
#include "TileShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Rotates the four-bit mask by two: 3 (above, right) becomes 12 (below, left).
int OppositeSides(int sides) { return (sides << 2 | sides >> 2) & AllSides; }

// Bit k survives if side k and the next are set, left wrapping to above: 9 gives 8.
int FlankedCorners(int sides) { return (sides & (sides >> 1 | sides << 3)) & AllCorners; }

TTileShape::TTileShape(int joinedSides, int notchedCorners, double cornerRadius, const TEdgeWobble* wobble)
    : JoinedSides(joinedSides), NotchedCorners(notchedCorners), CornerRadius(cornerRadius), Wobble(wobble)
{
}

double TTileShape::SideDistance(int side, int x, int y) const
{
    const int along = (side % 2 == 0 ? x : y) & 15;
    const int inset = Wobble ? Wobble->Inset[side][along] : 0;
    switch (side) {
    case 0: return y + 0.5 - inset;
    case 1: return 15.5 - x - inset;
    case 2: return 15.5 - y - inset;
    default: return x + 0.5 - inset;
    }
}

double TTileShape::Depth(int x, int y) const
{
    // Stays infinite if all sides are joined and no corner is notched.
    double depth = std::numeric_limits<double>::infinity();
    for (int side = 0; side < 4; ++side)
        if (!Joined(side))
            depth = std::min(depth, SideDistance(side, x, y));

    // Corner k lies between side k and the side after it.
    for (int corner = 0; corner < 4; ++corner) {
        const int first = corner, second = (corner + 1) % 4;
        const double a = SideDistance(first, x, y), b = SideDistance(second, x, y);
        // With radius 5, a = b = 0.5 gives 5 - 6.36 = -1.36, outside the shape.
        if (!Joined(first) && !Joined(second) && a < CornerRadius && b < CornerRadius)
            depth = std::min(depth, CornerRadius - std::hypot(CornerRadius - a, CornerRadius - b));
        if (Joined(first) && Joined(second) && (NotchedCorners >> corner & 1))
            depth = std::min(depth, std::max(a, b));
    }
    return depth;
}
