/*
 * Starts the built program through a shell and checks what its users see: exit status, normal
 * output, error output and the files it writes. The fixture runs every command inside the scratch
 * folder with its output sent to files there, then reads them back. Most tests save a map, run one
 * command on it and compare the text exactly or by its beginning. The tests depend on a POSIX
 * shell, and the last two also on /dev/full and on a limit set with ulimit.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "Map.h"
#include "MapFixtures.h"
#include "OutputLines.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<uint8_t>;

// Status is the program's exit status, or -1 if the shell did not end normally.
struct TResult {
    int Status;
    std::string Out, Err;
};

// Reads in binary so that line ends arrive as written. A file that cannot be opened gives an empty
// text.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Only the beginning of the usage, so tests that compare a prefix do not depend on the commands
// listed after it.
const char* const UsageFirstLine = "usage: gridmoor-map info FILE";

class CommandLine : public ScratchFolderTest {
protected:
    // Runs in the scratch folder, so relative names land there. Arguments are
    // passed to the shell as they are: keep them free of blanks and quotes.
    TResult Run(const std::string& arguments, const std::string& stdoutPath = "")
    {
        // With a stdoutPath the output goes there and is not read back, and Out stays empty. That
        // allows a device such as /dev/full.
        const fs::path out = stdoutPath.empty() ? Dir / "stdout" : fs::path(stdoutPath);
        const fs::path err = Dir / "stderr";
        // The shell changes folder before it opens the output files, so Dir has to be an absolute
        // path. The paths built here are quoted, but the arguments are not.
        const std::string command = "cd '" + Dir.string() + "' && '" + GRIDMOOR_MAP_EXE + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // The value from system() also tells how the process ended, so the exit status has to be
        // taken out of it first.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, stdoutPath.empty() ? ReadText(out) : "", ReadText(err)};
    }

    std::string Save(TMap& map, const std::string& name)
    {
        const std::string path = (Dir / name).string();
        map.SaveToFile(path);
        return path;
    }
};

// Gives each value a place where a mix-up would show. The two pills differ in all five fields, and
// the cells lie at both ends of row 5 and in row 200, so swapped x and y would change the output.
// Cells are indexed by x first.
TMap SmallMap()
{
    TMap map;
    map.Header.Version = 3;
    map.Pills.SetCount(2);
    map.Pill(0) = {20, 30, 255, 15, 50};
    map.Pill(1) = {21, 31, 1, 2, 3};
    map.Bases.SetCount(1);
    map.Base(0) = {100, 101, 255, 90, 40, 30};
    map.Starts.SetCount(1);
    map.Start(0) = {128, 129, 15};
    map.Cells[0][5] = Grass;
    map.Cells[1][5] = MinedGrass;
    map.Cells[254][5] = Building;
    map.Cells[12][200] = Road;
    return map;
}

} // namespace

TEST_F(CommandLine, DumpPrintsHeaderObjectsAndEveryRow)
{
    TMap map = SmallMap();
    const TResult result = Run("dump " + Save(map, "small.map"));
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");

    const std::vector<std::string> lines = Lines(result.Out);
    // One header line, one line each for the two pills, the base and the start, then 256 rows. Row
    // y is therefore at index 5 + y.
    ASSERT_EQ(lines.size(), 1u + 4u + 256u);
    EXPECT_EQ(lines[0], "version 3 pills 2 bases 1 starts 1");
    EXPECT_EQ(lines[1], "pill 20 30 255 15 50");
    EXPECT_EQ(lines[2], "pill 21 31 1 2 3");
    EXPECT_EQ(lines[3], "base 100 101 255 90 40 30");
    EXPECT_EQ(lines[4], "start 128 129 15");
    EXPECT_EQ(lines[5], Repeat("16 ", 255) + "16");
    // Row 5 has 256 numbers: 7 and 15 for x 0 and 1, 252 times 16 for x 2 to 253, 0 for the
    // Building at 254 and 16 for 255. Row 200 adds up the same way, 12 + 1 + 242 + 1.
    EXPECT_EQ(lines[5 + 5], "7 15 " + Repeat("16 ", 252) + "0 16");
    EXPECT_EQ(lines[5 + 200], Repeat("16 ", 12) + "4 " + Repeat("16 ", 242) + "16");
    // The last row ends with a line feed like the others, and no carriage return may appear.
    EXPECT_EQ(result.Out.back(), '\n');
    EXPECT_EQ(result.Out.find('\r'), std::string::npos);
}

TEST_F(CommandLine, InfoSummarisesTheMap)
{
    TMap map = SmallMap();
    const TResult result = Run("info " + Save(map, "small.map"));
    ASSERT_EQ(result.Status, 0) << result.Err;
    // SmallMap sets four cells. Their x runs from 0 to 254 and their y from 5 to 200, which gives
    // the count and the box.
    EXPECT_EQ(result.Out, "version 3\n"
                          "pills 2, bases 1, starts 1\n"
                          "land cells 4\n"
                          "land box x 0 to 254, y 5 to 200\n");

    // Without land there is no smallest or largest cell, so the box is given as "none" instead of
    // numbers.
    TMap empty;
    EXPECT_EQ(Lines(Run("info " + Save(empty, "empty.map")).Out).back(), "land box none");
}

// Another program's grouping and end marker come out in this writer's form.
TEST_F(CommandLine, ResaveRewritesAMapInCanonicalForm)
{
    // Both files begin with these same 12 bytes, so what differs is the part after them: 14 bytes
    // go in and 13 come out, for the same map.
    const TBytes header = {'B', 'M', 'A', 'P', 'B', 'O', 'L', 'O', 1, 0, 0, 0};
    TBytes literalGroups = header;
    literalGroups.insert(literalGroups.end(),
                         {0x0A, 0x14, 0x0A, 0x14, 0x77, 0x77, 0x77, 0x45, 0x21, 0x22, 0x04, 0x99, 0x99, 0x99});
    WriteBytes(Dir / "in.map", literalGroups);

    const TResult result = Run("resave " + (Dir / "in.map").string() + " " + (Dir / "out.map").string());
    ASSERT_EQ(result.Status, 0) << result.Err;
    TBytes canonical = header;
    canonical.insert(canonical.end(), {0x09, 0x14, 0x0A, 0x14, 0xB7, 0x24, 0x52, 0x12, 0x20, 0x04, 0xFF, 0xFF, 0xFF});
    // Compares the bytes of the file, as two files that load as the same map may still be written
    // differently.
    EXPECT_EQ(ReadBytes(Dir / "out.map"), canonical);
}

TEST_F(CommandLine, FailuresGiveTheirMessageAndStatus)
{
    TMap map;
    const std::string good = Save(map, "good.map");
    // Eleven bytes, one fewer than the header of the map in the test above.
    WriteBytes(Dir / "short.map", TBytes(11, 'B'));
    const std::string tooShort = (Dir / "short.map").string();
    const std::string missing = (Dir / "missing.map").string();
    // The folder no-folder is never made, so the output file cannot be created although its name
    // is valid.
    const std::string unwritable = (Dir / "no-folder" / "out.map").string();
    const std::string full = (Dir / "full.map").string();
    // The file has exactly 16777216 bytes, which is 16 << 20, and can be loaded. Written again it
    // would take 16777217, one more than allowed, so it is the save that fails.
    WriteBytes(full, FileThatSavesLonger(16 << 20));

    // Status 1 means that the command was understood but a file failed, and status 2 that the
    // command line itself was wrong. ErrStart holds only the beginning of the message, since the
    // usage or a reason from the system may follow.
    const struct {
        std::string Arguments;
        int Status;
        std::string ErrStart;
    } cases[] = {
        {"info " + missing, 1, "gridmoor-map: " + missing + ": Cannot open file " + missing + "\n"},
        {"dump " + tooShort, 1, "gridmoor-map: " + tooShort + ": Invalid bmap file\n"},
        {"resave " + missing + " " + good, 1, "gridmoor-map: " + missing + ": Cannot open file " + missing + "\n"},
        {"resave " + good + " " + unwritable, 1,
         "gridmoor-map: " + unwritable + ": Cannot create file " + unwritable + "\n"},
        {"thumbnail " + good + " " + unwritable + ".bmp", 1, "gridmoor-map: " + unwritable + ".bmp: "},
        {"resave " + full + " " + full, 1, "gridmoor-map: " + full + ": Cannot save " + full + ": the map would take 16777217 bytes"},
        {"check " + missing, 1, "gridmoor-map: " + missing + ": Cannot open file " + missing + "\n"},
        {"", 2, "gridmoor-map: no command given\n" + std::string(UsageFirstLine)},
        {"frobnicate " + good, 2, "gridmoor-map: unknown command frobnicate\n" + std::string(UsageFirstLine)},
        {"info --frob " + good, 2, "gridmoor-map: unknown option --frob\n" + std::string(UsageFirstLine)},
        {"dump -x.map", 2, "gridmoor-map: unknown option -x.map\n"},
        {"resave " + good + " out.map --grid", 2, "gridmoor-map: unknown option --grid\n"},
        {"render " + good + " out.png --jpeg", 2, "gridmoor-map: unknown option --jpeg\n"},
        {"thumbnail --grid " + good + " out.bmp", 2, "gridmoor-map: unknown option --grid\n"},
        {"dump -- " + good + " " + good, 2, "gridmoor-map: dump takes 1 file name, 2 given\n"},
        {"info", 2, "gridmoor-map: info takes 1 file name, 0 given\n" + std::string(UsageFirstLine)},
        {"resave " + good, 2, "gridmoor-map: resave takes 2 file names, 1 given\n"},
        {"check", 2, "gridmoor-map: check takes 1 or more file names, 0 given\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TResult result = Run(c.Arguments);
        EXPECT_EQ(result.Status, c.Status);
        EXPECT_EQ(result.Err.substr(0, c.ErrStart.size()), c.ErrStart);
        // A failing command leaves the normal output empty, so a script that reads it never gets
        // half a result.
        EXPECT_EQ(result.Out, "");
    }
    // The map was to be saved over itself, so the size has to be checked before the old file is
    // touched.
    EXPECT_EQ(ReadBytes(full), FileThatSavesLonger(16 << 20)) << "the refused save leaves the file as it was";
}

TEST_F(CommandLine, OptionsGoAnywhereAndDoubleDashEndsThem)
{
    TMap map = SmallMap();
    // The name begins with a dash, so a command can take it only after "--". Run works inside the
    // scratch folder, which lets the cases use the bare name.
    Save(map, "-x.map");
    // An empty Written marks the commands that print their result. The others are checked by the
    // file they leave, which must exist and not be empty.
    const struct {
        std::string Arguments;
        std::string Written;
    } cases[] = {
        {"info -- -x.map", ""},
        {"dump -- -x.map", ""},
        {"resave -- -x.map -resaved.map", "-resaved.map"},
        {"render -- -x.map -plain.png", "-plain.png"},
        {"render --grid -- -x.map -grid.bmp", "-grid.bmp"},
        {"thumbnail -- -x.map -thumbnail.bmp", "-thumbnail.bmp"},
        {"thumbnail --jpeg -- -x.map -thumbnail.jpg", "-thumbnail.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TResult result = Run(c.Arguments);
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Err, "");
        // The output of both info and dump begins with the map's version, which is 3 in SmallMap.
        if (c.Written.empty())
            EXPECT_EQ(result.Out.rfind("version 3", 0), 0u);
        else
            EXPECT_TRUE(fs::exists(Dir / c.Written) && fs::file_size(Dir / c.Written) > 0);
    }
}

// The extension decides the format, checked before the map is read: a missing
// map still gets the usage error.
TEST_F(CommandLine, AnOutputNameOfAnotherFormatIsRefused)
{
    TMap map;
    const std::string good = Save(map, "good.map");
    const std::string missing = (Dir / "missing.map").string();
    // The option narrows the choice: thumbnail alone may write .bmp, but with --jpeg the same name
    // is refused. A name without an extension is refused too, not completed.
    const struct {
        std::string Arguments;
        std::string Message;
    } cases[] = {
        {"render " + good + " out.jpg", "render cannot write out.jpg: it writes .png or .bmp files"},
        {"render " + missing + " out --grid", "render cannot write out: it writes .png or .bmp files"},
        {"thumbnail " + good + " out.png", "thumbnail cannot write out.png: it writes .bmp, .jpg or .jpeg files"},
        {"thumbnail " + good + " out.bmp --jpeg", "thumbnail --jpeg cannot write out.bmp: it writes .jpg or .jpeg files"},
        {"thumbnail --jpeg " + missing + " out", "thumbnail --jpeg cannot write out: it writes .jpg or .jpeg files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TResult result = Run(c.Arguments);
        EXPECT_EQ(result.Status, 2);
        // The usage has to follow the message at once, with nothing about the missing map in
        // between.
        EXPECT_EQ(result.Err.rfind("gridmoor-map: " + c.Message + "\n" + UsageFirstLine, 0), 0u) << result.Err;
    }
    // The refusal must come before the output is created, so not even an empty file may be there.
    for (const char* name : {"out.jpg", "out", "out.png", "out.bmp"})
        EXPECT_FALSE(fs::exists(Dir / name)) << name;
}

TEST_F(CommandLine, HelpPrintsTheUsageAndVersionTheVersion)
{
    const TResult help = Run("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind(UsageFirstLine, 0), 0u);
    EXPECT_EQ(help.Err, "");
    const TResult version = Run("--version");
    EXPECT_EQ(version.Status, 0);
    // GRIDMOOR_VERSION is joined to the texts beside it by the compiler, so it must be defined as
    // a string literal.
    EXPECT_EQ(version.Out, "gridmoor-map " GRIDMOOR_VERSION "\n");
    EXPECT_EQ(version.Err, "");
}

TEST_F(CommandLine, OutputThatCannotBeWrittenFails)
{
    TMap map;
    // /dev/full can be opened like a file but refuses every write for lack of space. The program
    // has to notice this when its output is flushed, or it would report success for a dump that
    // was lost.
    const TResult result = Run("dump " + Save(map, "empty.map"), "/dev/full");
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "gridmoor-map: Stream write error\n");
}

// A file over 16 MiB is refused unread; short of memory, a command fails with a
// message and never aborts.
TEST_F(CommandLine, LargeFilesAndAShortageOfMemoryFailTheCommand)
{
    const fs::path largest = Dir / "largest.map";
    // Only the first 16 bytes are written; growing the file then fills the rest with zeros. It
    // ends at exactly 16777216 bytes, the largest size still read, and its copy is made one byte
    // longer.
    WriteBytes(largest, {'B', 'M', 'A', 'P', 'B', 'O', 'L', 'O', 1, 0, 0, 0, 4, 0xFF, 0xFF, 0xFF});
    fs::resize_file(largest, 16 << 20);
    const fs::path tooLarge = Dir / "too-large.map";
    fs::copy_file(largest, tooLarge);
    fs::resize_file(tooLarge, (16 << 20) + 1);

    const TResult refused = Run("info " + tooLarge.string());
    EXPECT_EQ(refused.Status, 1);
    // The message is the same as for a file that is too short.
    EXPECT_EQ(refused.Err, "gridmoor-map: " + tooLarge.string() + ": Invalid bmap file\n");

    // Reading the largest file needs more than 8 MiB of data; starting needs far less.
    const fs::path err = Dir / "stderr";
    // ulimit counts in KiB, so 8192 is 8 MiB. It is set in the shell that system() starts, so it
    // holds for that shell and the program but not for the tests.
    const int status = std::system(("ulimit -d 8192 && '" + std::string(GRIDMOOR_MAP_EXE) + "' info '" +
                                    largest.string() + "' >/dev/null 2>'" + err.string() + "'")
                                       .c_str());
    // An aborted program would show up as a signal or as a shell status above 128, so exactly 1
    // proves that it ended by itself.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(ReadText(err), "gridmoor-map: Out of memory\n");
}
