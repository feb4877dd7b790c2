#include "BmpWriter.h"

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t BiRgb = 0;

void PutU16(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& bytes, uint32_t value)
{
    PutU16(bytes, static_cast<uint16_t>(value));
    PutU16(bytes, static_cast<uint16_t>(value >> 16));
}

} // namespace

std::vector<uint8_t> EncodeBmp(const QImage& indexedPicture)
{
    Q_ASSERT(indexedPicture.format() == QImage::Format_Indexed8);
    const uint32_t width = static_cast<uint32_t>(indexedPicture.width());
    const uint32_t height = static_cast<uint32_t>(indexedPicture.height());
    const QList<QRgb> colours = indexedPicture.colorTable();
    const uint32_t colourCount = static_cast<uint32_t>(colours.size());
    const uint32_t rowSize = (width + 3) & ~3u; // rows are padded to whole 32-bit words
    const uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * colourCount;
    const uint32_t imageSize = rowSize * height;

    std::vector<uint8_t> bytes;
    bytes.reserve(pixelOffset + imageSize);

    bytes.push_back('B');
    bytes.push_back('M');
    PutU32(bytes, pixelOffset + imageSize);
    PutU32(bytes, 0); // two reserved words
    PutU32(bytes, pixelOffset);

    PutU32(bytes, InfoHeaderSize);
    PutU32(bytes, width);
    PutU32(bytes, height); // positive: the bottom row comes first
    PutU16(bytes, 1);      // planes
    PutU16(bytes, 8);      // bits per pixel
    PutU32(bytes, BiRgb);
    PutU32(bytes, imageSize);
    PutU32(bytes, 0); // no resolution given
    PutU32(bytes, 0);
    PutU32(bytes, colourCount);
    PutU32(bytes, 0); // every colour is important

    for (const QRgb colour : colours) {
        bytes.push_back(static_cast<uint8_t>(qBlue(colour)));
        bytes.push_back(static_cast<uint8_t>(qGreen(colour)));
        bytes.push_back(static_cast<uint8_t>(qRed(colour)));
        bytes.push_back(0);
    }

    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const uchar* row = indexedPicture.constScanLine(y);
        bytes.insert(bytes.end(), row, row + width);
        bytes.insert(bytes.end(), rowSize - width, 0);
    }
    return bytes;
}
