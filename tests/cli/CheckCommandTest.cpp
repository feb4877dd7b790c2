/*
 * Checks what the check command reports about map files, as text and as JSON, and which exit
 * status it gives. The fixture saves three kinds of map, one with no findings, one with notes only
 * and one with an error and a warning, and the tests mix them with files that cannot be loaded.
 * Failures to load outrank findings in the status, and do not keep the other files from being
 * checked. The last test stands apart from the fixture and covers the JSON string escaping that
 * file names and messages depend on.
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

// Each helper saves a map under a fixed name and returns its path, so calling the same one twice
// in a test writes the same file again.
class CheckCommand : public ScratchFolderTest {
protected:
    static TCommandRun Check(const std::vector<std::string>& args) { return RunCommand("check", args); }

    // Takes the map by value, so a temporary such as TMap() can be passed and saving works on a
    // map of its own.
    std::string Save(TMap map, const std::string& name)
    {
        const std::string path = (Dir / name).string();
        map.SaveToFile(path);
        return path;
    }

    std::string Clean() { return Save(CleanMap(), "clean.map"); }

    // Nothing on it: only the three notes.
    std::string Empty() { return Save(TMap(), "empty.map"); }

    // A pill on Forest at (20, 20) and version 2, besides the notes of no bases and no starts.
    std::string Faulty()
    {
        // Gives four findings in all: an error for the version, a warning for the pill and two
        // notes. The pill keeps the note about missing pills away, which is why there are two
        // notes here and three on the empty map.
        TMap map;
        map.Header.Version = 2;
        map.Cells[20][20] = Forest;
        AddPill(map, 20, 20);
        return Save(map, "faulty.map");
    }
};

} // namespace

// Only the pill's finding belongs to a cell, so only its line has ":20,20" after the file name.
// The error comes first, then the warning, then the notes.
TEST_F(CheckCommand, PrintsOneLinePerFindingWithCellWhereOneApplies)
{
    const std::string faulty = Faulty();
    const TCommandRun run = Check({faulty});
    EXPECT_EQ(run.Status, ExitFindings);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(Lines(run.Out),
              (std::vector<std::string>{
                  faulty + ": error: The map's version is 2, but the game loads only version 1 and refuses any other.",
                  faulty + ":20,20: warning: This pill stands on Forest, which does not carry it; the editor drops "
                           "it once an edit changes the terrain of its cell or moves it.",
                  faulty + ": note: The map has no bases.",
                  faulty + ": note: The map has no start positions.",
              }));
}

TEST_F(CheckCommand, StatusSaysWhetherAnyFileHasAnErrorOrWarningOrFailedToLoad)
{
    const std::string clean = Clean(), empty = Empty(), faulty = Faulty();
    const std::string missing = (Dir / "missing.map").string();
    // This file exists and can be opened, but its four bytes are too few for a map, so it fails in
    // loading, unlike the missing one.
    WriteBytes(Dir / "short.map", {'B', 'M', 'A', 'P'});
    const std::string invalid = (Dir / "short.map").string();

    // The status is that of the worst file, not the last: a faulty map before a clean one still
    // gives ExitFindings, and a file that fails to load wins over findings. An option is no file
    // name, so "--json" alone is wrong usage.
    const struct {
        std::vector<std::string> Args;
        int Status;
    } cases[] = {
        {{clean}, 0},
        {{clean, empty}, 0}, // notes alone pass
        {{clean, faulty}, ExitFindings},
        {{faulty, clean, "--json"}, ExitFindings},
        {{missing}, ExitFileFailed},
        {{faulty, invalid}, ExitFileFailed},
        {{}, 2},
        {{"--json"}, 2},
        {{clean, "--verbose"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        EXPECT_EQ(Check(c.Args).Status, c.Status);
    }
}

TEST_F(CheckCommand, GoesOnAfterAFileThatCannotBeLoaded)
{
    const std::string missing = (Dir / "missing.map").string(), faulty = Faulty();
    const TCommandRun run = Check({missing, faulty});
    EXPECT_EQ(run.Status, ExitFileFailed);
    // The failure goes to the error output alone, so the normal output holds just the four
    // findings of the second file.
    EXPECT_EQ(run.Err, "gridmoor-map: " + missing + ": Cannot open file " + missing + "\n");
    EXPECT_EQ(Lines(run.Out).size(), 4u) << run.Out;
    // Searching backwards from position 0 can match only at the start, which makes rfind a test
    // for a prefix.
    EXPECT_EQ(run.Out.rfind(faulty + ": error: ", 0), 0u) << run.Out;
}

TEST_F(CheckCommand, JsonGivesOneObjectPerFile)
{
    const std::string faulty = Faulty(), clean = Clean(), missing = (Dir / "missing.map").string();
    const TCommandRun run = Check({"--json", faulty, missing, clean});
    EXPECT_EQ(run.Status, ExitFileFailed);
    const std::vector<std::string> lines = Lines(run.Out);
    // Later lines are read by index, so the test has to stop here if the count is wrong.
    ASSERT_EQ(lines.size(), 3u) << run.Out;

    const QJsonObject first = ParsedObject(lines[0]);
    EXPECT_EQ(first["file"].toString().toStdString(), faulty);
    const QJsonArray findings = first["findings"].toArray();
    ASSERT_EQ(findings.size(), 4);
    const QJsonObject version = findings[0].toObject(), pill = findings[1].toObject();
    EXPECT_EQ(version["severity"].toString(), "error");
    // A finding about the whole map has both keys with the value null; isNull would be false if
    // they were left out.
    EXPECT_TRUE(version["x"].isNull() && version["y"].isNull());
    EXPECT_EQ(version["code"].toString(), "version");
    EXPECT_EQ(pill["severity"].toString(), "warning");
    EXPECT_EQ(pill["x"].toInt(), 20);
    EXPECT_EQ(pill["y"].toInt(), 20);
    EXPECT_EQ(pill["code"].toString(), "pill-terrain");
    EXPECT_EQ(pill["text"].toString().toStdString(), "This pill stands on Forest, which does not carry it; the "
                                                     "editor drops it once an edit changes the terrain of its cell "
                                                     "or moves it.");
    EXPECT_EQ(findings[3].toObject()["severity"].toString(), "note");

    // The failed file keeps its place between the other two. Its object has "error" instead of
    // "findings", so a reader can tell a file that was not checked from one without findings.
    const QJsonObject failed = ParsedObject(lines[1]);
    EXPECT_EQ(failed["file"].toString().toStdString(), missing);
    EXPECT_EQ(failed["error"].toString().toStdString(), "Cannot open file " + missing);
    EXPECT_FALSE(failed.contains("findings"));

    EXPECT_TRUE(ParsedObject(lines[2])["findings"].toArray().isEmpty());
}

// A file name may hold any byte; the output must stay one valid JSON line.
TEST(JsonString, EscapesWhatJsonCannotHoldAsIs)
{
    const struct {
        std::string Text, Json;
    } cases[] = {
        {"plain.map", "\"plain.map\""},
        {"say \"hi\"\\now", "\"say \\\"hi\\\"\\\\now\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x97\xBA", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x97\xBA\""},
        {"bad \xFF \x80 end", "\"bad \\ufffd \\ufffd end\""},
        {"overlong \xC0\xAF", "\"overlong \\ufffd\\ufffd\""},
        {"cut \xE2\x82", "\"cut \\ufffd\\ufffd\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
        {"beyond \xF4\x90\x80\x80", "\"beyond \\ufffd\\ufffd\\ufffd\\ufffd\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        const std::string json = JsonString(c.Text);
        EXPECT_EQ(json, c.Json);
        QJsonParseError error;
        // QJsonDocument is given an array around the string, since a document has an array or an
        // object at its top level.
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]"), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError);
    }
}
