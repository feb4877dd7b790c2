/*
 * Checks the symmetry code at three levels: where a cell or a start direction goes under a mode,
 * how well a whole map matches a mode, and which cells and objects break it. Centres are given in
 * doubled coordinates, so a centre between two cells is still a whole number. Small hand-made maps
 * have a known answer, and a pseudo-random one makes the score and the cell-by-cell search check
 * each other. The last test reads real maps and is skipped where they are absent.
 */
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "MapFixtures.h"
#include "RealMaps.h"
#include "Symmetry.h"

namespace {

namespace fs = std::filesystem;
using Mode = TSymmetryMode;
using Image = TSymmetryImage;

std::vector<TMapCell> PartnerCells(Mode mode, const TSymmetryCentre& centre, const TMapCell& cell)
{
    std::vector<TMapCell> cells;
    // Just the cells are kept, in the order returned, so the table below compares whole vectors,
    // order included.
    for (const TPartner& partner : EditablePartners(mode, centre, cell))
        cells.push_back(partner.Cell);
    return cells;
}

TEST(SymmetryTest, PartnersOfACellUnderEachModeAndCentre)
{
    struct TCase {
        TSymmetryMode Mode;
        TSymmetryCentre Centre;
        TMapCell Cell;
        std::vector<TMapCell> Partners;
    };
    // A mirror takes x to the centre's X minus x: with 255, cell 20 goes to 235 and 127 to its
    // neighbour 128. With 256, cell 128 maps to itself, so it has no partner.
    const TSymmetryCentre middle{255, 255}; // (127.5, 127.5)
    const TSymmetryCentre whole{256, 250};  // (128, 125)
    const TSymmetryCentre mixed{255, 256};  // (127.5, 128)
    // A quarter turn takes (x, y) to ((X - Y) / 2 + y, (X + Y) / 2 - x) for a doubled centre (X,
    // Y). About {280, 250}, (20, 30) goes to (45, 245); the half turn gives (260, 220) and the
    // third turn (235, 5), both dropped. X and Y must be both even or both odd, or the result
    // falls between cells, which leaves {255, 256} with the half turn alone.
    for (const TCase& test : {
             TCase{Mode::Off, middle, {20, 30}, {}},
             TCase{Mode::MirrorLeftRight, middle, {20, 30}, {{235, 30}}},
             TCase{Mode::MirrorLeftRight, middle, {127, 30}, {{128, 30}}},
             TCase{Mode::MirrorLeftRight, whole, {128, 30}, {}}, // on the axis: itself
             TCase{Mode::MirrorTopBottom, mixed, {20, 30}, {{20, 226}}},
             TCase{Mode::MirrorBothWays, middle, {20, 30}, {{235, 30}, {20, 225}, {235, 225}}},
             TCase{Mode::MirrorBothWays, whole, {128, 30}, {{128, 220}}}, // on one axis: two copies
             TCase{Mode::HalfTurn, mixed, {20, 30}, {{235, 226}}},
             TCase{Mode::HalfTurn, whole, {128, 125}, {}}, // the centre cell
             TCase{Mode::QuarterTurns, middle, {20, 30}, {{30, 235}, {235, 225}, {225, 20}}},
             TCase{Mode::QuarterTurns, whole, {130, 125}, {{128, 123}, {126, 125}, {128, 127}}},
             TCase{Mode::QuarterTurns, mixed, {20, 30}, {{235, 226}}}, // a centre that cannot turn by quarters
             TCase{Mode::MirrorLeftRight, {280, 250}, {20, 30}, {}},            // 260 lies beyond the area
             TCase{Mode::QuarterTurns, {280, 250}, {20, 30}, {{45, 245}}},      // two of three fall beyond it
         }) {
        EXPECT_EQ(PartnerCells(test.Mode, test.Centre, test.Cell), test.Partners)
            << SymmetryModeName(test.Mode) << " about " << SymmetryCentreText(test.Centre) << " of (" << test.Cell.X
            << ", " << test.Cell.Y << ")";
    }
}

TEST(SymmetryTest, StartDirectionsFollowTheirCells)
{
    struct TCase {
        TSymmetryImage Image;
        std::map<int, int> Directions;
    };
    // Directions run in 16 steps, with 0 along +X and 4 towards smaller Y. Modulo 16, the
    // left-right mirror gives 8 - d, the top-bottom one -d, and the turns add 4, 8 or 12: mirrored
    // left-right, 9 becomes -1, so 15, and a quarter turn takes 13 to 17, so 1.
    for (const TCase& test : {
             TCase{Image::MirroredLeftRight, {{0, 8}, {4, 4}, {3, 5}, {12, 12}, {9, 15}}},
             TCase{Image::MirroredTopBottom, {{0, 0}, {4, 12}, {3, 13}, {8, 8}}},
             TCase{Image::HalfTurned, {{0, 8}, {3, 11}, {12, 4}}},
             TCase{Image::QuarterTurned, {{0, 4}, {13, 1}}},
             TCase{Image::ThreeQuartersTurned, {{0, 12}, {4, 0}}},
         })
        for (const auto& [direction, expected] : test.Directions)
            EXPECT_EQ(ImageDirection(test.Image, static_cast<uint8_t>(direction)), expected)
                << static_cast<int>(test.Image) << ": " << direction;

    // A start one cell right of the centre faces away from it (+X, direction 0); its
    // partner must face away from the centre too, from wherever the image puts it.
    const TSymmetryCentre centre{256, 256};
    const std::map<int, TMapCell> towards{{0, {1, 0}}, {4, {0, -1}}, {8, {-1, 0}}, {12, {0, 1}}};
    for (const Image image : {Image::MirroredLeftRight, Image::MirroredTopBottom, Image::HalfTurned,
                              Image::QuarterTurned, Image::ThreeQuartersTurned}) {
        // A quarter turn sends (129, 128) to (128, 127) and direction 0 to 4, which steps by (0,
        // -1) from the centre cell to that same place. A direction turned the wrong way round
        // would miss it.
        const TMapCell partner = ImageOf(image, centre, {129, 128});
        const TMapCell away = towards.at(ImageDirection(image, 0));
        EXPECT_EQ(partner, (TMapCell{128 + away.X, 128 + away.Y})) << static_cast<int>(image);
    }
}

// Land in an L over the middle: one stroke each way, so neither mirror holds
// while the half turn about (130, 127.5) does once the second L is added.
TMap HalfTurnMap()
{
    TMap map;
    for (int x = 100; x <= 125; ++x)
        map.Cells[x][110] = Grass;
    for (int y = 110; y <= 120; ++y)
        map.Cells[100][y] = Forest;
    for (int x = 135; x <= 160; ++x)
        map.Cells[x][145] = MinedGrass; // mines ignored
    for (int y = 135; y <= 145; ++y)
        map.Cells[160][y] = Forest;
    // These two pills are partners, as 260 - 101 is 159 and 255 - 111 is 144; the start at (50,
    // 50) would need one at (210, 205).
    AddPill(map, 101, 111);
    AddPill(map, 159, 144);
    AddStart(map, 50, 50);
    return map;
}

TEST(SymmetryTest, TheMeasureFindsTheModeAndItsCentre)
{
    const TMap map = HalfTurnMap();
    const std::vector<TSymmetryScore> scores = MeasureSymmetry(map);
    ASSERT_EQ(scores.size(), 5u);
    const TSymmetryScore& best = scores.front();
    EXPECT_EQ(best.Mode, Mode::HalfTurn);
    EXPECT_EQ(best.Centre, (TSymmetryCentre{260, 255}));
    EXPECT_EQ(best.LandPercent(), 100.0);
    EXPECT_EQ(best.Objects, 3);
    EXPECT_EQ(best.MatchingObjects, 2) << "the lone start has no partner";
    for (size_t i = 1; i < scores.size(); ++i) {
        EXPECT_LT(scores[i].LandPercent(), 20.0) << SymmetryModeName(scores[i].Mode);
        EXPECT_GE(scores[i - 1].MatchingLand, scores[i].MatchingLand) << "best first";
        // The centre search must report the same count as scoring its chosen centre directly.
        EXPECT_EQ(scores[i].MatchingLand, ScoreSymmetry(map, scores[i].Mode, scores[i].Centre).MatchingLand)
            << SymmetryModeName(scores[i].Mode) << " as measured alone";
    }
    EXPECT_EQ(BestSymmetry(map).Mode, Mode::HalfTurn);
}

TEST(SymmetryTest, FourCopyModesWinTiesAndTheSearchReachesFourCells)
{
    // A square of Grass whose middle is off the grid's middle: every mode holds, about its middle.
    TMap map;
    for (int x = 60; x <= 80; ++x)
        for (int y = 40; y <= 60; ++y)
            map.Cells[x][y] = Grass;
    // A notch that moves the land's bounding box 4 cells left of the square's middle.
    for (int x = 52; x < 60; ++x)
        map.Cells[x][50] = Road;
    const std::vector<TSymmetryScore> scores = MeasureSymmetry(map);
    EXPECT_EQ(scores.front().Mode, Mode::MirrorTopBottom) << "the road spoils all but one mirror";
    // X 132 is the doubled middle of columns 52 to 80. A top-bottom mirror leaves x alone, so no
    // other X can score better; the road lies on row 50, the mirror's axis, and maps to itself.
    EXPECT_EQ(scores.front().Centre, (TSymmetryCentre{132, 100}));
    EXPECT_EQ(scores.front().LandPercent(), 100.0);

    for (int x = 52; x < 60; ++x)
        map.Cells[x][50] = DeepSea;
    const std::vector<TSymmetryScore> square = MeasureSymmetry(map);
    EXPECT_EQ(square[0].Mode, Mode::MirrorBothWays) << "four copies first, then menu order";
    EXPECT_EQ(square[1].Mode, Mode::QuarterTurns);
    for (const TSymmetryScore& score : square) {
        // Without the road, columns 60 to 80 and rows 40 to 60 have their middles at 70 and 50,
        // doubled to 140 and 100.
        EXPECT_EQ(score.Centre, (TSymmetryCentre{140, 100})) << SymmetryModeName(score.Mode);
        EXPECT_EQ(score.LandPercent(), 100.0);
    }
}

// The measure counts each orbit of cells once; the cell-by-cell search must agree with it everywhere.
TEST(SymmetryTest, TheScoreAgreesWithTheCellsThatBreakTheMode)
{
    TMap map = HalfTurnMap();
    unsigned seed = 7;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            // A fixed seed makes the same map on each run, and unsigned overflow simply wraps.
            // Bits from 16 up are used because the lowest bits of such a generator repeat after a
            // few steps.
            seed = seed * 1103515245u + 12345u;
            // Few codes and whole runs of land, so that many cells match somewhere.
            if ((x / 16 + y / 16) % 3 != 0)
                map.Cells[x][y] = static_cast<uint8_t>(Grass + (seed >> 16) % 2);
        }
    // The last two centres lie near or on the grid's edge, so many images fall outside it; the
    // third cannot turn by quarters.
    for (const TSymmetryCentre centre : {TSymmetryCentre{255, 255}, TSymmetryCentre{256, 256},
                                         TSymmetryCentre{255, 256}, TSymmetryCentre{40, 470},
                                         TSymmetryCentre{0, 0}})
        for (const Mode mode : SymmetricModes) {
            const TSymmetryScore score = ScoreSymmetry(map, mode, centre);
            const TAsymmetry broken = FindAsymmetry(map, mode, centre);
            EXPECT_EQ(score.MatchingLand, score.LandCells - static_cast<int>(broken.LandCells.size()))
                << SymmetryModeName(mode) << " about " << SymmetryCentreText(centre);
            EXPECT_EQ(score.MatchingObjects, score.Objects - static_cast<int>(broken.Objects.size()));
        }
}

