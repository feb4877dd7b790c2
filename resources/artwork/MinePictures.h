#pragma once

#include <QImage>

// The mine mark as the map view lays it over a cell: the mask (white, the mark
// black) is ANDed in, then the picture (black, the mark yellow) ORed.
QImage DrawMinePicture();
QImage DrawMineMask();

// The mark's pixels set to colour in a 16 x 16 picture.
void DrawMineMark(QImage& picture, QRgb colour);
