/*
 * Matches a command line against a table of commands, runs the command found and writes the usage
 * from the same table. RunCommandLine finds the row, Parse sorts the remaining words by it into
 * TParsedArgs, and the row's Run gets the result. Wrong usage travels as EUsageError, from the
 * parser or from the running command, to one catch that prints the message and the usage on err.
 */
#include "CommandLine.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// The pointer leads into the caller's vector, so it holds only while that vector is alive and
// unchanged; null means no such command.
const TCommand* FindCommand(const std::vector<TCommand>& commands, const std::string& name)
{
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const TCommand& command) { return command.Name == name; });
    return found == commands.end() ? nullptr : &*found;
}

// The singular is used only for exactly one name: "info takes 1 file name, 2 given", but "check
// takes 1 or more file names, 0 given".
std::string FileCountError(const TCommand& command, std::size_t given)
{
    const std::size_t places = command.Files.size();
    const std::string count = std::to_string(places) + (command.Count == TFileCount::OneOrMore ? " or more" : "");
    const std::string names = places == 1 && command.Count == TFileCount::Exactly ? " file name, " : " file names, ";
    return command.Name + " takes " + count + names + std::to_string(given) + " given";
}

const TValueOption* FindOption(const TCommand& command, const std::string& name)
{
    const auto found = std::find_if(command.Options.begin(), command.Options.end(),
                                    [&](const TValueOption& option) { return option.Name == name; });
    return found == command.Options.end() ? nullptr : &*found;
}

TParsedArgs Parse(const TCommand& command, TCommandArgs::const_iterator word, TCommandArgs::const_iterator end)
{
    TParsedArgs parsed;
    bool optionsEnded = false;
    for (; word != end; ++word) {
        // This test comes first so that after "--" even a word such as "--json" is a file name.
        if (optionsEnded || !IsOption(*word)) {
            parsed.Files.push_back(*word);
        } else if (*word == "--") {
            optionsEnded = true;
        } else if (std::find(command.Flags.begin(), command.Flags.end(), *word) != command.Flags.end()) {
            parsed.Flags.insert(*word);
        } else if (const TValueOption* option = FindOption(command, *word)) {
            if (std::next(word) == end)
                throw EUsageError("option " + option->Name + " needs " + option->Value);
            // The next word is the value whatever it looks like, so "--sort --json" asks for the
            // key "--json". The increment keeps the loop from reading it again, and a repeated
            // option keeps its last value.
            parsed.Values[option->Name] = *++word;
        } else {
            throw EUsageError("unknown option " + *word);
        }
    }
    // Required options and the file count can be judged only after the last word, since options
    // may follow the file names.
    for (const TValueOption& option : command.Options)
        if (option.Required && parsed.Values.count(option.Name) == 0)
            throw EUsageError(command.Name + " needs " + option.Name + ' ' + option.Value);
    const std::size_t places = command.Files.size();
    if (command.Count == TFileCount::Exactly ? parsed.Files.size() != places : parsed.Files.size() < places)
        throw EUsageError(FileCountError(command, parsed.Files.size()));
    return parsed;
}

std::string OptionUsage(const TValueOption& option)
{
    const std::string text = option.Name + ' ' + option.Value;
    return option.Required ? text : '[' + text + ']';
}

// Required options come before flags, optional ones after them: "gridmoor-map sheet DIR_OR_FILE...
// -o SHEET.png [--columns N] [--size PIXELS]".
std::string Synopsis(const TCommand& command)
{
    std::string text = "gridmoor-map " + command.Name;
    for (const std::string& file : command.Files)
        text += ' ' + file;
    if (command.Count == TFileCount::OneOrMore)
        text += "...";
    for (const TValueOption& option : command.Options)
        if (option.Required)
            text += ' ' + OptionUsage(option);
    for (const std::string& flag : command.Flags)
        text += " [" + flag + ']';
    for (const TValueOption& option : command.Options)
        if (!option.Required)
            text += ' ' + OptionUsage(option);
    return text;
}

} // namespace

std::string UsageText(const std::vector<TCommand>& commands)
{
    std::string text;
    // Both leads are seven characters long, so the commands line up under the first.
    const char* lead = "usage: ";
    for (const TCommand& command : commands) {
        text += lead + Synopsis(command) + '\n';
        lead = "       ";
    }
    return text + lead + "gridmoor-map --help\n" + lead + "gridmoor-map --version\n";
}

int RunCommandLine(const std::vector<TCommand>& commands, const TCommandArgs& args, std::ostream& out,
                   std::ostream& err)
{
    try {
        if (args.empty())
            throw EUsageError("no command given");
        // Help and version count only as the first word; after a command, Parse looks them up
        // among that command's own options.
        if (args[0] == "--help" || args[0] == "-h") {
            out << UsageText(commands);
            return 0;
        }
        if (args[0] == "--version") {
            out << "gridmoor-map " << GRIDMOOR_VERSION << '\n';
            return 0;
        }
        const TCommand* command = FindCommand(commands, args[0]);
        if (!command)
            throw EUsageError((IsOption(args[0]) ? "unknown option " : "unknown command ") + args[0]);
        // Run stays inside the try because commands throw EUsageError too, for instance for a bad
        // option value. Other exceptions pass through to the caller.
        return command->Run(Parse(*command, args.begin() + 1, args.end()), out, err);
    } catch (const EUsageError& error) {
        err << "gridmoor-map: " << error.what() << '\n';
        err << UsageText(commands);
        return ExitWrongUsage;
    }
}
