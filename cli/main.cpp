#include <cstring>
#include <iostream>
#include <new>

#include "Commands.h"
#include "Usage.h"

namespace {

struct TCommand {
    const char* Name;
    int (*Run)(const TCommandArgs&, std::ostream&, std::ostream&);
};

constexpr TCommand Commands[] = {
    {"info", RunInfo},
    {"dump", RunDump},
    {"resave", RunResave},
    {"render", RunRender},
    {"thumbnail", RunThumbnail},
};

int RunCommand(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << UsageText;
        return 0;
    }
    if (argc >= 2) {
        for (const TCommand& command : Commands)
            if (std::strcmp(argv[1], command.Name) == 0)
                return command.Run(TCommandArgs(argv + 2, argv + argc), std::cout, std::cerr);
    }
    return UsageError(std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    int status = ExitFileFailed;
    try {
        status = RunCommand(argc, argv);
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
