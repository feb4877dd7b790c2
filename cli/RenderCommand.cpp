#include "Commands.h"
#include "CompactRender.h"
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
    const QImage image = RenderMapCompact(map, LoadMapPictures(), args.Has("--grid") ? GridLinesOn : GridLinesOff);
    // Replaced as a map file is replaced, so a failed write leaves an existing file as it was.
    if (!ReportingFailure(err, out, [&] { SaveRender(image, out, format); }))
        return ExitFileFailed;
    return 0;
}
