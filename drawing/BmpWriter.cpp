/*
 * Writes a picture as a BMP file, through one buffer that is handed to the sink whenever it has
 * filled up. WriteBmpRows does the work: headers first, then the colour table, then the rows from
 * the bottom up, each drawn straight into the buffer. WriteBmp feeds it rows from a QImage, and
 * EncodeBmp gathers the pieces in memory.
 */
#include "BmpWriter.h"

#include <algorithm>

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t BiRgb = 0;
constexpr size_t PieceSize = 1 << 20;

void PutU16(std::vector<uint8_t>& bytes, uint16_t value)
{
    // The low byte goes first, as BMP requires, whatever the byte order of the machine.
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& bytes, uint32_t value)
{
    PutU16(bytes, static_cast<uint16_t>(value));
    PutU16(bytes, static_cast<uint16_t>(value >> 16));
}

// Row y of the picture as the file holds it: indices as they are, RGB as
// blue, green, red.
void PutRow(const QImage& picture, int y, uint8_t* to)
{
    const uchar* row = picture.constScanLine(y);
    if (picture.format() == QImage::Format_Indexed8) {
        // Copies the width and not the scan line's full length, since QImage pads its lines too.
        std::copy_n(row, picture.width(), to);
        return;
    }
    for (int x = 0; x < picture.width(); ++x, row += 3, to += 3) {
        to[0] = row[2];
        to[1] = row[1];
        to[2] = row[0];
    }
}

} // namespace

void WriteBmp(const QImage& picture, const TByteSink& sink)
{
    Q_ASSERT(picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_RGB888);
    const bool indexed = picture.format() == QImage::Format_Indexed8;
    WriteBmpRows(picture.width(), picture.height(), indexed ? picture.colorTable() : QList<QRgb>(),
                 [&](int y, uint8_t* to) { PutRow(picture, y, to); }, sink);
}

void WriteBmpRows(int pictureWidth, int pictureHeight, const QList<QRgb>& colours, const TBmpRowDrawer& drawRow,
                  const TByteSink& sink)
{
    // The colour table alone decides the format: with no colours the rows are taken as 24-bit.
    const bool indexed = !colours.isEmpty();
    const uint32_t width = static_cast<uint32_t>(pictureWidth);
    const uint32_t height = static_cast<uint32_t>(pictureHeight);
    const uint32_t colourCount = static_cast<uint32_t>(colours.size());
    const uint32_t bitsPerPixel = indexed ? 8 : 24;
    // Five RGB pixels take 15 bytes, and (15 + 3) & ~3 makes that 16.
    const uint32_t rowSize = (width * bitsPerPixel / 8 + 3) & ~3u; // rows are padded to whole 32-bit words
    const uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * colourCount;
    const uint32_t imageSize = rowSize * height;

    std::vector<uint8_t> bytes;
    // Before each later row the buffer holds less than PieceSize, so one more row fits without
    // reallocation.
    bytes.reserve(std::max<size_t>(pixelOffset, PieceSize + rowSize));

    bytes.push_back('B');
    bytes.push_back('M');
    PutU32(bytes, pixelOffset + imageSize);
    PutU32(bytes, 0); // two reserved words
    PutU32(bytes, pixelOffset);

    PutU32(bytes, InfoHeaderSize);
    PutU32(bytes, width);
    PutU32(bytes, height); // positive: the bottom row comes first
    PutU16(bytes, 1);      // planes
    PutU16(bytes, static_cast<uint16_t>(bitsPerPixel));
    PutU32(bytes, BiRgb);
    PutU32(bytes, imageSize);
    PutU32(bytes, 0); // no resolution given
    PutU32(bytes, 0);
    PutU32(bytes, colourCount);
    PutU32(bytes, 0); // every colour is important

    // Four bytes a colour, as pixelOffset counts them: 256 colours put the pixels at 14 + 40 +
    // 1024 = 1078.
    for (const QRgb colour : colours) {
        bytes.push_back(static_cast<uint8_t>(qBlue(colour)));
        bytes.push_back(static_cast<uint8_t>(qGreen(colour)));
        bytes.push_back(static_cast<uint8_t>(qRed(colour)));
        bytes.push_back(0);
    }

    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const size_t start = bytes.size();
        bytes.resize(start + rowSize, 0); // zeros up to the padded size
        drawRow(y, bytes.data() + start);
        if (bytes.size() >= PieceSize) {
            // The buffer is reused after this call, so the sink must write or copy the bytes
            // before it returns.
            sink(bytes.data(), bytes.size());
            bytes.clear();
        }
    }
    // Sends what is left, which is zero bytes if the last row completed a piece.
    sink(bytes.data(), bytes.size());
}

std::vector<uint8_t> EncodeBmp(const QImage& picture)
{
    std::vector<uint8_t> file;
    WriteBmp(picture, [&](const uint8_t* bytes, size_t size) { file.insert(file.end(), bytes, bytes + size); });
    return file;
}
