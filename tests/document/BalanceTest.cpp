/*
 * Checks travel times, per-start figures, spreads and findings of the balance report against
 * values worked out by hand. Small maps are drawn from rows of characters, then passed to
 * BalanceReport, TravelFromStart or CheckMap, and cells are addressed by their offset from the
 * picture's corner. The tests on real maps need no expected numbers: they compare starts that are
 * mirror images or quarter turns of each other, which must score the same. Those tests are skipped
 * when the map files are absent.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Balance.h"
#include "MapCheck.h"
#include "MapFixtures.h"
#include "RealMaps.h"

namespace fs = std::filesystem;

namespace {

using F = TBalanceFigure;

// Costs of entering a cell, with a road cell as 1: about 2.67 and 5.33. Inside this namespace they
// hide the terrains of the same names.
constexpr double Forest = 16.0 / 6, Swamp = 16.0 / 3;
const double Root2 = std::sqrt(2.0);

// Draws rows of characters with their top-left at (left, top), inside a frame of Building
// so nothing outside the picture is reached: '~' Deep Sea, '#' Building, '=' Road, '.'
// Grass, 'f' Forest, 's' Swamp, 'r' River, 'b' Boat, 'B' a base on Road, 'P' a pill on
// Grass, 'S' a start on Deep Sea, 'L' a start on Grass.
void Draw(TMap& map, int left, int top, const std::vector<std::string>& rows)
{
    // The frame pass fills the inside with Building as well, so it has to come before the picture.
    // The width is taken from rows[0]: there must be at least one row, and a longer later row
    // would run over the frame.
    for (int y = -1; y <= int(rows.size()); ++y)
        for (int x = -1; x <= int(rows[0].size()); ++x)
            map.Cells[left + x][top + y] = Building;
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const int cx = left + x, cy = top + y;
            uint8_t& cell = map.Cells[cx][cy];
            switch (rows[y][x]) {
            case '~': cell = DeepSea; break;
            case '#': cell = Building; break;
            case '=': cell = Road; break;
            case '.': cell = Grass; break;
            // The :: is needed to reach the terrain. Without it the cost 2.67 would be converted
            // to a byte and the cell would become 2.
            case 'f': cell = ::Forest; break;
            case 's': cell = ::Swamp; break;
            case 'r': cell = River; break;
            case 'b': cell = Boat; break;
            case 'B': cell = Road, AddBase(map, cx, cy); break;
            case 'P': cell = Grass, AddPill(map, cx, cy); break;
            case 'S': cell = DeepSea, AddStart(map, cx, cy); break;
            case 'L': cell = Grass, AddStart(map, cx, cy); break;
            // Records the failure and carries on; the cell keeps the Building from the frame pass.
            default: ADD_FAILURE() << "no terrain for '" << rows[y][x] << "'";
            }
        }
}

// Puts the picture's first character at (100, 100), so the third one in the top row is cell (102,
// 100).
TMap Drawn(const std::vector<std::string>& rows)
{
    TMap map;
    Draw(map, 100, 100, rows);
    return map;
}

void ExpectFigure(const std::optional<double>& actual, std::optional<double> expected, const char* name)
{
    // A missing figure must be expected as missing, and the assertion returns before an empty
    // optional is dereferenced. It leaves only this helper, so the caller's next figure is still
    // checked.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << name;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 0.02) << name;
    }
}

struct TRouteCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::optional<double> Landfall, BaseTime;
};

class BalanceRoute : public ::testing::TestWithParam<TRouteCase> {};

// One start on each picture; times worked out by hand in road cells, where Forest costs
// 8/3, Swamp and River on foot 16/3, Grass 4/3 and a boat, Road or a base 1.
TEST_P(BalanceRoute, TimesToLandAndToTheNearestBase)
{
    const TBalanceReport report = BalanceReport(Drawn(GetParam().Rows));
    ASSERT_EQ(report.Starts.size(), 1u);
    ExpectFigure(report.Starts[0][F::Landfall], GetParam().Landfall, "landfall");
    ExpectFigure(report.Starts[0][F::BaseTime], GetParam().BaseTime, "base time");
}

// A diagonal step costs the square root of 2 times the cell entered. In the forest detour that
// gives 1 + 8 + 7.54 + 1.41, about 17.96, which beats the 19 straight through the swamp (3 + 16).
// A diagonal past one blocked corner is allowed there, but not between two, as the squeezing row
// shows. The river rows differ by landing: straight from the start the boat takes 4, while one
// road cell first means wading at 16/3 a cell, 18 in all.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BalanceRoute,
    ::testing::Values(
        TRouteCase{"straight_road", {"S=========B"}, 1, 10},
        // Round by forest: up, two diagonals, along and a diagonal on to the base.
        TRouteCase{"forest_detour_beats_swamp",
                   {"#fffff#", //
                    "#f###f#", //
                    "S=sss=B"},
                   1, 1 + 3 * Forest + 2 * Forest * Root2 + Root2},
        TRouteCase{"swamp_without_the_detour",
                   {"#######", //
                    "#######", //
                    "S=sss=B"},
                   1, 3 + 3 * Swamp},
        TRouteCase{"river_by_boat", {"SrrrB"}, 4, 4},
        TRouteCase{"river_on_foot_after_landing", {"S=rrrB"}, 1, 2 + 3 * Swamp},
        TRouteCase{"boat_cell_boarded_from_land", {"S=b~~~B"}, 1, 6},
        TRouteCase{"no_boat_to_cross_the_sea", {"S=.~~~B"}, 1, std::nullopt},
        TRouteCase{"cannot_land", {"S~~#=B"}, std::nullopt, std::nullopt},
        TRouteCase{"pill_blocks_the_corridor", {"S==P==B"}, 1, std::nullopt},
        TRouteCase{"no_squeezing_between_corners",
                   {"S=#~", //
                    "##=B"},
                   1, std::nullopt},
        TRouteCase{"start_on_land", {"L==B"}, 0, 3}),
    [](const ::testing::TestParamInfo<TRouteCase>& info) { return std::string(info.param.Name); });

TEST(Balance, TiesCountForEveryTiedStart)
{
    // Both reach the base after 3; the pill is first reached beside it, from the right.
    const TBalanceReport report = BalanceReport(Drawn({"S==B==S", //
                                                       "####P##"}));
    ASSERT_EQ(report.Starts.size(), 2u);
    // Each start is first on its own two road cells and ties on the base, which makes the 3 for
    // land. Comparing an optional with a number also fails when it is empty, so no separate check
    // is needed.
    for (const TStartBalance& start : report.Starts) {
        EXPECT_EQ(start[F::BaseTime], 3.0);
        EXPECT_EQ(start[F::BasesFirst], 1.0);
        EXPECT_EQ(start[F::LandFirst], 3.0) << "the base counts for both";
    }
    // The right start is beside the pill after 2, while the left one needs 3 just to reach the
    // base.
    EXPECT_EQ(report.Starts[0][F::PillsFirst], 0.0);
    EXPECT_EQ(report.Starts[1][F::PillsFirst], 1.0);
}

TEST(Balance, AStartOnABaseOrBoxedInNeedsNoSearchToTheOthers)
{
    TMap map = Drawn({"S=B"});
    AddStart(map, 102, 100); // on the base
    map.Cells[120][120] = Building;
    AddStart(map, 120, 120); // inside a building
    const TBalanceReport report = BalanceReport(map);
    ASSERT_EQ(report.Starts.size(), 3u);
    EXPECT_EQ(report.Starts[0][F::BaseTime], 2.0);
    // Zero and missing are different answers: this start already stands on a base, the next one
    // can never leave its building.
    EXPECT_EQ(report.Starts[1][F::BaseTime], 0.0);
    EXPECT_FALSE(report.Starts[2][F::BaseTime]);
    EXPECT_FALSE(report.Starts[2][F::Landfall]);
}

TEST(Balance, PillsWithinFiringRangeOfTheNearestBase)
{
    TMap map = Drawn({"S=B"});
    // Centre to centre: 68 and 72 squared cells lie within 8.5, 73 and 81 beyond.
    for (auto [dx, dy] : {std::pair{8, 2}, {6, 6}, {-8, 3}, {0, -9}}) {
        // The squared range is 72.25, so only the first two offsets count. These cells lie outside
        // the picture and need their terrain set here.
        map.Cells[102 + dx][100 + dy] = Grass;
        AddPill(map, 102 + dx, 100 + dy);
    }
    const TBalanceReport report = BalanceReport(map);
    EXPECT_EQ(report.Starts[0][F::PillsNearBase], 2.0);
    ASSERT_TRUE(report.Starts[0].NearestBase);
    // The inner parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma in the braces.
    EXPECT_EQ(*report.Starts[0].NearestBase, (TFindingCell{102, 100}));
}

TEST(Balance, SpreadAndFindingsJoinTheMapCheck)
{
    TMap map;
    Draw(map, 20, 20, {"S=B"});
    Draw(map, 20, 30, {"S=B"});
    Draw(map, 20, 40, {"S=========B"});
    Draw(map, 20, 50, {"S~~"});
    const TBalanceReport report = BalanceReport(map);

    // The four starts take 2, 2, 10 and no time at all. The one without a base is left out, so the
    // median is the middle of three values, 2.
    const std::optional<TBalanceSpread>& spread = report.Spread[int(F::BaseTime)];
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->Lowest, 2);
    EXPECT_EQ(spread->Median, 2);
    EXPECT_EQ(spread->Highest, 10);
    ASSERT_TRUE(report.Spread[int(F::BasesFirst)]);
    EXPECT_EQ(report.Spread[int(F::BasesFirst)]->Median, 1);

    std::vector<std::pair<std::string, TFindingCell>> balance;
    for (const TFinding& finding : CheckMap(map))
        if (finding.Code.substr(0, 6) == "start-" && finding.Code != "start-terrain") {
            EXPECT_EQ(finding.Severity, TSeverity::Warning);
            balance.emplace_back(std::string(finding.Code), *finding.Cell);
        }
    // The start at 10 is far off the median of 2, and the last one has only sea around it. The
    // order follows the rows, 40 before 50.
    const std::vector<std::pair<std::string, TFindingCell>> expected = {
        {"start-far-from-base", {20, 40}}, {"start-reaches-no-base", {20, 50}}};
    EXPECT_EQ(balance, expected);

    map.Bases.Clear();
    EXPECT_TRUE(BalanceReport(map).Findings.empty()) << "a map without bases has a note of its own";
}

TEST(Balance, RouteToTheNearestBaseAndTheTravelTimes)
{
    const TMap map = Drawn({"S=b~B", //
                            "#####"});
    const TStartTravel travel = TravelFromStart(map, 0);
    // Both ends belong to the route, the start's own cell and the base. Each step costs 1 here, by
    // road or by boat, so the base is reached after 4.
    const std::vector<TFindingCell> route = {{100, 100}, {101, 100}, {102, 100}, {103, 100}, {104, 100}};
    EXPECT_EQ(travel.RouteToBase, route);
    EXPECT_EQ(travel.CellTimes[CellOf(103, 100)], 3 * TicksPerRoadCell);
    EXPECT_EQ(travel.CellTimes[CellOf(100, 101)], Unreached);
    EXPECT_EQ(travel.Farthest, 4 * TicksPerRoadCell);
}

// The map's left half and its mirror image on the right, with up to eight objects of each
// kind from the left and their images, so the game keeps them all.
TMap MirroredLeftHalf(const TMap& source)
{
    TMap map;
    for (int x = 0; x < MapSize / 2; ++x)
        for (int y = 0; y < MapSize; ++y)
            map.Cells[x][y] = map.Cells[MapSize - 1 - x][y] = source.Cells[x][y];
    const auto mirror = [](const TStaticList& from, TStaticList& to) {
        // Counts originals only. Each adds two records, so 8 of them give 16, the most a map may
        // hold without an error from CheckMap.
        for (int i = 0, kept = 0; i < from.Count() && kept < 8; ++i)
            if (from.Items(i)[0] < MapSize / 2) {
                ++kept;
                // The original goes in first and its image directly after it; the test below
                // relies on this when it compares starts i and i + 1.
                for (bool image : {false, true}) {
                    to.SetCount(to.Count() + 1);
                    // Fetched after SetCount, since the new last record exists only then. Byte 0
                    // of a record is its X, the one byte that changes in the image.
                    uint8_t* record = to.Items(to.Count() - 1);
                    std::copy(from.Items(i), from.Items(i) + from.ItemSize(), record);
                    if (image)
                        record[0] = uint8_t(MapSize - 1 - record[0]);
                }
            }
    };
    mirror(source.Pills, map.Pills);
    mirror(source.Bases, map.Bases);
    mirror(source.Starts, map.Starts);
    return map;
}

TEST(BalanceOnRealMaps, StartsThatMirrorEachOtherGetEqualFigures)
{
    const std::vector<fs::path> maps = RealMapFiles();
    if (maps.empty())
        GTEST_SKIP() << "no real maps in " << RealMapsFolder();
    for (const fs::path& path : maps) {
        SCOPED_TRACE(path.filename().string());
        TMap source;
        source.LoadFromFile(path.string());
        const TBalanceReport report = BalanceReport(MirroredLeftHalf(source));
        for (size_t i = 0; i + 1 < report.Starts.size(); i += 2) {
            const TStartBalance &start = report.Starts[i], &image = report.Starts[i + 1];
            SCOPED_TRACE("start " + std::to_string(start.X) + "," + std::to_string(start.Y));
            EXPECT_EQ(start.Figures, image.Figures);
            ASSERT_EQ(start.NearestBase.has_value(), image.NearestBase.has_value());
            if (start.NearestBase) {
                EXPECT_EQ(image.NearestBase->X, MapSize - 1 - start.NearestBase->X);
                EXPECT_EQ(image.NearestBase->Y, start.NearestBase->Y);
            }
        }
    }
}

// The published map whose starts stand in quarter turns of each other about the centre.
TEST(BalanceOnRealMaps, QuarterTurnsOfBaringiGetEqualFigures)
{
    const fs::path path = RealMapsFolder() / "Baringi.map";
    if (!fs::exists(path))
        GTEST_SKIP() << "no " << path;
    TMap map;
    map.LoadFromFile(path.string());
    const TBalanceReport report = BalanceReport(map);
    int turned = 0;
    // A quarter turn takes (x, y) to (MapSize - 1 - y, x), so each start is compared with the one
    // standing at its turned position.
    for (const TStartBalance& start : report.Starts)
        for (const TStartBalance& other : report.Starts)
            if (other.X == MapSize - 1 - start.Y && other.Y == start.X) {
                SCOPED_TRACE("start " + std::to_string(start.X) + "," + std::to_string(start.Y));
                EXPECT_EQ(start.Figures, other.Figures);
                ++turned;
            }
    // Without this count the test would also pass if no two starts matched and nothing had been
    // compared.
    EXPECT_EQ(turned, 8);
}

} // namespace
