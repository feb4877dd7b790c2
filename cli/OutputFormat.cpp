#include "OutputFormat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "CommandLine.h"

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

void RefuseOutputName(const std::string& writer, const std::string& fileName, const std::vector<std::string>& extensions)
{
    std::string list;
    for (std::size_t i = 0; i < extensions.size(); ++i)
        list += (i == 0 ? "" : i + 1 == extensions.size() ? " or " : ", ") + extensions[i];
    throw EUsageError(writer + " cannot write " + fileName + ": it writes " + list + " files");
}
