/*
 * Carries a map cell and a direction through the symmetries of a mode about a centre. The mode
 * gives up to three images, each image moves the cell, and results that repeat or cannot be edited
 * are then dropped. Each partner keeps the image that led to it, which ImageDirection needs to
 * turn a direction the same way.
 */
#include "Symmetry.h"

#include <algorithm>

#include "Map.h"

TUpToThree<TSymmetryImage> ImagesOf(TSymmetryMode mode, const TSymmetryCentre& centre)
{
    switch (mode) {
    case TSymmetryMode::Off:
        return {};
    case TSymmetryMode::MirrorLeftRight:
        return {TSymmetryImage::MirroredLeftRight};
    case TSymmetryMode::MirrorTopBottom:
        return {TSymmetryImage::MirroredTopBottom};
    case TSymmetryMode::MirrorBothWays:
        return {TSymmetryImage::MirroredLeftRight, TSymmetryImage::MirroredTopBottom, TSymmetryImage::HalfTurned};
    case TSymmetryMode::HalfTurn:
        return {TSymmetryImage::HalfTurned};
    case TSymmetryMode::QuarterTurns:
        if (!centre.AllowsQuarterTurns())
            return {TSymmetryImage::HalfTurned};
        return {TSymmetryImage::QuarterTurned, TSymmetryImage::HalfTurned, TSymmetryImage::ThreeQuartersTurned};
    }
    return {};
}

TMapCell ImageOf(TSymmetryImage image, const TSymmetryCentre& centre, const TMapCell& cell)
{
    const int cx2 = centre.DoubledX;
    const int cy2 = centre.DoubledY;
    switch (image) {
    case TSymmetryImage::MirroredLeftRight:
        return {cx2 - cell.X, cell.Y};
    case TSymmetryImage::MirroredTopBottom:
        return {cell.X, cy2 - cell.Y};
    case TSymmetryImage::HalfTurned:
        return {cx2 - cell.X, cy2 - cell.Y};
    // Y grows downwards, so anticlockwise as seen carries +X onto -Y.
    case TSymmetryImage::QuarterTurned:
        // With a doubled centre of (10, 6), cell (7, 3) goes to (2 + 3, 8 - 7) = (5, 1). The
        // halves are exact only when both doubled coordinates are even or both odd.
        return {(cx2 - cy2) / 2 + cell.Y, (cx2 + cy2) / 2 - cell.X};
    case TSymmetryImage::ThreeQuartersTurned:
        return {(cx2 + cy2) / 2 - cell.Y, (cy2 - cx2) / 2 + cell.X};
    }
    return cell;
}

uint8_t ImageDirection(TSymmetryImage image, uint8_t direction)
{
    const int d = direction;
    switch (image) {
    case TSymmetryImage::MirroredLeftRight:
        // Directions run from 0 to 15. Adding 16 keeps the remainder from going negative, so 13
        // gives 11 and not -5.
        return static_cast<uint8_t>((8 - d + 16) % 16);
    case TSymmetryImage::MirroredTopBottom:
        return static_cast<uint8_t>((16 - d) % 16);
    case TSymmetryImage::HalfTurned:
        return static_cast<uint8_t>((d + 8) % 16);
    case TSymmetryImage::QuarterTurned:
        return static_cast<uint8_t>((d + 4) % 16);
    case TSymmetryImage::ThreeQuartersTurned:
        return static_cast<uint8_t>((d + 12) % 16);
    }
    return direction;
}

TUpToThree<TPartner> PartnersOf(TSymmetryMode mode, const TSymmetryCentre& centre, const TMapCell& cell)
{
    TUpToThree<TPartner> partners;
    for (const TSymmetryImage image : ImagesOf(mode, centre)) {
        const TMapCell partner = ImageOf(image, centre, cell);
        // A cell on an axis maps to itself, and two images can meet in one cell; the first keeps
        // it. With both mirrors about doubled (10, 10), cell (5, 2) has the one partner (5, 8),
        // under MirroredTopBottom.
        const bool known = partner == cell || std::any_of(partners.begin(), partners.end(), [&](const TPartner& p) {
                               return p.Cell == partner;
                           });
        if (!known)
            partners.push_back({partner, image});
    }
    return partners;
}

// Only the partners are tested here, not the cell itself.
TUpToThree<TPartner> EditablePartners(TSymmetryMode mode, const TSymmetryCentre& centre, const TMapCell& cell)
{
    TUpToThree<TPartner> partners;
    for (const TPartner& partner : PartnersOf(mode, centre, cell))
        if (IsEditable(partner.Cell.X, partner.Cell.Y))
            partners.push_back(partner);
    return partners;
}
