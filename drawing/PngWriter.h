#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QImage>

// A PNG file of the picture in its own format: an indexed picture gives a
// palette PNG, which holds a picture of up to 256 colours exactly and
// encodes it several times faster than full colour; a 24-bit RGB one gives
// an RGB PNG. Throws EMapError when out of memory.
std::vector<uint8_t> EncodePng(const QImage& picture);

// The rows of a width x height picture as a PNG's image data holds them: each
// row of indices (or of red, green, blue) after a filter byte of 0, none.
// EncodePngRows deflates them as they are, with no further copy.
struct TPngRows {
    int Width = 0;
    int Height = 0;
    QList<QRgb> Colours; // empty for RGB rows
    QByteArray Bytes;

    // Room for every row, each with its filter byte set.
    TPngRows(int width, int height, QList<QRgb> colours);
    uchar* Row(int y) { return reinterpret_cast<uchar*>(Bytes.data()) + y * RowBytes() + 1; }
    qsizetype RowBytes() const { return 1 + qsizetype(Width) * (Colours.isEmpty() ? 3 : 1); }
};
std::vector<uint8_t> EncodePngRows(const TPngRows& rows);
