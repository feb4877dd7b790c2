#pragma once

#include <sstream>
#include <string>
#include <vector>

// A command's output split at its line ends, the ends dropped.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
