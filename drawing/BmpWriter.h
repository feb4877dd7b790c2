#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

// An uncompressed BMP file (BITMAPINFOHEADER, 8 bits per pixel, bottom-up
// rows) holding an indexed picture and its whole colour table.
std::vector<uint8_t> EncodeBmp(const QImage& indexedPicture);
