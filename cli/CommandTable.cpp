/*
 * Binds each command word to its function and to the words it accepts, and hands the table to
 * RunCommandLine for parsing and usage. Parse refuses fewer file names than a row lists, so
 * functions index args.Files without checking; a row and its function must therefore change
 * together.
 */
#include "Commands.h"

namespace {

// The usage is made from these rows, in this order.
const std::vector<TCommand> Commands = {
    {"info", {"FILE"}, {}, RunInfo},
    {"dump", {"FILE"}, {}, RunDump},
    {"resave", {"IN", "OUT"}, {}, RunResave},
    {"render", {"IN", "OUT"}, {"--grid"}, RunRender},
    {"thumbnail", {"IN", "OUT"}, {"--jpeg"}, RunThumbnail},
    {"check", {"FILE"}, {"--json"}, RunCheck, TFileCount::OneOrMore},
    {"symmetry", {"FILE"}, {"--json", "--cells"}, RunSymmetry, TFileCount::OneOrMore},
    {"balance", {"FILE"}, {"--json"}, RunBalance, TFileCount::OneOrMore},
    {"list", {"DIR_OR_FILE"}, {"--json"}, RunList, TFileCount::OneOrMore, {{"--sort", "KEY"}}},
    {"sheet", {"DIR_OR_FILE"}, {}, RunSheet, TFileCount::OneOrMore,
     {{"-o", "SHEET.png", true}, {"--columns", "N"}, {"--size", "PIXELS"}}},
};

} // namespace

int RunGridmoorMap(const TCommandArgs& args, std::ostream& out, std::ostream& err)
{
    return RunCommandLine(Commands, args, out, err);
}
