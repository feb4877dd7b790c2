#include <algorithm>
#include <cctype>

#include "Commands.h"
#include "Thumbnail.h"
#include "Usage.h"

namespace {

bool EndsWithNoCase(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() &&
           std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

// thumbnail IN OUT [--jpeg]: the picture of the thumbnail dialog, written as
// its Save As writes it. OUT ending in .jpg or .jpeg also asks for JPEG.
int RunThumbnail(const TCommandArgs& args, std::ostream&, std::ostream& err)
{
    std::vector<std::string> files;
    bool jpeg = false;
    for (const std::string& arg : args) {
        if (arg == "--jpeg")
            jpeg = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return UsageError(err);
        else
            files.push_back(arg);
    }
    if (files.size() != 2)
        return UsageError(err);
    const std::string& output = files[1];
    if (EndsWithNoCase(output, ".jpg") || EndsWithNoCase(output, ".jpeg"))
        jpeg = true;

    TMap map;
    const TImageFormat format = jpeg ? TImageFormat::Jpeg : TImageFormat::Bmp;
    if (!LoadMapFile(files[0], map, err) ||
        !ReportingFailure(err, [&] { SaveThumbnail(BuildThumbnail(map), output, format); }))
        return ExitFileFailed;
    return 0;
}
