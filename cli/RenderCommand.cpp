#include <QFileInfo>

#include <optional>

#include "Commands.h"
#include "CompactRender.h"
#include "RenderFile.h"
#include "Usage.h"

namespace {

// The image format that the file's extension names, if any.
std::optional<TRenderFormat> ImageFormatFor(const std::string& fileName)
{
    const QString suffix = QFileInfo(QString::fromStdString(fileName)).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TRenderFormat::Png;
    if (suffix == QLatin1String("bmp"))
        return TRenderFormat::Bmp;
    return std::nullopt;
}

// Replaces the file as a map file is replaced, so a failed write leaves an
// existing file as it was.
bool WriteImage(const QImage& image, const std::string& fileName, TRenderFormat format)
{
    try {
        SaveRender(image, fileName, format);
        return true;
    } catch (const EMapError&) {
        return false;
    }
}

} // namespace

int RunRender(const TCommandArgs& args, std::ostream&, std::ostream& err)
{
    std::vector<std::string> files;
    bool gridLines = false;
    for (const std::string& arg : args) {
        if (arg == "--grid")
            gridLines = true;
        else if (arg.rfind("--", 0) == 0)
            return UsageError(err);
        else
            files.push_back(arg);
    }
    if (files.size() != 2)
        return UsageError(err);
    const std::string& in = files[0];
    const std::string& out = files[1];
    const std::optional<TRenderFormat> format = ImageFormatFor(out);
    if (!format)
        return UsageError(err);

    TMap map;
    if (!LoadMapFile(in, map, err))
        return ExitFileFailed;
    const QImage image = RenderMapCompact(map, LoadMapPictures(), gridLines ? GridLinesOn : GridLinesOff);
    if (!WriteImage(image, out, *format)) {
        err << "gridmoor-map: cannot write " << out << "\n";
        return ExitFileFailed;
    }
    return 0;
}
