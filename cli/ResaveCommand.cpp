#include "Commands.h"
#include "Usage.h"

int RunResave(const TCommandArgs& args, std::ostream&, std::ostream& err)
{
    if (args.size() != 2)
        return UsageError(err);
    TMap map;
    if (!LoadMapFile(args[0], map, err) || !SaveMapFile(args[1], map, err))
        return ExitFileFailed;
    return 0;
}
