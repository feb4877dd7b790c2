#pragma once

#include <QImage>

#include "GridGeometry.h"
#include "MapPictures.h"

class TMap;

// The whole map as RenderMap draws it, held in the smallest format that
// keeps every pixel: 8 bits per pixel with a colour table when the picture
// has at most 256 colours (as with the program's own pictures), else 24-bit
// RGB. It is drawn a row of cells at a time, so no 32-bit picture of the
// whole map is ever held.
QImage RenderMapCompact(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry);

// The 24-bit picture that RenderMapCompact falls back to past 256 colours.
QImage RenderMapRgb(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry);
