#pragma once

#include <filesystem>
#include <vector>

// The folder of real maps the tests were configured with; it may be absent.
std::filesystem::path RealMapsFolder();
// Its .map files; none when the folder is absent.
std::vector<std::filesystem::path> RealMapFiles();
