#include <iostream>

#include "Commands.h"

int main(int argc, char** argv)
{
    const int status = RunGridmoorMap(TCommandArgs(argv + 1, argv + argc), std::cout, std::cerr);
    // Output that never arrived (a full disk, say) is a failure, not success.
    if (!std::cout.flush()) {
        std::cerr << "gridmoor-map: Stream write error\n";
        return status == 0 ? ExitFileFailed : status;
    }
    return status;
}
