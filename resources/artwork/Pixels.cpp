/*
 * Pixel-level helpers for painting 16 x 16 tiles: callers give coordinates within the tile, and
 * Set and At add its origin to reach the shared picture. Only Set checks the range.
 */
#include "Pixels.h"

#include <algorithm>
#include <cstdint>

void TTile::Set(int x, int y, QRgb colour)
{
    if (x >= 0 && x < Size && y >= 0 && y < Size)
        Image.setPixel(Origin.x() + x, Origin.y() + y, colour);
}

QRgb TTile::At(int x, int y) const { return Image.pixel(Origin.x() + x, Origin.y() + y); }

void TTile::Overlay(const QImage& picture)
{
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                Set(x, y, picture.pixel(x, y));
}

int Noise(int x, int y, int salt)
{
    // Masking makes x = 17 hash like x = 1; salt sits above both coordinates and varies the
    // pattern.
    uint32_t h = static_cast<uint32_t>((x & 15) | (y & 15) << 4 | salt << 8);
    h ^= h >> 7;
    h *= 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return static_cast<int>(h & 255);
}

QRgb Shade(QRgb colour, int amount)
{
    const auto channel = [amount](int value) { return std::clamp(value + amount, 0, 255); };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}
