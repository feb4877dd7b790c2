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

// The names under the pictures need fonts, and fonts an application, which needs no
// display. It stays to the end of the process: Qt takes no second application once
// the first is gone, and a test runs many commands.
void ProvideFonts()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 3;
    static char name[] = "gridmoor-map", platformOption[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    new QGuiApplication(argc, argv);
}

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
    ProvideFonts();
    const QImage sheet = TContactSheet(int(entries.size()), columns, size).Draw(entries);
    if (!ReportingFailure(err, output, [&] { ReplaceFile(output, EncodePng(sheet)); }))
        return ExitFileFailed;
    return read.AnyFailed ? ExitFileFailed : 0;
}
