#include <iostream>
#include <new>

#include "Commands.h"

int main(int argc, char** argv)
{
    int status = ExitFileFailed;
    try {
        status = RunGridmoorMap(TCommandArgs(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // A command short of memory fails; it never aborts the program.
        std::cerr << "gridmoor-map: Out of memory\n";
    }
    // Output that never arrived (a full disk, say) is a failure, not success.
    if (!std::cout.flush()) {
        std::cerr << "gridmoor-map: Stream write error\n";
        return status == 0 ? ExitFileFailed : status;
    }
    return status;
}
