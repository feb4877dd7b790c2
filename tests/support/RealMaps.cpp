/*
 * Lists the .map files lying directly in a folder fixed at build time.
 */
#include "RealMaps.h"

namespace fs = std::filesystem;

fs::path RealMapsFolder()
{
    return GRIDMOOR_REAL_MAPS;
}

std::vector<fs::path> RealMapFiles()
{
    std::vector<fs::path> maps;
    // Iterating an absent folder would throw. The files come in no particular order.
    if (fs::is_directory(RealMapsFolder()))
        for (const fs::directory_entry& entry : fs::directory_iterator(RealMapsFolder()))
            if (entry.path().extension() == ".map")
                maps.push_back(entry.path());
    return maps;
}
