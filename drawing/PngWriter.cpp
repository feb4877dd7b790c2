#include "PngWriter.h"

#include <array>
#include <cstring>

#include "MapError.h"

namespace {

// zlib level 4: a render's file comes out a third to a half the size of the
// full-colour one at the default level 6, in a sixth of its time. Level 3 is
// twice as fast again on dense maps, but an empty map's file would then be
// barely smaller than full colour's.
constexpr int DeflateLevel = 4;
constexpr uint8_t ColourTypeRgb = 2;
constexpr uint8_t ColourTypePalette = 3;
constexpr uint8_t ColourTypeRgba = 6;
// 96 dots per inch, what Qt gives a new picture and wrote into every file.
constexpr uint32_t DotsPerMetre = 3780;
constexpr uint8_t UnitMetre = 1;

uint32_t Crc(const uint8_t* bytes, size_t size, uint32_t crc = 0xffffffffu)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ bytes[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

void PutU32(std::vector<uint8_t>& file, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& file, const char (&type)[5], const uint8_t* data, size_t size)
{
    PutU32(file, static_cast<uint32_t>(size));
    const size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data, data + size);
    PutU32(file, Crc(file.data() + start, file.size() - start) ^ 0xffffffffu);
}

} // namespace

TPngRows::TPngRows(int width, int height, QList<QRgb> colours, bool alpha)
    : Width(width), Height(height), Colours(std::move(colours)), Alpha(alpha)
{
    Bytes = QByteArray(RowBytes() * height, Qt::Uninitialized);
    for (int y = 0; y < height; ++y)
        Row(y)[-1] = 0;
}

std::vector<uint8_t> EncodePngRows(const TPngRows& rows)
{
    // qCompress gives the zlib stream the image data is, after its length.
    const QByteArray compressed = qCompress(rows.Bytes, DeflateLevel);
    if (compressed.size() < 4)
        throw EMapError("Cannot encode the picture as PNG: out of memory");
    const bool indexed = !rows.Colours.isEmpty();

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.reserve(compressed.size() + 1024);
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(rows.Width));
    PutU32(header, static_cast<uint32_t>(rows.Height));
    // 8 bits per sample; deflate, no filtering method but the basic one, no interlacing.
    header.insert(header.end(),
                  {8, indexed ? ColourTypePalette : rows.Alpha ? ColourTypeRgba : ColourTypeRgb, 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    if (indexed) {
        std::vector<uint8_t> palette;
        for (const QRgb colour : rows.Colours)
            palette.insert(palette.end(), {uint8_t(qRed(colour)), uint8_t(qGreen(colour)), uint8_t(qBlue(colour))});
        PutChunk(file, "PLTE", palette.data(), palette.size());
    }
    std::vector<uint8_t> density;
    PutU32(density, DotsPerMetre);
    PutU32(density, DotsPerMetre);
    density.push_back(UnitMetre);
    PutChunk(file, "pHYs", density.data(), density.size());
    PutChunk(file, "IDAT", reinterpret_cast<const uint8_t*>(compressed.constData()) + 4, compressed.size() - 4);
    PutChunk(file, "IEND", nullptr, 0);
    return file;
}

std::vector<uint8_t> EncodePng(const QImage& picture)
{
    const bool indexed = picture.format() == QImage::Format_Indexed8;
    const bool alpha = !indexed && picture.hasAlphaChannel();
    // The formats whose rows are laid out as the PNG's.
    const QImage pixels = indexed ? picture
                          : picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    TPngRows rows(pixels.width(), pixels.height(), indexed ? pixels.colorTable() : QList<QRgb>(), alpha);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(rows.Row(y), pixels.constScanLine(y), rows.RowBytes() - 1);
    return EncodePngRows(rows);
}
