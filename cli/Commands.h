#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Map.h"
#include "MapError.h"

// Each command takes its own arguments (after the command word) and returns
// the exit status: 0 done, 1 a file could not be loaded or saved, 2 bad usage.
using TCommandArgs = std::vector<std::string>;

constexpr int ExitFileFailed = 1;

int RunInfo(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunDump(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunResave(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunRender(const TCommandArgs& args, std::ostream& out, std::ostream& err);
int RunThumbnail(const TCommandArgs& args, std::ostream& out, std::ostream& err);

inline void ReportMapError(const EMapError& error, std::ostream& err)
{
    err << "gridmoor-map: " << error.what() << '\n';
}

// Both report the load's or save's own message on failure and return false.
inline bool LoadMapFile(const std::string& fileName, TMap& map, std::ostream& err)
{
    try {
        map.LoadFromFile(fileName);
        return true;
    } catch (const EMapError& error) {
        ReportMapError(error, err);
        return false;
    }
}

inline bool SaveMapFile(const std::string& fileName, TMap& map, std::ostream& err)
{
    try {
        map.SaveToFile(fileName);
        return true;
    } catch (const EMapError& error) {
        ReportMapError(error, err);
        return false;
    }
}
