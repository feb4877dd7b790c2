#pragma once

#include <QImage>
#include <QRgb>

#include "Balance.h"

// The travel time from a start as colour: a translucent ramp from near (green) through
// yellow to far (red), over the map's cells.

// The colour at share 0 (the start) to 1 (the farthest cell reached), premultiplied.
QRgb TravelRampColour(double share);

// One pixel per cell, X across and Y down; transparent where the tank never gets.
QImage TravelRampImage(const TStartTravel& travel);

// The legend: the ramp from near at the left to far at the right.
QImage TravelRampLegend(int width, int height);
