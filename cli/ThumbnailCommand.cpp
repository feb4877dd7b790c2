#include "Commands.h"
#include "OutputFormat.h"
#include "Thumbnail.h"

namespace {

constexpr TOutputFormat<TImageFormat> JpegFormats[] = {{".jpg", TImageFormat::Jpeg}, {".jpeg", TImageFormat::Jpeg}};

} // namespace

// thumbnail IN OUT [--jpeg]: the picture of the thumbnail dialog, written as
// its Save As writes it, in the format that OUT's extension names. --jpeg asks
// for JPEG, so with it OUT must have a JPEG name.
int RunThumbnail(const TParsedArgs& args, std::ostream&, std::ostream& err)
{
    const std::string& output = args.Files[1];
    const TImageFormat format = args.Has("--jpeg") ? OutputFormatFor("thumbnail --jpeg", output, JpegFormats)
                                                   : OutputFormatFor("thumbnail", output, ThumbnailFormats);
    TMap map;
    if (!LoadMapFile(args.Files[0], map, err) ||
        !ReportingFailure(err, output, [&] { SaveThumbnail(BuildThumbnail(map), output, format); }))
        return ExitFileFailed;
    return 0;
}
