#include <QBuffer>
#include <QImageWriter>

#include "Commands.h"
#include "MapRender.h"
#include "OutputFormat.h"
#include "ReplaceFile.h"

namespace {

// The image writer's format for each extension that render writes.
constexpr TOutputFormat<const char*> RenderFormats[] = {{".png", "png"}, {".bmp", "bmp"}};

// Replaces the file as a map file is replaced, so a failed write leaves an
// existing file as it was.
bool WriteImage(const QImage& image, const std::string& fileName, const char* format)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, format).write(image))
        return false;
    try {
        ReplaceFile(fileName, std::vector<uint8_t>(encoded.begin(), encoded.end()));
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
    const char* format = OutputFormatFor("render", out, RenderFormats);

    TMap map;
    if (!LoadMapFile(in, map, err))
        return ExitFileFailed;
    const QImage image = RenderMap(map, LoadMapPictures(), args.Has("--grid") ? GridLinesOn : GridLinesOff);
    if (!WriteImage(image, out, format)) {
        err << "gridmoor-map: cannot write " << out << "\n";
        return ExitFileFailed;
    }
    return 0;
}
