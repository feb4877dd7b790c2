#pragma once

#include <ostream>
#include <string>

#include "CommandLine.h"
#include "Map.h"
#include "MapError.h"

// Runs gridmoor-map with the words after the program's name and returns the
// exit status: 0 done, 1 a file could not be loaded or saved, 2 wrong usage.
int RunGridmoorMap(const TCommandArgs& args, std::ostream& out, std::ostream& err);

constexpr int ExitFileFailed = 1;

// Each command gets the file names and flags its row in the command table asks for.
int RunInfo(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunDump(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunResave(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunRender(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunThumbnail(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunCheck(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunSymmetry(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunBalance(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunList(const TParsedArgs& args, std::ostream& out, std::ostream& err);
int RunSheet(const TParsedArgs& args, std::ostream& out, std::ostream& err);

// "gridmoor-map: FILE: message", for a file that could not be loaded or saved.
inline void ReportFileFailure(std::ostream& err, const std::string& fileName, const char* message)
{
    err << "gridmoor-map: " << fileName << ": " << message << '\n';
}

// Runs work, a load or a save of fileName; when it fails, reports the failure's own
// message and returns false.
template <class TWork>
bool ReportingFailure(std::ostream& err, const std::string& fileName, TWork work)
{
    try {
        work();
        return true;
    } catch (const EMapError& error) {
        ReportFileFailure(err, fileName, error.what());
        return false;
    }
}

inline bool LoadMapFile(const std::string& fileName, TMap& map, std::ostream& err)
{
    return ReportingFailure(err, fileName, [&] { map.LoadFromFile(fileName); });
}

inline bool SaveMapFile(const std::string& fileName, TMap& map, std::ostream& err)
{
    return ReportingFailure(err, fileName, [&] { map.SaveToFile(fileName); });
}
