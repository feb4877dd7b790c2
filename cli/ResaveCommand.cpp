/*
 * Loads one map and saves it under a second name; a failed load skips the save.
 */
#include "Commands.h"

int RunResave(const TParsedArgs& args, std::ostream&, std::ostream& err)
{
    TMap map;
    if (!LoadMapFile(args.Files[0], map, err) || !SaveMapFile(args.Files[1], map, err))
        return ExitFileFailed;
    return 0;
}
