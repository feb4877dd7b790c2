#pragma once

#include <string>
#include <vector>

// How one run of a program ended and the most memory it held.
struct TToolRun {
    int ExitStatus = -1; // -1 when it did not exit normally
    long PeakKiB = 0;    // ru_maxrss of the process alone
};

// Runs program with arguments (program first) and waits for it; its own
// output goes to /dev/null so that it does not mix with the figures.
TToolRun RunTool(std::vector<std::string> arguments);
