#pragma once

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The words after the program's name.
using TCommandArgs = std::vector<std::string>;

constexpr int ExitWrongUsage = 2;

// A command's words sorted out: the file names in their order, the flags given and
// the values of the options given.
struct TParsedArgs {
    std::vector<std::string> Files;
    std::set<std::string> Flags;
    std::map<std::string, std::string> Values;

    bool Has(const std::string& flag) const { return Flags.count(flag) != 0; }
    // The option's value, or fallback when it was not given.
    std::string Value(const std::string& option, const std::string& fallback = "") const
    {
        const auto found = Values.find(option);
        return found == Values.end() ? fallback : found->second;
    }
};

enum class TFileCount { Exactly, OneOrMore };

// An option followed by its value ("--sort KEY"); the usage names the value.
struct TValueOption {
    std::string Name;
    std::string Value;
    bool Required = false;
};

// One command as the parser and the usage know it: its word, its file names as
// the usage shows them (with OneOrMore the last one may be repeated), the flags
// it takes, its work, which returns the exit status, and the options with a value.
struct TCommand {
    std::string Name;
    std::vector<std::string> Files;
    std::vector<std::string> Flags;
    int (*Run)(const TParsedArgs& args, std::ostream& out, std::ostream& err);
    TFileCount Count = TFileCount::Exactly;
    std::vector<TValueOption> Options = {};
};

// Wrong usage, found by the parser or by a command before it reads anything.
// The message names what is wrong; the usage follows it.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string UsageText(const std::vector<TCommand>& commands);

// Runs the command that the first word names with the words after it. Options
// (words starting with '-', but not "-" alone) may stand anywhere among the
// file names until "--", after which every word is a file name.
int RunCommandLine(const std::vector<TCommand>& commands, const TCommandArgs& args, std::ostream& out,
                   std::ostream& err);
