#include "Commands.h"
#include "OutputFormat.h"
#include "RenderFile.h"

namespace {

// The picture's file format for each extension that render writes.
constexpr TOutputFormat<TRenderFormat> RenderFormats[] = {{".png", TRenderFormat::Png}, {".bmp", TRenderFormat::Bmp}};

} // namespace

int RunRender(const TParsedArgs& args, std::ostream&, std::ostream& err)
{
    const std::string& in = args.Files[0];
    const std::string& out = args.Files[1];
    const TRenderFormat format = OutputFormatFor("render", out, RenderFormats);

    TMap map;
    if (!LoadMapFile(in, map, err))
        return ExitFileFailed;
    // Replaced as a map file is replaced, so a failed write leaves an existing file as it was.
    if (!ReportingFailure(err, out, [&] {
            ExportRender(map, LoadMapPictures(), args.Has("--grid") ? GridLinesOn : GridLinesOff, out, format);
        }))
        return ExitFileFailed;
    return 0;
}
