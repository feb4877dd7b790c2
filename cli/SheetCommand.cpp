#include <optional>

#include <QGuiApplication>

#include "CollectionCommand.h"
#include "Commands.h"
#include "ContactSheet.h"
#include "OutputFormat.h"
#include "PngWriter.h"
#include "ReplaceFile.h"

namespace {

enum class TSheetFormat { Png };
constexpr TOutputFormat<TSheetFormat> SheetFormats[] = {{".png", TSheetFormat::Png}};

constexpr int DefaultColumns = 8;
constexpr int DefaultSize = 128;

// The names under the pictures need fonts, and fonts an application; it needs no display.
class TFontsWithoutDisplay {
public:
    TFontsWithoutDisplay()
    {
        if (!QCoreApplication::instance())
            FApplication.emplace(FArgc, FArgv);
    }

private:
    int FArgc = 3;
    char FName[13] = "gridmoor-map";
    char FPlatformOption[10] = "-platform";
    char FPlatform[10] = "offscreen";
    char* FArgv[4] = {FName, FPlatformOption, FPlatform, nullptr};
    std::optional<QGuiApplication> FApplication;
};

} // namespace

// sheet DIR_OR_FILE... -o SHEET.png [--columns N] [--size PIXELS]: the maps'
// thumbnails in a grid with their names, in list's order.
int RunSheet(const TParsedArgs& args, std::ostream&, std::ostream& err)
{
    const std::string output = args.Value("-o");
    OutputFormatFor("sheet", output, SheetFormats);
    const int columns = WholeNumberOption(args, "--columns", DefaultColumns, 1, 256);
    const int size = WholeNumberOption(args, "--size", DefaultSize, 16, 1024);

    const TCollectionRead read = ReadCollection(args, err);
    QList<TSheetEntry> entries;
    for (const TMapCard& card : read.Cards)
        if (card.State == TMapCard::TState::Read)
            entries << TSheetEntry{card.Thumbnail(), card.Name()};
    if (entries.isEmpty()) {
        err << "gridmoor-map: no map to put on " << output << '\n';
        return ExitFileFailed;
    }
    const TFontsWithoutDisplay fonts;
    const QImage sheet = TContactSheet(int(entries.size()), columns, size).Draw(entries);
    if (!ReportingFailure(err, [&] { ReplaceFile(output, EncodePng(sheet)); }))
        return ExitFileFailed;
    return read.AnyFailed ? ExitFileFailed : 0;
}
