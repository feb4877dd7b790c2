/*
 * Tests the two commands that take a whole folder of maps: list, which prints facts about each
 * map, and sheet, which draws their thumbnails into one picture. SetUp saves three maps whose
 * order differs by name, by pills and by land, so a wrong sort key cannot pass unnoticed. Expected
 * values are worked out from the saved files with the program's own symmetry, thumbnail and layout
 * code, so the tests check that the commands agree with that code, not what the code itself
 * computes.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "Commands.h"
#include "ContactSheet.h"
#include "MapFixtures.h"
#include "OutputLines.h"
#include "PackedThumbnail.h"
#include "ScratchFolder.h"
#include "Symmetry.h"
#include "Thumbnail.h"

namespace {

// Fills CleanMap up to the wanted number and counts the pills it already has; it never removes
// one. The index sets the place, so the pills added stand on different cells: index 4 goes to (54,
// 64).
TMap MapWithPills(int pills)
{
    TMap map = CleanMap();
    for (int i = map.Pills.Count(); i < pills; ++i)
        AddPill(map, 50 + i, 60 + i);
    return map;
}

// Three maps whose names, pill counts and land sort differently, and a file that is no map.
class CollectionCommands : public ScratchFolderTest {
protected:
    // The base class sets up first, before anything is saved in Dir. Names, pills and land then
    // rank the maps differently: 2 pills in b.map, 9 in C.map and 5 in a.map, which alone gets a
    // row of 100 Grass cells, x from 100 to 199.
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        Save(MapWithPills(2), "b.map");
        Save(MapWithPills(9), "C.map");
        TMap land = MapWithPills(5);
        for (int x = 100; x < 200; ++x)
            land.Cells[x][150] = Grass;
        Save(land, "a.map");
    }

    // The map is a copy, so SetUp can pass temporaries.
    void Save(TMap map, const std::string& name) { map.SaveToFile((Dir / name).string()); }


    std::string Path(const std::string& name) const { return (Dir / name).string(); }
};

TEST_F(CollectionCommands, ListJsonGivesEachMapsFactsInNameOrderOrTheOrderAsked)
{
    const TCommandRun run = RunWords({"list", "--json", Dir.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u);
    const QJsonObject first = ParsedObject(lines[0]);
    EXPECT_EQ(first["file"].toString().toStdString(), Path("a.map"));
    EXPECT_EQ(first["pills"].toInt(), 5);
    EXPECT_EQ(first["bases"].toInt(), 1);
    EXPECT_EQ(first["starts"].toInt(), 1);
    // Both maps start from CleanMap and pills add no land, so the difference is exactly the row of
    // Grass added in SetUp.
    EXPECT_EQ(first["land"].toInt(), ParsedObject(lines[1])["land"].toInt() + 100);
    EXPECT_EQ(first["errors"].toInt(), 0);
    // The expected symmetry is worked out from the saved file, as the command sees it, not from
    // the map in memory.
    TMap a;
    a.LoadFromFile(Path("a.map"));
    const TSymmetryScore best = BestSymmetry(a);
    EXPECT_EQ(first["symmetry"].toString().toStdString(), SymmetryModeCode(best.Mode));
    // The tolerance leaves room for a percentage that is rounded in the output.
    EXPECT_NEAR(first["symmetryPercent"].toDouble(), best.LandPercent(), 0.1);
    EXPECT_EQ(ParsedObject(lines[1])["file"].toString().toStdString(), Path("b.map"));
    // In plain byte order "C" comes before "a", and C.map would be first.
    EXPECT_EQ(ParsedObject(lines[2])["file"].toString().toStdString(), Path("C.map")) << "names sort in any case";

    // Both keys put the largest first: 9, 5 and 2 for pills. By land, b.map and C.map are equal,
    // and the tie falls back to the name order.
    const struct {
        std::string Key;
        std::vector<std::string> Names;
    } orders[] = {{"pills", {"C.map", "a.map", "b.map"}}, {"land", {"a.map", "b.map", "C.map"}}};
    for (const auto& order : orders) {
        const std::vector<std::string> sorted = Lines(RunWords({"list", Dir.string(), "--sort", order.Key}).Out);
        ASSERT_EQ(sorted.size(), 3u);
        // A line of the text form begins with the path and a colon, so the part before the first
        // colon is the file.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(sorted[i].substr(0, sorted[i].find(':')), Path(order.Names[i])) << order.Key;
    }
}

TEST_F(CollectionCommands, AFileThatCannotBeReadIsReportedAndTheOthersListed)
{
    WriteBytes(Dir / "broken.map", {'n', 'o'});
    const TCommandRun run = RunWords({"list", Path("broken.map"), Path("b.map"), "--json"});
    EXPECT_EQ(run.Status, ExitFileFailed);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ParsedObject(lines[0])["pills"].toInt(), 2);
    EXPECT_EQ(ParsedObject(lines[1])["file"].toString().toStdString(), Path("broken.map"));
    EXPECT_TRUE(ParsedObject(lines[1]).contains("error"));
    EXPECT_NE(run.Err.find(Path("broken.map")), std::string::npos);
}

TEST_F(CollectionCommands, SheetShowsEachThumbnailInItsCellInListOrder)
{
    const std::string sheetFile = Path("sheet.png");
    // On the second pass sheet.png from the first is already in the folder. It must not be taken
    // for a map, and the new sheet has to replace it.
    for (const int size : {256, 64}) {
        const TCommandRun run = RunWords({"sheet", Dir.string(), "-o", sheetFile, "--columns", "2", "--size", std::to_string(size)});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const QImage sheet(QString::fromStdString(sheetFile));
        ASSERT_FALSE(sheet.isNull());
        // Three maps in two columns fill the first row and half of the second. The same class that
        // lays out the sheet tells where each picture should be.
        const TContactSheet layout(3, 2, size);
        int index = 0;
        for (const char* name : {"a.map", "b.map", "C.map"}) {
            TMap map;
            map.LoadFromFile(Path(name));
            const QRect cell = layout.PictureRect(index++);
            // Images of different formats never compare equal, and a PNG may load in another
            // format than the thumbnail has, so the cell is converted first.
            EXPECT_EQ(sheet.copy(cell).convertToFormat(QImage::Format_RGB32),
                      ScaledThumbnail(BuildThumbnail(map), size))
                << name << " at " << size;
        }
        // Picture 1 is the last in its row. QRect::right() is the last column inside the
        // rectangle, so 1 is added to reach its edge, and then the outer gap.
        EXPECT_EQ(sheet.width(), layout.PictureRect(1).right() + 1 + TContactSheet::Gap);
    }
}

TEST_F(CollectionCommands, WrongUsageWritesNothing)
{
    const std::string sheetFile = Path("sheet.png");
    // Each case breaks one rule: an unknown key, an option without its value, a missing or wrong
    // output name, and numbers that are too small or not wholly digits. Only a part of the message
    // is compared.
    const struct {
        std::vector<std::string> Words;
        std::string Message;
    } cases[] = {
        {{"list", Dir.string(), "--sort", "size"}, "unknown sort key size"},
        {{"list", Dir.string(), "--sort"}, "option --sort needs KEY"},
        {{"sheet", Dir.string()}, "sheet needs -o SHEET.png"},
        {{"sheet", Dir.string(), "-o", Path("sheet.bmp")}, "it writes .png files"},
        {{"sheet", Dir.string(), "-o", sheetFile, "--columns", "0"}, "--columns takes a whole number from 1"},
        {{"sheet", Dir.string(), "-o", sheetFile, "--size", "12x"}, "--size takes a whole number from 16"},
    };
    for (const auto& wrong : cases) {
        const TCommandRun run = RunWords(wrong.Words);
        EXPECT_EQ(run.Status, ExitWrongUsage) << wrong.Message;
        EXPECT_NE(run.Err.find(wrong.Message), std::string::npos) << run.Err;
    }
    // Checked once after all cases, as no case may leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(sheetFile));
    EXPECT_FALSE(std::filesystem::exists(Path("sheet.bmp")));
}

} // namespace
