#pragma once

#include <ostream>
#include <string>
#include <vector>

// Each command takes its own arguments (after the command word) and returns
// the exit status: 0 done, 1 a file could not be loaded or saved, 2 bad usage.
using TCommandArgs = std::vector<std::string>;

int RunInfo(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunDump(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunResave(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunRender(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunThumbnail(const TCommandArgs& args, std::ostream& out, std::ostream& err);
