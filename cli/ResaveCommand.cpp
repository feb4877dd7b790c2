#include "Commands.h"
#include "Usage.h"

int RunResave(const TCommandArgs&, std::ostream&, std::ostream& err)
{
    err << "gridmoor-map: not built yet\n";
    return UsageError(err);
}
