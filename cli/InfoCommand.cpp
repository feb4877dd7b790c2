/*
 * Prints the version, object counts and land extent of one map.
 */
#include "Commands.h"
#include "MapSummary.h"

int RunInfo(const TParsedArgs& args, std::ostream& out, std::ostream& err)
{
    TMap map;
    if (!LoadMapFile(args.Files[0], map, err))
        return ExitFileFailed;

    const TLandSurvey land = SurveyLand(map);
    // The cast makes the version print as a number even if its type is a character type.
    out << "version " << int(map.Header.Version) << '\n'
        << "pills " << map.Pills.Count() << ", bases " << map.Bases.Count() << ", starts " << map.Starts.Count()
        << '\n'
        << "land cells " << land.Cells << '\n';
    // Without land cells there are no bounds to print.
    if (land.Cells == 0)
        out << "land box none\n";
    else
        out << "land box x " << land.Left << " to " << land.Right << ", y " << land.Top << " to " << land.Bottom
            << '\n';
    return 0;
}
