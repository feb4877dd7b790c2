/*
 * Checks the BMP and JPEG encoders and the saving of their output. A thumbnail or a small
 * hand-made picture goes through EncodeBmp or EncodeJpeg; the bytes are then examined at their
 * fixed offsets, and Qt's own readers decode them as an independent check. The SaveThumbnail tests
 * work in temporary folders and compare the written file with what the encoders return, so they
 * rest on the encoder tests for the content itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QTemporaryDir>

#include "BmpWriter.h"
#include "JpegWriter.h"
#include "MapError.h"
#include "Thumbnail.h"
#include "ThumbnailFixture.h"

namespace {

// Little-endian, as BMP stores its numbers. The top byte is cast first, since shifting an int of
// 128 or more by 24 would reach the sign bit. The caller makes sure that four bytes exist at the
// offset.
uint32_t U32(const std::vector<uint8_t>& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

uint16_t U16(const std::vector<uint8_t>& bytes, size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); }

TEST(BmpEncoding, HeaderDescribesAn8BitPictureWithItsColourTable)
{
    const QImage picture = BuildThumbnail(MixedMap());
    const std::vector<uint8_t> bmp = EncodeBmp(picture);
    const uint32_t colours = uint32_t(picture.colorCount());
    // File header, info header, then four bytes per colour: a table of 10 colours would put the
    // pixels at 94.
    const uint32_t pixelOffset = 14 + 40 + 4 * colours;

    // Stops the test on a wrong size, since everything below indexes into the bytes. Rows of 256
    // one-byte pixels are already whole words, so no padding is counted.
    ASSERT_EQ(bmp.size(), pixelOffset + 256 * 256);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(U32(bmp, 2), bmp.size());
    EXPECT_EQ(U32(bmp, 10), pixelOffset);
    EXPECT_EQ(U32(bmp, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(U32(bmp, 18), 256u); // width
    EXPECT_EQ(U32(bmp, 22), 256u); // height, positive: bottom-up
    EXPECT_EQ(U16(bmp, 26), 1);    // planes
    EXPECT_EQ(U16(bmp, 28), 8);    // bits per pixel
    EXPECT_EQ(U32(bmp, 30), 0u);   // BI_RGB
    EXPECT_EQ(U32(bmp, 34), 256u * 256u);
    EXPECT_EQ(U32(bmp, 46), colours);

    // Each pixel's index, found from the bottom row up, names its colour as blue, green, red, 0.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The colour table starts at 54, after both headers. Rows are stored bottom-up, so y =
            // 0 is read from stored row 255 and y = 255 from stored row 0.
            const size_t entry = 54 + 4 * size_t(bmp[pixelOffset + (255 - y) * 256 + x]);
            const QRgb colour = picture.pixel(x, y);
            ASSERT_EQ(qRgb(bmp[entry + 2], bmp[entry + 1], bmp[entry]), colour) << x << "," << y;
            ASSERT_EQ(bmp[entry + 3], 0);
        }
}

TEST(BmpEncoding, PadsRowsToWholeWordsAndReadsBackInAnotherReader)
{
    // Three pixels a row is the point here: each stored row needs one byte of padding, which the
    // 256-pixel thumbnails never do.
    QImage picture(3, 2, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    const uint8_t indices[2][3] = {{1, 0, 1}, {0, 1, 0}};
    for (int y = 0; y < 2; ++y)
        std::copy(indices[y], indices[y] + 3, picture.scanLine(y));

    const std::vector<uint8_t> bmp = EncodeBmp(picture);
    // Two rows of 3 + 1 bytes end the file: first the bottom row 0, 1, 0 and its padding, then the
    // top row 1, 0, 1 and its padding.
    const std::vector<uint8_t> rows(bmp.end() - 8, bmp.end());
    EXPECT_EQ(rows, (std::vector<uint8_t>{0, 1, 0, 0, 1, 0, 1, 0}));

    QImage read;
    ASSERT_TRUE(read.loadFromData(bmp.data(), int(bmp.size()), "BMP"));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

struct TJpegLayout {
    int FrameMarker = 0; // 0xC0 baseline, 0xC2 progressive, ...
    int Components = 0;
    int FirstLuminanceStep = 0;
};

// Walks the marker segments up to the scan.
TJpegLayout ReadJpegLayout(const std::vector<uint8_t>& jpeg)
{
    // Fields stay 0 when their segment is not found, which then fails the caller's comparisons.
    TJpegLayout layout;
    // Starts behind the two-byte start-of-image marker.
    size_t at = 2;
    // 0xDA starts the scan, whose compressed data is not laid out in segments, so the walk must
    // end there.
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        const int marker = jpeg[at + 1];
        // Big-endian, and it counts its own two bytes but not the marker's, hence the step of 2 +
        // length below.
        const size_t length = size_t(jpeg[at + 2] << 8 | jpeg[at + 3]);
        // A quantization table segment. A zero byte here means 8-bit steps and table 0, whose
        // first step is the next byte.
        if (marker == 0xDB && jpeg[at + 4] == 0)
            layout.FirstLuminanceStep = jpeg[at + 5];
        // The frame markers are 0xC0 to 0xCF without 0xC4, 0xC8 and 0xCC, which mean other things
        // in the same range.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            layout.FrameMarker = marker;
            // Marker 2, length 2, precision 1, height 2 and width 2 bytes come before the
            // component count.
            layout.Components = jpeg[at + 9];
        }
        at += 2 + length;
    }
    return layout;
}

TEST(JpegEncoding, IsABaselineColourJpegAtQuality90)
{
    const std::vector<uint8_t> jpeg = EncodeJpeg(BuildThumbnail(MixedMap()), 90);
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    // At quality 90 libjpeg scales its tables by 200 - 2 * 90 = 20 percent, so a step of 16
    // becomes (16 * 20 + 50) / 100 = 3 in whole numbers.
    const TJpegLayout layout = ReadJpegLayout(jpeg);
    EXPECT_EQ(layout.FrameMarker, 0xC0);
    EXPECT_EQ(layout.Components, 3);
    // The standard luminance table's first step, 16, scaled for quality 90.
    EXPECT_EQ(layout.FirstLuminanceStep, 3);
}

TEST(JpegEncoding, DecodesToThePicturesColoursFromTheTopRow)
{
    // Only the upper half is filled, split at x = 128, and the rest keeps the new map's terrain. A
    // sample point lies well inside each quarter, so rows or columns in the wrong order show up as
    // wrong colours.
    TMap map;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 128; ++y)
            map.Cells[x][y] = x < 128 ? Forest : Road;
    const QImage picture = BuildThumbnail(map);
    const std::vector<uint8_t> jpeg = EncodeJpeg(picture, 90);

    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(jpeg.data(), int(jpeg.size()), "JPEG"));
    ASSERT_EQ(decoded.size(), QSize(256, 256));
    // Away from the edges between the blocks, where the compression blurs.
    for (const QPoint at : {QPoint(60, 60), QPoint(190, 60), QPoint(60, 190), QPoint(190, 190)}) {
        // JPEG is lossy, so the three channel differences together may reach 12.
        const QRgb want = picture.pixel(at), got = decoded.pixel(at);
        EXPECT_LE(std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) +
                      std::abs(qBlue(want) - qBlue(got)),
                  12)
            << at.x() << "," << at.y();
    }
}

// libjpeg's own handling of its errors would end the whole program.
TEST(JpegEncoding, ALibraryErrorThrowsItsMessage)
{
    // Wider than the 65500 pixels named in the message, yet a single row of one-byte pixels keeps
    // it small.
    QImage tooWide(70000, 1, QImage::Format_Indexed8);
    tooWide.setColorTable({qRgb(0, 0, 0)});
    tooWide.fill(0);
    try {
        EncodeJpeg(tooWide, 90);
        // Reached only when nothing was thrown; without it a silent success would pass.
        ADD_FAILURE() << "no error";
    } catch (const EMapError& error) {
        EXPECT_STREQ(error.what(), "Maximum supported image dimension is 65500 pixels");
    }
}

TEST(SaveThumbnail, ReplacesAnExistingFileWithTheEncodedBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.bmp");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer file than the new one will be, by far........");
    old.close();

    const QImage picture = BuildThumbnail(MixedMap());
    // Both formats go to the same path, so the second save replaces the first one's output. The
    // name ends in .bmp each time, which shows that the format argument decides and not the
    // extension.
    for (const TImageFormat format : {TImageFormat::Jpeg, TImageFormat::Bmp}) {
        SaveThumbnail(picture, path.toStdString(), format);
        const std::vector<uint8_t> want = format == TImageFormat::Jpeg ? EncodeJpeg(picture, 90) : EncodeBmp(picture);
        const QByteArray written = ReadBytes(path);
        EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), want);
    }
    // Hidden files are listed too, so a temporary file left beside the target would fail.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.bmp"});
}

TEST(SaveThumbnail, AFileThatCannotBeCreatedThrowsTheUsersText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    // Two ways to fail: the parent folder does not exist, or a folder already has the file's name.
    for (const QString& name : {QString("missing/picture.bmp"), QString("taken")}) {
        const std::string path = dir.filePath(name).toStdString();
        try {
            SaveThumbnail(BuildThumbnail(TMap()), path, TImageFormat::Bmp);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EMapError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot create file " + path);
        }
    }
    // The filter leaves out folders, so "taken" does not count; a partly written file would.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
