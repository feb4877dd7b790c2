#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

// A PNG file of the picture in its own format: an indexed picture gives a
// palette PNG, which holds a picture of up to 256 colours exactly and
// encodes it several times faster than full colour. Throws EMapError when
// Qt cannot encode it.
std::vector<uint8_t> EncodePng(const QImage& picture);
