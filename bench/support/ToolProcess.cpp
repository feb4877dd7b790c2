#include "ToolProcess.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BenchMaps.h"

extern char** environ;

std::string BenchFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("gridmoor-bench-") + name)).string();
}

const std::string& BenchMapFile()
{
    static const std::string path = [] {
        const std::string name = BenchFile("map.map");
        MixedBenchMap(16).SaveToFile(name);
        return name;
    }();
    return path;
}

std::string RealOrBenchMapFile()
{
    const std::filesystem::path published = std::filesystem::path(GRIDMOOR_REAL_MAPS) / "Everard Island.map";
    if (std::filesystem::exists(published))
        return published.string();
    std::printf("%s is absent: the mixed bench map stands in\n", published.c_str());
    return BenchMapFile();
}

TToolRun RunTool(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The child starts from this process's memory, and Linux carries its peak
    // over the exec into the child's. Freed memory goes back to the system
    // and the peak is reset to what is still held, so the child's figure is
    // its own unless it stays below that.
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    TToolRun run;
    if (spawned != 0)
        return run;
    int status = 0;
    struct rusage usage {};
    // wait4 reports the child's own peak; RUSAGE_CHILDREN would give the
    // largest of every child so far.
    if (::wait4(child, &status, 0, &usage) != child)
        return run;
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.PeakKiB = usage.ru_maxrss;
    return run;
}
