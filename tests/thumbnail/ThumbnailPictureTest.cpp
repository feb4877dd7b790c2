/*
 * Checks the picture built from a map directly, without a dialog. Each test fills a new map with
 * terrain or objects, builds the thumbnail and compares single pixels with the expected colours.
 * Together they cover the empty map, the terrain colours, the direction of the axes and which
 * object wins a shared cell.
 */
#include <gtest/gtest.h>

#include "Thumbnail.h"
#include "ThumbnailFixture.h"

namespace {

struct TTerrainColour {
    uint8_t Code;
    QRgb Colour;
};

// Mined forms show as their plain terrain; every code from 16 up is sea.
const TTerrainColour TerrainColours[] = {
    {0, qRgb(128, 0, 0)},      {1, qRgb(0, 255, 255)},    {2, qRgb(0, 128, 0)},     {3, qRgb(0, 128, 0)},
    {4, qRgb(128, 128, 128)},  {5, qRgb(0, 255, 0)},      {6, qRgb(128, 128, 0)},   {7, qRgb(0, 128, 0)},
    {8, qRgb(128, 0, 0)},      {9, qRgb(0, 0, 0)},        {10, qRgb(0, 128, 0)},    {11, qRgb(0, 128, 0)},
    {12, qRgb(128, 128, 128)}, {13, qRgb(0, 255, 0)},     {14, qRgb(128, 128, 0)},  {15, qRgb(0, 128, 0)},
    {16, qRgb(0, 128, 128)},   {17, qRgb(0, 128, 128)},   {255, qRgb(0, 128, 128)},
};

// qRgb() gives full opacity and pixel() returns the colour table entry with its alpha, so the
// table's entries must be opaque to match.
const QRgb PillRed = qRgb(255, 0, 0);
const QRgb StartNavy = qRgb(0, 0, 128);
const QRgb BaseYellow = qRgb(255, 255, 0);

TEST(ThumbnailPicture, IsAn8BitPictureOfTheWholeMap)
{
    const QImage picture = BuildThumbnail(TMap());
    EXPECT_EQ(picture.size(), QSize(256, 256));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    // An untouched map is sea everywhere. The assertion ends the test at the first wrong pixel
    // instead of reporting up to 65536 of them.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(picture.pixel(x, y), qRgb(0, 128, 128)) << x << "," << y;
}

TEST(ThumbnailPicture, ColoursEachTerrainCode)
{
    TMap map;
    // Each code gets its own column in row 100, so code 17 sits at (17, 100) and no entry
    // overwrites another.
    for (const TTerrainColour& entry : TerrainColours)
        map.Cells[entry.Code][100] = entry.Code;
    const QImage picture = BuildThumbnail(map);
    for (const TTerrainColour& entry : TerrainColours)
        EXPECT_EQ(picture.pixel(entry.Code, 100), entry.Colour) << "code " << int(entry.Code);
}

TEST(ThumbnailPicture, PixelXYShowsCellXY)
{
    TMap map;
    // The two coordinates differ, so swapped axes would show the building at (200, 10), which must
    // stay sea.
    map.Cells[10][200] = Building;
    AddPill(map, 3, 250);
    const QImage picture = BuildThumbnail(map);
    EXPECT_EQ(picture.pixel(10, 200), qRgb(128, 0, 0));
    EXPECT_EQ(picture.pixel(200, 10), qRgb(0, 128, 128));
    EXPECT_EQ(picture.pixel(3, 250), PillRed);
    EXPECT_EQ(picture.pixel(250, 3), qRgb(0, 128, 128));
}

TEST(ThumbnailPicture, PillHidesStartAndBaseAndStartHidesBase)
{
    TMap map;
    // Only this cell has land under its objects; the others keep the map's default terrain.
    map.Cells[20][20] = Grass;
    // Added in every order, so list order cannot decide.
    AddBase(map, 20, 20); AddStart(map, 20, 20); AddPill(map, 20, 20);
    AddPill(map, 21, 20); AddStart(map, 21, 20); AddBase(map, 21, 20);
    AddBase(map, 22, 20); AddStart(map, 22, 20);
    AddStart(map, 23, 20); AddBase(map, 23, 20);
    AddStart(map, 24, 20);
    AddBase(map, 25, 20);
    AddPill(map, 26, 20);
    const QImage picture = BuildThumbnail(map);
    // Entry i belongs to cell 20 + i. Cells 22 and 23 hold the same start and base added in
    // opposite orders, and both must be navy.
    const QRgb expected[] = {PillRed, PillRed, StartNavy, StartNavy, StartNavy, BaseYellow, PillRed};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(picture.pixel(20 + i, 20), expected[i]) << "cell " << 20 + i;
    // The cell after the last object stays sea, so an object colours no pixel beyond its own on
    // that side.
    EXPECT_EQ(picture.pixel(27, 20), qRgb(0, 128, 128));
}

} // namespace
