#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QImage>

// A PNG file of the picture: an indexed picture gives a palette PNG, which
// holds a picture of up to 256 colours exactly and encodes it several times
// faster than full colour; any other an RGB PNG, or RGBA when it has an
// alpha channel. Throws EMapError when out of memory.
std::vector<uint8_t> EncodePng(const QImage& picture);

// The rows of a width x height picture as a PNG's image data holds them: each
// row of indices into Colours (or, without colours, of red, green, blue and
// alpha when Alpha) after a filter byte of 0, none. EncodePngRows deflates
// them as they are, with no further copy.
struct TPngRows {
    int Width = 0;
    int Height = 0;
    QList<QRgb> Colours;
    bool Alpha = false;
    QByteArray Bytes;

    // Room for every row, each with its filter byte set.
    TPngRows(int width, int height, QList<QRgb> colours, bool alpha = false);
    uchar* Row(int y) { return reinterpret_cast<uchar*>(Bytes.data()) + y * RowBytes() + 1; }
    int BytesPerPixel() const { return !Colours.isEmpty() ? 1 : Alpha ? 4 : 3; }
    qsizetype RowBytes() const { return 1 + qsizetype(Width) * BytesPerPixel(); }
};
std::vector<uint8_t> EncodePngRows(const TPngRows& rows);
