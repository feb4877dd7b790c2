/*
 * Turns the argument list into a TCommandLine and neither prints nor exits; acting on the result
 * is left to the caller. A parse error is answered first, then help, then version, and the file is
 * looked at only when none of these has returned. An unset ExitStatus therefore means that the
 * editor goes on to start.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "ApplicationTitle.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitUsage = 2;

TCommandLine WrongUsage(const QString& error, const QCommandLineParser& parser)
{
    TCommandLine result;
    result.ExitStatus = ExitUsage;
    result.Errors = error + "\n\n" + parser.helpText();
    return result;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A map editor for the tank game Bolo.");
    // Not addHelpOption(): its --help-all offers Qt's own options, which are
    // not taken, as the arguments are read before the GUI application exists.
    const QCommandLineOption help(QStringList{"h", "help"}, "Displays this help.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("FILE", "The map file to open.", "[FILE]");

    // parse() only reports a failure, where process() would print the message and end the program
    // itself.
    if (!parser.parse(arguments))
        return WrongUsage(parser.errorText(), parser);
    TCommandLine result;
    if (parser.isSet(help)) {
        result.ExitStatus = ExitDone;
        result.Output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.ExitStatus = ExitDone;
        result.Output = QString("%1 %2\n").arg(ApplicationTitle, GRIDMOOR_VERSION);
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return WrongUsage("Only one file can be opened.", parser);
    // Made absolute, then tidied as text: with /home/maps as the working folder, ../a.map becomes
    // /home/a.map. The file need not exist here.
    if (!files.isEmpty())
        result.FileName = QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath());
    return result;
}
