#include "Commands.h"
#include "OutputFormat.h"
#include "RenderFile.h"

namespace {

// The picture's file format for each extension that render writes.
constexpr TOutputFormat<TRenderFormat> RenderFormats[] = {{".png", TRenderFormat::Png}, {".bmp", TRenderFormat::Bmp}};

// Replaces the file as a map file is replaced, so a failed write leaves an
// existing file as it was.
bool WriteImage(const TMap& map, const TGridGeometry& geometry, const std::string& fileName, TRenderFormat format)
{
    try {
        ExportRender(map, LoadMapPictures(), geometry, fileName, format);
        return true;
    } catch (const EMapError&) {
        return false;
    }
}

} // namespace

int RunRender(const TParsedArgs& args, std::ostream&, std::ostream& err)
{
    const std::string& in = args.Files[0];
    const std::string& out = args.Files[1];
    const TRenderFormat format = OutputFormatFor("render", out, RenderFormats);

    TMap map;
    if (!LoadMapFile(in, map, err))
        return ExitFileFailed;
    if (!WriteImage(map, args.Has("--grid") ? GridLinesOn : GridLinesOff, out, format)) {
        err << "gridmoor-map: cannot write " << out << "\n";
        return ExitFileFailed;
    }
    return 0;
}
