/*
 * Runs the balance command on small maps saved in a scratch folder and checks its text, its JSON
 * and its exit status. Each test first writes its maps, then passes their paths to the command and
 * compares what it returns. The main subject is a map with one start beside a base and another
 * that reaches none, so that real figures and absent ones appear in the same output. Expected
 * figures follow from the cells that Unfair lays down, and a change there changes the tests that
 * use it.
 */
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "CheckCommand.h"
#include "Commands.h"
#include "MapFixtures.h"
#include "OutputLines.h"
#include "ScratchFolder.h"

namespace {

// Supplies the map files and the call to the command; a test keeps the returned path because the
// output repeats it.
class BalanceCommand : public ScratchFolderTest {
protected:
    static TCommandRun Balance(const std::vector<std::string>& args) { return RunCommand("balance", args); }

    std::string Save(const TMap& map, const std::string& name)
    {
        const std::string path = (Dir / name).string();
        // Saving works on a copy, so the caller's const map stays as it was whatever saving does
        // to its own.
        TMap copy = map;
        copy.SaveToFile(path);
        return path;
    }

    // Two starts in the sea, one two road cells from the base at (22, 20), the other
    // walled off from it.
    std::string Unfair()
    {
        // The block of 5 by 3 cells is filled with Building first, then three cells of its middle
        // row are opened again, which leaves 12 as a closed ring. The order matters: filling last
        // would bury the start, the road and the base. The start at (60, 60) lies outside the ring
        // and keeps the default terrain.
        TMap map;
        for (int x = 19; x <= 23; ++x)
            for (int y = 19; y <= 21; ++y)
                map.Cells[x][y] = Building;
        map.Cells[20][20] = DeepSea, map.Cells[21][20] = Road, map.Cells[22][20] = Road;
        AddStart(map, 20, 20);
        AddBase(map, 22, 20);
        AddStart(map, 60, 60);
        return Save(map, "unfair.map");
    }
};

} // namespace

TEST_F(BalanceCommand, PrintsOneLinePerStartThenTheSpreadThenTheWarnings)
{
    const std::string unfair = Unfair();
    const TCommandRun run = Balance({unfair});
    EXPECT_EQ(run.Status, ExitFindings);
    EXPECT_EQ(run.Err, "");
    // The spread rows skip "none" but count zeros. Landfall has the single value 1.0, which is
    // therefore lowest, median and highest at once. Bases first has 1 and 0, so its median is 0.5,
    // and land first has 2 and 0, so its median is 1. The warning goes to the normal output after
    // the table, which is why Err is empty.
    EXPECT_EQ(Lines(run.Out),
              (std::vector<std::string>{
                  unfair + ":",
                  "Start     Nearest base  Landfall  Base time  Bases first  Pills first  Land first  Pills at base",
                  "(20, 20)  (22, 20)      1.0       2.0        1            0            2           0",
                  "(60, 60)  none          none      none       0            0            0           none",
                  "lowest                  1.0       2.0        0            0            0           0",
                  "median                  1.0       2.0        0.5          0            1           0",
                  "highest                 1.0       2.0        1            0            2           0",
                  unfair + ":60,60: warning: A tank from this start reaches no base.",
              }));
}

// One map with findings is enough to change the status of the whole run, and a file that fails to
// load still counts when a good one follows it. No file at all is wrong usage, status 2.
TEST_F(BalanceCommand, StatusSaysWhetherAnyStartIsBehindOrAFileFailedToLoad)
{
    const std::string clean = Save(CleanMap(), "clean.map"), unfair = Unfair();
    const std::string missing = (Dir / "missing.map").string();
    const struct {
        std::vector<std::string> Args;
        int Status;
    } cases[] = {
        {{clean}, 0},
        {{clean, unfair}, ExitFindings},
        {{missing, clean}, ExitFileFailed},
        {{}, 2},
    };
    for (const auto& c : cases) {
        // Names the arguments of the case in a failure message, as the cases share one EXPECT.
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        EXPECT_EQ(Balance(c.Args).Status, c.Status);
    }
}

TEST_F(BalanceCommand, JsonGivesOneObjectPerFile)
{
    const std::string unfair = Unfair(), missing = (Dir / "missing.map").string();
    const TCommandRun run = Balance({"--json", unfair, missing});
    EXPECT_EQ(run.Status, ExitFileFailed);
    const std::vector<std::string> lines = Lines(run.Out);
    // The missing file has a line of its own, so there are as many lines as files, in the order
    // given.
    ASSERT_EQ(lines.size(), 2u) << run.Out;

    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(lines[0]), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[0];
    EXPECT_EQ(object["file"].toString().toStdString(), unfair);
    const QJsonArray starts = object["starts"].toArray();
    ASSERT_EQ(starts.size(), 2);
    // The starts come in the order Unfair added them, so the one beside the base is first.
    const QJsonObject near = starts[0].toObject(), far = starts[1].toObject();
    EXPECT_EQ(near["x"].toInt(), 20);
    EXPECT_EQ(near["nearest_base"].toObject()["x"].toInt(), 22);
    EXPECT_DOUBLE_EQ(near["base_time"].toDouble(), 2.0);
    // isNull is true for a JSON null but not for an absent key, so these two lines also prove that
    // the keys are written.
    EXPECT_TRUE(far["nearest_base"].isNull());
    EXPECT_TRUE(far["base_time"].isNull());
    EXPECT_DOUBLE_EQ(object["spread"].toObject()["bases_first"].toObject()["median"].toDouble(), 0.5);
    EXPECT_EQ(object["findings"].toArray()[0].toObject()["code"].toString(), "start-reaches-no-base");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(lines[1])).object()["file"].toString().toStdString(),
              missing);
}
