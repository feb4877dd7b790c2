/*
 * Runs the symmetry command in-process on a map that misses perfect half-turn symmetry by one
 * cell, and checks its text output, its JSON output and its handling of a file that cannot be
 * opened. Turned builds and saves the map, and the percentages, counts and cell positions expected
 * in the tests all follow from the cells it sets.
 */
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "Commands.h"
#include "MapFixtures.h"
#include "OutputLines.h"
#include "ScratchFolder.h"

namespace {

class SymmetryCommand : public ScratchFolderTest {
protected:
    static TCommandRun Symmetry(const std::vector<std::string>& args) { return RunCommand("symmetry", args); }

    // Half-turn symmetric about (127.5, 127.5) but for one cell, with a pill and its partner.
    std::string Turned()
    {
        TMap map;
        // A half turn takes (x, y) to (255 - x, 255 - y), so (40, 50) pairs with (215, 205). The
        // 51 columns give 102 matching land cells.
        for (int x = 40; x <= 90; ++x)
            map.Cells[x][50] = map.Cells[255 - x][205] = Grass;
        // This cell's partner (210, 204) gets no Road, so 102 of 103 land cells match, which is
        // shown as 99 %.
        map.Cells[45][51] = Road;
        AddPill(map, 40, 50);
        AddPill(map, 215, 205);
        const std::string path = (Dir / "turned.map").string();
        map.SaveToFile(path);
        return path;
    }
};

} // namespace

TEST_F(SymmetryCommand, PrintsEveryModeBestFirstAndWithCellsWhatBreaksTheBest)
{
    const std::string file = Turned();
    const TCommandRun run = Symmetry({file, "--cells"});
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    // Five lines for the modes and one for the single breaking cell.
    ASSERT_EQ(lines.size(), 6u) << run.Out;
    EXPECT_EQ(lines[0], file + ": Half Turn about (127.5, 127.5), 99 % of land, 100 % of objects");
    EXPECT_EQ(lines[5], file + ":45,51: land breaks Half Turn");
}

TEST_F(SymmetryCommand, JsonHoldsEachModeAndTheBreakingCells)
{
    const std::string file = Turned();
    const TCommandRun run = Symmetry({"--json", file, "--cells"});
    EXPECT_EQ(run.Status, 0);
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    EXPECT_EQ(object["file"].toString().toStdString(), file);
    const QJsonArray modes = object["modes"].toArray();
    ASSERT_EQ(modes.size(), 5);
    const QJsonObject best = modes[0].toObject();
    EXPECT_EQ(best["mode"].toString(), "half-turn");
    EXPECT_EQ(best["centre"].toArray(), (QJsonArray{127.5, 127.5}));
    EXPECT_EQ(best["matching_land"].toInt(), 102);
    EXPECT_EQ(best["land_cells"].toInt(), 103);
    EXPECT_EQ(object["breaking"].toObject()["land"].toArray(), (QJsonArray{QJsonArray{45, 51}}));
}

TEST_F(SymmetryCommand, AFileThatCannotBeReadGivesStatusOneAndTheOthersAreStillMeasured)
{
    // The missing file is named first, so the five lines for the second file show that a failure
    // does not end the run.
    const std::string missing = (Dir / "missing.map").string(), file = Turned();
    const TCommandRun run = Symmetry({missing, file});
    EXPECT_EQ(run.Status, ExitFileFailed);
    EXPECT_EQ(run.Err, "gridmoor-map: " + missing + ": Cannot open file " + missing + "\n");
    EXPECT_EQ(Lines(run.Out).size(), 5u);
    EXPECT_EQ(Symmetry({}).Status, 2);
}