TEST(SymmetryTest, AsymmetryNamesTheCellsAndObjectsThatBreakAMode)
{
    TMap map = HalfTurnMap();
    // The partner of (150, 145) is (110, 110), which is still Grass, so one changed cell breaks
    // two.
    map.Cells[150][145] = Road;
    const TAsymmetry found = FindAsymmetry(map, Mode::HalfTurn, {260, 255});
    EXPECT_EQ(found.LandCells, (std::vector<TMapCell>{{110, 110}, {150, 145}})) << "the cell and its partner";
    EXPECT_EQ(found.Objects, (std::vector<TMapCell>{{50, 50}}));

    const TMap empty;
    EXPECT_TRUE(FindAsymmetry(empty, Mode::QuarterTurns, {}).LandCells.empty());
    EXPECT_EQ(BestSymmetry(empty).LandPercent(), 100.0) << "nothing to break";
}

TEST(SymmetryTest, TextsForMenusAndScripts)
{
    EXPECT_EQ(SymmetryModeName(Mode::MirrorLeftRight), "Mirror Left\u2013Right");
    EXPECT_EQ(SymmetryModeName(Mode::HalfTurn), "Half Turn");
    EXPECT_EQ(SymmetryModeCode(Mode::QuarterTurns), "quarter-turns");
    EXPECT_EQ(SymmetryCentreText({255, 256}), "(127.5, 128)");
    TSymmetryScore score{Mode::HalfTurn, {255, 256}, 1000, 996, 0, 0};
    EXPECT_EQ(SymmetryScoreText(score), "Half Turn about (127.5, 128), 99.6 %");
    score.MatchingLand = 999;
    EXPECT_EQ(PercentText(score.LandPercent()), "99.9 %") << "never 100 unless all match";
    EXPECT_EQ(PercentText(100), "100 %");
}

TEST(SymmetryTest, PublishedMaps)
{
    const fs::path folder = RealMapsFolder();
    // One file stands for the whole folder: once it exists, the other two maps are loaded without
    // a check.
    if (!fs::exists(folder / "Forest Rig.map"))
        GTEST_SKIP() << "no real maps in " << folder;
    const auto best = [&](const char* name) {
        TMap map;
        map.LoadFromFile((folder / name).string());
        return BestSymmetry(map);
    };
    for (const char* name : {"Forest Rig.map", "Baringi.map"})
        EXPECT_GE(best(name).LandPercent(), 95.0) << name;
    EXPECT_LT(best("Everard Island.map").LandPercent(), 95.0);
}

} // namespace
