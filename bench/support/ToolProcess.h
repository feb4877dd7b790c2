#pragma once

#include <string>
#include <vector>

// How one run of a program ended and the most memory it held.
struct TToolRun {
    int ExitStatus = -1; // -1 when it did not exit normally
    long PeakKiB = 0;    // ru_maxrss of the process, at least what the caller holds when it starts
};

// A file of that name in the temporary folder.
std::string BenchFile(const char* name);

// The mixed bench map with 16 objects of each kind, saved once per run.
const std::string& BenchMapFile();

// A published map when the collection of real maps is at hand, else BenchMapFile().
std::string RealOrBenchMapFile();

// Runs program with arguments (program first) and waits for it; its own
// output goes to /dev/null so that it does not mix with the figures.
TToolRun RunTool(std::vector<std::string> arguments);
