#include "FileExtension.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::string LowerCaseExtension(const std::string& fileName)
{
    // From the last dot of the name, so that ".png" alone is a PNG name too.
    const std::string name = std::filesystem::path(fileName).filename().string();
    const std::size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

std::string ListInWords(const std::vector<std::string>& items, const std::string& lastJoin)
{
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? "" : i + 1 == items.size() ? " " + lastJoin + " " : ", ") + items[i];
    return list;
}
