#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "BmpWriter.h"
#include "CompactRender.h"
#include "DrawingChecks.h"
#include "ExactPalette.h"
#include "Map.h"
#include "MapRender.h"
#include "PngWriter.h"
#include "RenderFile.h"

namespace {

// Every drawing path at once: varied terrain, the band, pills of every
// armour, starts of every direction, and objects sharing cells.
TMap MixedMapWithObjects()
{
    TMap map = MixedMap();
    for (int i = 0; i < 32; ++i) {
        AddPill(map, 12 + 7 * i, 40, static_cast<uint8_t>(i));
        AddStart(map, 12 + 7 * i, 60, static_cast<uint8_t>(i));
        AddBase(map, 12 + 7 * i, 80);
    }
    AddStart(map, 0, 0, 3);
    AddPill(map, 12, 80);
    AddStart(map, 12, 40);
    return map;
}

const TMap& SharedMixedMap()
{
    static const TMap map = MixedMapWithObjects();
    return map;
}

struct TRenderCase {
    const char* Name;
    const TMapPictures& Pictures;
    TGridGeometry Geometry;
    QImage::Format Format;
};

// The program's pictures hold few colours; the synthetic ones give every
// tile pixel a colour of its own, far more than a colour table holds.
std::vector<TRenderCase> RenderCases()
{
    static const TMapPictures programPictures = LoadMapPictures();
    return {
        {"program pictures", programPictures, GridLinesOff, QImage::Format_Indexed8},
        {"program pictures, grid lines", programPictures, GridLinesOn, QImage::Format_Indexed8},
        {"more than 256 colours, grid lines", SharedSyntheticPictures(), GridLinesOn, QImage::Format_RGB888},
    };
}

TEST(ExactPalette, NumbersColoursInTheOrderTheyAppearAndHoldsNoMoreThan256)
{
    std::vector<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(i, 255 - i, i / 2); // enough of them that some share a slot
    std::vector<QRgb> pixels(colours);
    std::vector<QRgb> shuffled(colours);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    pixels.insert(pixels.end(), shuffled.begin(), shuffled.end());

    TExactPalette palette;
    std::vector<uchar> indices(pixels.size());
    ASSERT_TRUE(palette.Index(pixels.data(), int(pixels.size()), indices.data()));
    EXPECT_EQ(palette.Colours(), QList<QRgb>(colours.begin(), colours.end()));
    for (size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ(palette.Colours()[indices[i]], pixels[i]) << "pixel " << i;

    const QRgb another = qRgb(1, 1, 1);
    uchar index = 0;
    EXPECT_FALSE(palette.Index(&another, 1, &index));
}

TEST(RenderMapCompact, HoldsTheThirtyTwoBitRenderPixelForPixelInTheSmallestFormat)
{
    for (const TRenderCase& c : RenderCases()) {
        SCOPED_TRACE(c.Name);
        const QImage compact = RenderMapCompact(SharedMixedMap(), c.Pictures, c.Geometry);
        EXPECT_EQ(compact.format(), c.Format);
        EXPECT_TRUE(compact.convertToFormat(QImage::Format_RGB32) == RenderMap(SharedMixedMap(), c.Pictures, c.Geometry));
    }
}

// The whole map's files are checked by the render command's tests; here a
// corner with the band and objects in it keeps the full-colour PNG quick.
TEST(SaveRender, FilesDecodeToTheDrawnPixelsInThePicturesOwnFormat)
{
    QTemporaryDir dir;
    for (const TRenderCase& c : RenderCases()) {
        const QRect corner(0, 0, 40 * c.Geometry.Pitch(), 90 * c.Geometry.Pitch());
        const QImage compact = RenderMapCompact(SharedMixedMap(), c.Pictures, c.Geometry).copy(corner);
        const QImage drawn = RenderMap(SharedMixedMap(), c.Pictures, c.Geometry).copy(corner);
        for (const auto& [format, name] : {std::pair(TRenderFormat::Png, "render.png"), std::pair(TRenderFormat::Bmp, "render.bmp")}) {
            SCOPED_TRACE(testing::Message() << c.Name << ", " << name);
            const QString path = dir.filePath(name);
            SaveRender(compact, path.toStdString(), format);
            const QImage decoded = QImageReader(path).read();
            // Qt reads an 8-bit palette file as Indexed8, any other as 32 bits.
            EXPECT_EQ(decoded.format() == QImage::Format_Indexed8, c.Format == QImage::Format_Indexed8);
            EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == drawn);
        }
    }
}

// Rows drawn straight into the file's layout must give the file of the
// whole picture, byte for byte.
TEST(ExportRender, WritesTheFileOfTheCompactRender)
{
    QTemporaryDir dir;
    const QString exported = dir.filePath("exported"), saved = dir.filePath("saved");
    const TMapPictures pictures = LoadMapPictures();
    for (const TGridGeometry& geometry : {GridLinesOff, GridLinesOn})
        for (const TRenderFormat format : {TRenderFormat::Png, TRenderFormat::Bmp}) {
            SCOPED_TRACE(testing::Message() << "line width " << geometry.LineWidth << ", PNG " << (format == TRenderFormat::Png));
            ExportRender(SharedMixedMap(), pictures, geometry, exported.toStdString(), format);
            SaveRender(RenderMapCompact(SharedMixedMap(), pictures, geometry), saved.toStdString(), format);
            QFile exportedFile(exported), savedFile(saved);
            ASSERT_TRUE(exportedFile.open(QIODevice::ReadOnly) && savedFile.open(QIODevice::ReadOnly));
            EXPECT_TRUE(exportedFile.readAll() == savedFile.readAll());
        }
}

// Renders are 8-bit or 24-bit; other pictures, such as contact sheets, go out as RGB or RGBA.
TEST(EncodePng, AnyPictureDecodesToItsOwnPixels)
{
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0)});
    indexed.fill(1);
    indexed.setPixel(2, 1, 0);
    QImage translucent(4, 6, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 200, 30, 255));
    translucent.setPixel(1, 2, qRgba(250, 5, 60, 90));
    for (const QImage& picture : {indexed, indexed.convertToFormat(QImage::Format_RGB32),
                                  indexed.convertToFormat(QImage::Format_RGB888), translucent}) {
        SCOPED_TRACE(picture.format());
        const std::vector<uint8_t> file = EncodePng(picture);
        QImage read;
        ASSERT_TRUE(read.loadFromData(file.data(), int(file.size()), "PNG"));
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(WriteBmp, ALargePictureGoesOutInPiecesOfAboutAMegabyte)
{
    QImage picture(3001, 1500, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    for (int y = 0; y < picture.height(); ++y)
        std::fill_n(picture.scanLine(y), picture.width(), uchar(y % 2));
    std::vector<size_t> pieces;
    std::vector<uint8_t> file;
    WriteBmp(picture, [&](const uint8_t* bytes, size_t size) {
        pieces.push_back(size);
        file.insert(file.end(), bytes, bytes + size);
    });
    EXPECT_LE(*std::max_element(pieces.begin(), pieces.end()), (1u << 20) + 3004);
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), size_t{0}), 14 + 40 + 2 * 4 + 3004u * 1500);
    QImage read;
    ASSERT_TRUE(read.loadFromData(file.data(), int(file.size()), "BMP"));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

} // namespace
