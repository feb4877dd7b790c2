#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "Commands.h"
#include "Map.h"
#include "MapError.h"
#include "MapRender.h"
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

// Goes to a new file that then replaces the target, so a failed write leaves
// an existing file as it was.
bool WriteImage(const QImage& image, const std::string& fileName, const char* format)
{
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    return writer.write(image) && file.commit();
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
    try {
        map.LoadFromFile(in);
    } catch (const EMapError& error) {
        err << "gridmoor-map: " << error.what() << "\n";
        return 1;
    }
    const QImage image = RenderMap(map, LoadMapPictures(), gridLines ? GridLinesOn : GridLinesOff);
    if (!WriteImage(image, out, format)) {
        err << "gridmoor-map: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
