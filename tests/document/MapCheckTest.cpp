/*
 * Checks which findings CheckMap gives, with their severity, cell, code, wording and order. Most
 * tests take the map from CleanMap, which yields no findings, and change it in a few places, so
 * whatever is reported comes from the change. One table steps just past a limit and expects a
 * finding, another stops exactly on the limit and expects none. The last test loads real map files
 * and is skipped when there are none.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Map.h"
#include "MapCheck.h"
#include "MapFixtures.h"
#include "RealMaps.h"

namespace fs = std::filesystem;

namespace {

// The pills stand on Grass, which carries them without a finding, so only their number can be
// reported. Pills, bases and starts get rows 60, 70 and 80, so the three helpers can be combined
// without two objects sharing a cell.
void AddCarriedPills(TMap& map, int count)
{
    for (int i = 0; i < count; ++i) {
        map.Cells[50 + i][60] = Grass;
        AddPill(map, 50 + i, 60);
    }
}

void AddCarriedBases(TMap& map, int count)
{
    for (int i = 0; i < count; ++i) {
        map.Cells[50 + i][70] = Swamp;
        AddBase(map, 50 + i, 70);
    }
}

// No terrain is set here, because a start on what the clean map holds in this row draws no
// finding.
void AddCarriedStarts(TMap& map, int count)
{
    for (int i = 0; i < count; ++i)
        AddStart(map, 50 + i, 80);
}

// One change to the clean map and the finding it must cause. An empty Cell means the finding
// concerns the whole map and names no place.
struct TOneFinding {
    const char* Name;
    void (*Change)(TMap& map);
    TSeverity Severity;
    std::optional<TFindingCell> Cell;
    std::string_view Code;
    std::string TextPart; // the facts the sentence must name
    // A pill or base in the band stands on band terrain, which is a finding of its own.
    bool OnBandTerrain = false;
};

// Lists the findings one per line for failure messages, so a wrong count shows what was reported.
std::string Describe(const std::vector<TFinding>& findings)
{
    std::string text;
    for (const TFinding& finding : findings) {
        text += std::string(SeverityName(finding.Severity)) + " " + std::string(finding.Code);
        if (finding.Cell)
            text += " (" + std::to_string(finding.Cell->X) + ", " + std::to_string(finding.Cell->Y) + ")";
        text += ": " + finding.Text + "\n";
    }
    return text;
}

} // namespace

TEST(MapCheck, CleanMapHasNoFindings)
{
    const std::vector<TFinding> findings = CheckMap(CleanMap());
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

TEST(MapCheck, EachFaultGivesExactlyItsFinding)
{
    using S = TSeverity;
    // The clean map already has one object of each kind, so adding 16 makes the 17 that is too
    // many. Several high values in one base give a single finding that names them all. Where many
    // cells are at fault, one finding stands for them and sits on the first by row, then column:
    // (200, 2) comes before (3, 100) because row 2 precedes row 100. Column 255 has a code of its
    // own.
    const TOneFinding cases[] = {
        {"version", [](TMap& m) { m.Header.Version = 7; }, S::Error, std::nullopt, "version", "version is 7"},
        {"17 pills", [](TMap& m) { AddCarriedPills(m, 16); }, S::Error, std::nullopt, "too-many-pills", "17 pills"},
        {"17 bases", [](TMap& m) { AddCarriedBases(m, 16); }, S::Error, std::nullopt, "too-many-bases", "17 bases"},
        {"17 starts", [](TMap& m) { AddCarriedStarts(m, 16); }, S::Error, std::nullopt, "too-many-starts",
         "17 start positions"},
        {"pill owner 16", [](TMap& m) { m.Pill(0).Owner = 16; }, S::Warning, TFindingCell{20, 20}, "pill-owner",
         "owner 16 as neutral"},
        {"base owner 254", [](TMap& m) { m.Base(0).Owner = 254; }, S::Warning, TFindingCell{30, 30}, "base-owner",
         "owner 254 as neutral"},
        {"pill armour 16", [](TMap& m) { m.Pill(0).Armour = 16; }, S::Warning, TFindingCell{20, 20},
         "pill-out-of-range", "armour 16 lies above 15"},
        {"base shells 91", [](TMap& m) { m.Base(0).Shells = 91; }, S::Warning, TFindingCell{30, 30},
         "base-out-of-range", "shells 91 lies above 90"},
        {"base values all high", [](TMap& m) { m.Base(0) = {30, 30, 1, 91, 200, 255}; }, S::Warning,
         TFindingCell{30, 30}, "base-out-of-range", "armour 91, shells 200 and mines 255 lie above 90"},
        {"start direction 16", [](TMap& m) { m.Start(0).Direction = 16; }, S::Warning, TFindingCell{40, 40},
         "start-out-of-range", "direction 16 lies above 15"},
        {"pill on Forest", [](TMap& m) { m.Cells[20][20] = Forest; }, S::Warning, TFindingCell{20, 20},
         "pill-terrain", "stands on Forest"},
        {"pill on mined Grass", [](TMap& m) { m.Cells[20][20] = MinedGrass; }, S::Warning, TFindingCell{20, 20},
         "pill-terrain", "stands on mined Grass"},
        {"base on Deep Sea", [](TMap& m) { m.Cells[30][30] = DeepSea; }, S::Warning, TFindingCell{30, 30},
         "base-terrain", "stands on Deep Sea"},
        {"start on a Boat cell", [](TMap& m) { m.Cells[40][40] = Boat; }, S::Warning, TFindingCell{40, 40},
         "start-terrain", "stands on Boat"},
        {"pill on the base", [](TMap& m) { AddPill(m, 30, 30); }, S::Warning, TFindingCell{30, 30}, "shared-cell",
         "A pill and a base stand on this cell; only the base is drawn."},
        {"two pills", [](TMap& m) { AddPill(m, 20, 20); }, S::Warning, TFindingCell{20, 20}, "shared-cell",
         "2 pills stand on this cell; only the first pill is drawn."},
        {"pill in the band", [](TMap& m) { m.Pill(0).X = 9, m.Cells[9][20] = Grass; }, S::Warning,
         TFindingCell{9, 20}, "pill-in-band", "border band", true},
        {"base in the band", [](TMap& m) { m.Base(0).Y = 246, m.Cells[30][246] = Road; }, S::Warning,
         TFindingCell{30, 246}, "base-in-band", "border band", true},
        {"start in the band", [](TMap& m) { m.Start(0) = {255, 0, 3}; }, S::Warning, TFindingCell{255, 0},
         "start-in-band", "border band"},
        {"band terrain, first by row", [](TMap& m) { m.Cells[3][100] = Grass, m.Cells[200][2] = Road; },
         S::Warning, TFindingCell{200, 2}, "terrain-in-band", "This cell and 1 more of the border band hold"},
        {"one band cell", [](TMap& m) { m.Cells[246][245] = Boat; }, S::Warning, TFindingCell{246, 245},
         "terrain-in-band", "This cell of the border band holds"},
        {"column 255", [](TMap& m) { m.Cells[255][40] = Grass, m.Cells[255][7] = Grass; }, S::Warning,
         TFindingCell{255, 7}, "terrain-in-column-255", "This cell and 1 more of column 255"},
        {"no pills", [](TMap& m) { m.Pills.Clear(); }, S::Note, std::nullopt, "no-pills", "no pills"},
        {"no bases", [](TMap& m) { m.Bases.Clear(); }, S::Note, std::nullopt, "no-bases", "no bases"},
        {"no starts", [](TMap& m) { m.Starts.Clear(); }, S::Note, std::nullopt, "no-starts", "no start positions"},
    };
    for (const TOneFinding& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new map for each case, so that one change cannot add findings to the next.
        TMap map = CleanMap();
        c.Change(map);
        const std::vector<TFinding> findings = CheckMap(map);
        // Stops before the elements below are read if the count is wrong, and prints what was
        // found instead.
        ASSERT_EQ(findings.size(), c.OnBandTerrain ? 2u : 1u) << Describe(findings);
        if (c.OnBandTerrain) {
            // Both findings lie on the same cell, and the one about the object comes before the
            // one about the terrain.
            EXPECT_EQ(findings[1].Code, "terrain-in-band");
            EXPECT_EQ(findings[1].Cell, c.Cell);
        }
        EXPECT_EQ(findings[0].Severity, c.Severity);
        EXPECT_EQ(findings[0].Cell, c.Cell);
        EXPECT_EQ(findings[0].Code, c.Code);
        EXPECT_NE(findings[0].Text.find(c.TextPart), std::string::npos) << findings[0].Text;
        EXPECT_EQ(findings[0].Text.back(), '.') << findings[0].Text;
    }
}

// The last values the game or the dialogs take as they are.
TEST(MapCheck, ValuesAtTheEdgesOfTheirRangesPass)
{
    const struct {
        const char* Name;
        void (*Change)(TMap& map);
    } cases[] = {
        {"16 of each kind",
         [](TMap& m) {
             // Fifteen more and the clean map's own one make 16, the highest number that passes.
             AddCarriedPills(m, 15);
             AddCarriedBases(m, 15);
             AddCarriedStarts(m, 15);
         }},
        {"owners 15 and 255", [](TMap& m) { m.Pill(0).Owner = 15, m.Base(0).Owner = 255; }},
        {"highest values", [](TMap& m) { m.Pill(0).Armour = 15, m.Base(0) = {30, 30, 0, 90, 90, 90}; }},
        {"direction 15", [](TMap& m) { m.Start(0).Direction = 15; }},
        {"every carrying terrain",
         [](TMap& m) {
             // Pills take row 100 and bases row 101, so each terrain is tried under both kinds
             // without a shared cell.
             const uint8_t carriers[] = {Swamp, Crater, Road, Rubble, Grass};
             for (int i = 0; i < 5; ++i) {
                 m.Cells[100 + i][100] = carriers[i];
                 AddPill(m, 100 + i, 100);
                 m.Cells[100 + i][101] = carriers[i];
                 AddBase(m, 100 + i, 101);
             }
         }},
        {"objects at the editable corners",
         [](TMap& m) {
             // The editable area runs from 10 to 245 in both directions. One step further, at 9 or
             // 246, the table above expects a finding for the border band.
             m.Pill(0).X = m.Pill(0).Y = 10, m.Cells[10][10] = Grass;
             m.Start(0).X = m.Start(0).Y = 245;
         }},
        {"land on the edges of the editable area",
         [](TMap& m) { m.Cells[10][245] = m.Cells[245][10] = m.Cells[128][10] = Forest; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMap map = CleanMap();
        c.Change(map);
        const std::vector<TFinding> findings = CheckMap(map);
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

TEST(MapCheck, FindingsComeErrorsFirstThenByRowAndColumn)
{
    TMap map = CleanMap();
    map.Header.Version = 2;
    map.Bases.Clear();
    map.Pill(0).Owner = 20; // (20, 20): owner, then its terrain
    map.Cells[20][20] = Forest;
    AddStart(map, 200, 19); // row 19 comes before row 20
    map.Cells[200][19] = Grass;
    AddCarriedPills(map, 16); // 17 pills on row 60
    // Index 0 is the clean map's pill, so index 5 is the fifth one added, at column 50 + 4.
    map.Pill(5).Armour = 99;  // (54, 60)
    map.Cells[0][0] = Road;   // the band's first cell

    std::vector<std::string> order;
    // Reduces each finding to its code and, where it has one, its cell, so the whole order can be
    // compared at once.
    for (const TFinding& finding : CheckMap(map))
        order.push_back(std::string(finding.Code) +
                        (finding.Cell ? " " + std::to_string(finding.Cell->X) + "," + std::to_string(finding.Cell->Y)
                                      : ""));
    // The changes above were made in a different order, so this one comes from sorting. The two
    // errors lead, the warnings follow by rows 0, 19, 20 and 60, and the note about bases ends the
    // list. On the shared cell (20, 20) the owner comes before the terrain.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "version", "too-many-pills", "terrain-in-band 0,0", "start-terrain 200,19",
                         "pill-owner 20,20", "pill-terrain 20,20", "pill-out-of-range 54,60", "no-bases"}));
}

// Every real map loads in the game, so none may give an error.
TEST(MapCheck, RealMapsGiveNoErrors)
{
    const std::vector<fs::path> maps = RealMapFiles();
    if (maps.empty())
        GTEST_SKIP() << "no real maps in " << RealMapsFolder();
    for (const fs::path& path : maps) {
        SCOPED_TRACE(path.filename().string());
        TMap map;
        map.LoadFromFile(path.string());
        // Warnings and notes are allowed on real maps; only an error fails the test.
        for (const TFinding& finding : CheckMap(map))
            EXPECT_NE(finding.Severity, TSeverity::Error) << finding.Text;
    }
}
