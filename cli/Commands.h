#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Map.h"
#include "MapError.h"

// Each command takes its own arguments (after the command word) and returns
// the exit status: 0 done, 1 a file could not be loaded or saved, 2 bad usage
// (and for check, 3 some file has an error or a warning).
using TCommandArgs = std::vector<std::string>;

constexpr int ExitFileFailed = 1;

int RunInfo(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunDump(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunResave(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunRender(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunThumbnail(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunCheck(const TCommandArgs& args, std::ostream& out, std::ostream& err);

// Runs work, a load or a save; when it fails, reports the failure's own message
// and returns false.
template <class TWork>
bool ReportingFailure(std::ostream& err, TWork work)
{
    try {
        work();
        return true;
    } catch (const EMapError& error) {
        err << "gridmoor-map: " << error.what() << '\n';
        return false;
    }
}

inline bool LoadMapFile(const std::string& fileName, TMap& map, std::ostream& err)
{
    return ReportingFailure(err, [&] { map.LoadFromFile(fileName); });
}

inline bool SaveMapFile(const std::string& fileName, TMap& map, std::ostream& err)
{
    return ReportingFailure(err, [&] { map.SaveToFile(fileName); });
}
