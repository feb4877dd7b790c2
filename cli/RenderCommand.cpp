#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "Commands.h"
#include "MapRender.h"
#include "ReplaceFile.h"
#include "Usage.h"

namespace {

// The image format that the file's extension names, or nullptr.
const char* ImageFormatFor(const std::string& fileName)
{
    const QString suffix = QFileInfo(QString::fromStdString(fileName)).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "png";
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    return nullptr;
}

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
    const char* format = ImageFormatFor(out);
    if (!format)
        return UsageError(err);

    TMap map;
    if (!LoadMapFile(in, map, err))
        return ExitFileFailed;
    const QImage image = RenderMap(map, LoadMapPictures(), gridLines ? GridLinesOn : GridLinesOff);
    if (!WriteImage(image, out, format)) {
        err << "gridmoor-map: cannot write " << out << "\n";
        return ExitFileFailed;
    }
    return 0;
}
