/*
 * Checks the pictures built into the program, first against the PNG files they were drawn as, then
 * against fixed facts about size, format and colour. Picture fetches each one by name, and Tile
 * cuts numbered squares out of the "tiles" sheet for the tests that compare tiles with each other.
 * Sizes are asserted before pixels are read wherever a test relies on fixed coordinates. The tests
 * share no state, so they can run in any order.
 */
#include <QDir>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "BuiltPictures.h"

namespace {

// The 25 pixels of the mine mark.
std::set<std::pair<int, int>> MineMarkPixels()
{
    // Each entry is a y followed by the x values marked in that row; 2 + 4 + 5 + 3 + 5 + 4 + 2
    // gives the 25 pixels. The shape is symmetric about (7, 7).
    const std::vector<std::pair<int, std::vector<int>>> rows = {
        {4, {4, 10}}, {5, {5, 6, 8, 9}}, {6, {5, 6, 7, 8, 9}}, {7, {6, 7, 8}},
        {8, {5, 6, 7, 8, 9}}, {9, {5, 6, 8, 9}}, {10, {4, 10}},
    };
    std::set<std::pair<int, int>> pixels;
    for (const auto& [y, xs] : rows)
        for (int x : xs)
            pixels.insert({x, y});
    return pixels;
}

struct TExpectedSize {
    const char* Name;
    int Width, Height;
};

// The program reads its pictures as pixels built in; they must be exactly
// the pictures drawn, which the PNG files beside them hold.
TEST(Pictures, BuiltInPixelsAreThoseOfTheDrawnFiles)
{
    const QDir folder(GRIDMOOR_PICTURE_DIR);
    // An empty list has to stop the test, since the loop below would otherwise compare nothing and
    // pass.
    const QStringList files = folder.entryList({"*.png"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "no drawn pictures in " << GRIDMOOR_PICTURE_DIR;
    for (const QString& file : files) {
        // Drops the four characters of ".png"; what is left is the name the picture is built in
        // under.
        const QString name = file.chopped(4);
        if (name.startsWith("app-icon-"))
            continue; // installed, not built in
        SCOPED_TRACE(name.toStdString());
        const QImage drawn = QImage(folder.filePath(file)).convertToFormat(QImage::Format_ARGB32);
        // QImage equality also compares formats, so both sides are brought to ARGB32 and only size
        // and pixels decide.
        EXPECT_TRUE(Picture(name.toLatin1().constData()).convertToFormat(QImage::Format_ARGB32) == drawn);
    }
}

TEST(Pictures, EveryPictureIsBuiltInAtItsSize)
{
    // The names are spelled out here rather than read from the folder, so a picture missing from
    // both the folder and the program still fails. The sheet is 257 wide because 16 tiles of 16
    // pixels follow one border pixel.
    const TExpectedSize pictures[] = {
        {"tiles", 257, 257},          {"mine", 16, 16},
        {"minemask", 16, 16},         {"emblem", 32, 32},
        {"banner", 640, 253},         {"tool-open", 18, 18},
        {"tool-save", 18, 18},        {"tool-select", 16, 16},
        {"tool-draw", 16, 16},        {"tool-brush", 16, 16},
        {"tool-fill", 16, 16},        {"tool-base", 16, 16},
        {"tool-start", 16, 16},       {"tool-pill", 16, 16},
        {"tool-building", 16, 16},    {"tool-river", 16, 16},
        {"tool-swamp", 16, 16},       {"tool-road", 16, 16},
        {"tool-forest", 16, 16},      {"tool-rubble", 16, 16},
        {"tool-grass", 16, 16},       {"tool-damage", 16, 16},
        {"tool-boat", 16, 16},        {"tool-deepsea", 16, 16},
        {"tool-mine", 16, 16},        {"tool-flipx", 16, 16},
        {"tool-flipy", 16, 16},       {"tool-rotateacw", 16, 16},
        {"tool-rotatecw", 16, 16},    {"tool-flipx-disabled", 16, 16},
        {"tool-flipy-disabled", 16, 16}, {"tool-rotateacw-disabled", 16, 16},
        {"tool-rotatecw-disabled", 16, 16}, {"check-error", 16, 16},
        {"check-warning", 16, 16},    {"check-note", 16, 16},
    };
    for (const TExpectedSize& expected : pictures) {
        const QImage picture = Picture(expected.Name);
        EXPECT_FALSE(picture.isNull()) << expected.Name;
        EXPECT_EQ(picture.size(), QSize(expected.Width, expected.Height)) << expected.Name;
    }
}

TEST(Pictures, TileSheetIsOpaqueWithABlackBorder)
{
    const QImage sheet = Picture("tiles");
    // The loop reads up to index 256 in both directions, so a sheet of another size must end the
    // test here.
    ASSERT_EQ(sheet.size(), QSize(257, 257));
    EXPECT_FALSE(sheet.hasAlphaChannel());
    for (int i = 0; i < 257; ++i) {
        EXPECT_EQ(sheet.pixel(i, 0), qRgb(0, 0, 0)) << "row 0, x " << i;
        EXPECT_EQ(sheet.pixel(0, i), qRgb(0, 0, 0)) << "column 0, y " << i;
    }
}

TEST(Pictures, MinePictureAndMaskHoldExactlyTheMark)
{
    const QImage mine = Picture("mine"), mask = Picture("minemask");
    ASSERT_EQ(mine.size(), QSize(16, 16));
    ASSERT_EQ(mask.size(), QSize(16, 16));
    // RGB32 has no alpha: what is drawn and what is not is told by the mask alone.
    EXPECT_EQ(mine.format(), QImage::Format_RGB32);
    EXPECT_EQ(mask.format(), QImage::Format_RGB32);
    const auto mark = MineMarkPixels();
    ASSERT_EQ(mark.size(), 25u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool marked = mark.count({x, y}) > 0;
            // The two pictures complement each other: yellow on black here, black on white in the
            // mask. ANDing a background with the mask and then ORing in the mine changes just the
            // marked pixels.
            EXPECT_EQ(mine.pixel(x, y), marked ? qRgb(255, 255, 0) : qRgb(0, 0, 0)) << x << ", " << y;
            EXPECT_EQ(mask.pixel(x, y), marked ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << ", " << y;
        }
}

// Each armour value must be told apart on the map, from the bare outline to the full disc.
TEST(Pictures, EveryPillArmourHasItsOwnTile)
{
    const QImage sheet = Picture("tiles");
    EXPECT_NE(Tile(sheet, 192), Tile(sheet, 207));
    // Compares each unordered pair once: 16 tiles make 16 * 15 / 2 = 120 comparisons.
    for (int a = 192; a <= 207; ++a)
        for (int b = a + 1; b <= 207; ++b)
            EXPECT_NE(Tile(sheet, a), Tile(sheet, b)) << "pill tiles " << a << " and " << b;
}

// A family drawn from its neighbour masks gives each mask its own picture; a
// painter that ignored a side or a corner would repeat a tile.
TEST(Pictures, TilesChosenByMaskAreAllDifferent)
{
    const QImage sheet = Picture("tiles");
    // First and last tile of each family, both included. The last family starts at 177 because its
    // mask counts from 176 and mask 0 is not part of it.
    const std::pair<int, int> families[] = {
        {0, 15},    // buildings
        {16, 31},   // rivers
        {32, 47},   // swamps
        {64, 79},   // roads
        {80, 95},   // forests
        {112, 143}, // buildings with filled corners, and damage
        {160, 175}, // deep sea
        {177, 191}, // roads meeting water
    };
    for (const auto& [first, last] : families) {
        // A new set for each family, so tiles of different families may look alike without
        // failing.
        QSet<QByteArray> seen;
        for (int tile = first; tile <= last; ++tile) {
            const QImage picture = Tile(sheet, tile);
            // The bytes are copied, so the key outlives the picture. Rows of 16 pixels fill whole
            // 32-bit words at 8 bits a pixel or more, so no padding bytes get into the comparison.
            const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
            EXPECT_FALSE(seen.contains(pixels)) << "tile " << tile << " repeats an earlier tile of its family";
            seen.insert(pixels);
        }
    }
    // The masks with two adjacent sides set, where the ground in a corner can differ; 5 and 10,
    // the straight roads, are left out. Mask 3, for example, compares tile 67 with tile 99.
    for (int roadSides : {3, 6, 7, 9, 11, 12, 13, 14, 15})
        EXPECT_NE(Tile(sheet, 64 + roadSides), Tile(sheet, 96 + roadSides)) << "road mask " << roadSides;
}

TEST(Pictures, EmblemIsBlackOnATransparentGround)
{
    // With straight 8-bit alpha, a pixel counts as clear at alpha 0 whatever its colour, and as
    // black only when fully opaque. A half-transparent edge pixel therefore fails.
    const QImage emblem = Picture("emblem").convertToFormat(QImage::Format_ARGB32);
    int black = 0, clear = 0;
    for (int y = 0; y < emblem.height(); ++y)
        for (int x = 0; x < emblem.width(); ++x) {
            const QRgb pixel = emblem.pixel(x, y);
            if (qAlpha(pixel) == 0)
                ++clear;
            else if (pixel == qRgba(0, 0, 0, 255))
                ++black;
            else
                ADD_FAILURE() << "pixel " << x << ", " << y << " is neither black nor transparent";
        }
    // A null picture would skip the loops without a failure, and a picture of one kind of pixel
    // would pass them; these two lines catch both.
    EXPECT_GT(black, 0);
    EXPECT_GT(clear, 0);
}

} // namespace
