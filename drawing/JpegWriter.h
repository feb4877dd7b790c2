#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

// A baseline colour JPEG of an indexed picture, made by libjpeg from its RGB
// rows, top row first, at the given quality with every other setting at the
// library's defaults. Throws EMapError with the library's message.
std::vector<uint8_t> EncodeJpeg(const QImage& indexedPicture, int quality);
