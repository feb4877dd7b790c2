#pragma once

#include <QRect>

// frame moved, and shrunk where it is larger, so that all of it lies within available.
QRect KeptInside(const QRect& frame, const QRect& available);
