/*
 * Tests the command line parser by itself, with a small table of made-up commands that share one
 * handler. The handler does nothing but record what it received, and RunWith clears that record
 * before each run, so a test can tell both what a command was given and whether it ran at all.
 * Wrong usage has to be caught before any command starts.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

// What the last command run received, and how many commands ran.
TParsedArgs Received;
int Runs = 0;

// Writes to neither stream, so whatever a test finds in Out or Err comes from the parser.
int Record(const TParsedArgs& args, std::ostream&, std::ostream&)
{
    Received = args;
    ++Runs;
    return 0;
}

// Covers the shapes the parser must tell apart: two files with options, one or more files, and a
// single file with no options. A command without a TFileCount takes exactly as many files as it
// has names.
const std::vector<TCommand> Commands = {
    {"copy", {"IN", "OUT"}, {"--grid", "--jpeg"}, Record},
    {"check", {"FILE"}, {"--json"}, Record, TFileCount::OneOrMore},
    {"show", {"FILE"}, {}, Record},
};

// The whole text the parser has to build from Commands, compared to the letter. A change to the
// table needs the same change here.
const char* const Usage = "usage: gridmoor-map copy IN OUT [--grid] [--jpeg]\n"
                          "       gridmoor-map check FILE... [--json]\n"
                          "       gridmoor-map show FILE\n"
                          "       gridmoor-map --help\n"
                          "       gridmoor-map --version\n";

struct TRun {
    int Status;
    std::string Out, Err;
};

// Resets the record first; without that, a run that starts no command would still show the files
// and count of the run before.
TRun RunWith(const TCommandArgs& args)
{
    Received = {};
    Runs = 0;
    std::ostringstream out, err;
    const int status = RunCommandLine(Commands, args, out, err);
    return {status, out.str(), err.str()};
}

// Turns the words into one line for the trace of a failing case.
std::string Joined(const TCommandArgs& words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + ' ';
    return text;
}

} // namespace

TEST(CommandLineParser, SortsOptionsFromFileNamesWhereverTheyStand)
{
    // Only the first "--" ends the options. In copy --jpeg a -- -- the second one is therefore a
    // file name, and after it even --grid would be. A single "-" is also a file name. Flags are a
    // set, so an option given twice appears once.
    const struct {
        TCommandArgs Args;
        std::vector<std::string> Files;
        std::set<std::string> Flags;
    } cases[] = {
        {{"copy", "a", "b"}, {"a", "b"}, {}},
        {{"copy", "--grid", "a", "b"}, {"a", "b"}, {"--grid"}},
        {{"copy", "a", "--jpeg", "b", "--grid"}, {"a", "b"}, {"--grid", "--jpeg"}},
        {{"copy", "a", "b", "--grid", "--grid"}, {"a", "b"}, {"--grid"}},
        {{"copy", "--", "-x.map", "--grid"}, {"-x.map", "--grid"}, {}},
        {{"copy", "--jpeg", "a", "--", "--"}, {"a", "--"}, {"--jpeg"}},
        {{"copy", "-", "b"}, {"-", "b"}, {}},
        {{"check", "a", "--json", "b", "c"}, {"a", "b", "c"}, {"--json"}},
        {{"show", "--", "-h"}, {"-h"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.Args));
        const TRun run = RunWith(c.Args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Runs, 1);
        EXPECT_EQ(Received.Files, c.Files);
        EXPECT_EQ(Received.Flags, c.Flags);
    }
}

TEST(CommandLineParser, WrongUsageSaysWhatIsWrongAndRunsNothing)
{
    // An option must be one of the command's own and match in full, so --json is unknown to show
    // and --grid=1 to copy. Before the command no such option is accepted. In copy a -- b --grid
    // the last word counts as a file, which makes three.
    const struct {
        TCommandArgs Args;
        std::string Message;
    } cases[] = {
        {{"copy", "a", "b", "--frob"}, "gridmoor-map: unknown option --frob\n"},
        {{"copy", "a", "b", "--grid=1"}, "gridmoor-map: unknown option --grid=1\n"},
        {{"show", "-x.map"}, "gridmoor-map: unknown option -x.map\n"},
        {{"show", "a", "--json"}, "gridmoor-map: unknown option --json\n"},
        {{"--grid", "copy", "a", "b"}, "gridmoor-map: unknown option --grid\n"},
        {{"frob", "a"}, "gridmoor-map: unknown command frob\n"},
        {{}, "gridmoor-map: no command given\n"},
        {{"copy", "a"}, "gridmoor-map: copy takes 2 file names, 1 given\n"},
        {{"copy", "a", "b", "c"}, "gridmoor-map: copy takes 2 file names, 3 given\n"},
        {{"copy", "a", "--", "b", "--grid"}, "gridmoor-map: copy takes 2 file names, 3 given\n"},
        {{"show"}, "gridmoor-map: show takes 1 file name, 0 given\n"},
        {{"check", "--json"}, "gridmoor-map: check takes 1 or more file names, 0 given\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.Args));
        const TRun run = RunWith(c.Args);
        EXPECT_EQ(run.Status, ExitWrongUsage);
        // The reason comes first and the full usage follows directly, on the error output only.
        EXPECT_EQ(run.Err, c.Message + Usage);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(Runs, 0);
    }
}

TEST(CommandLineParser, HelpPrintsTheUsageMadeFromTheTable)
{
    // Help was asked for, so the same usage goes to the normal output with status 0.
    for (const char* help : {"--help", "-h"}) {
        const TRun run = RunWith({help});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out, Usage);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(Runs, 0);
    }
}
