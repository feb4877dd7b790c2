/*
 * Prints a line or a JSON object for each map that could be read, in the order ReadCollection
 * gives. That call has already named the failed files on err, so RunList passes over them in plain
 * text and adds an error object in their place with --json.
 */
#include <cmath>
#include <cstdio>

#include <QFile>

#include "CheckCommand.h"
#include "CollectionCommand.h"
#include "Commands.h"

namespace {

// Turns the path back into the file system's own bytes, which JsonString then checks for valid
// UTF-8.
std::string FileName(const TMapCard& card)
{
    return QFile::encodeName(card.Path).toStdString();
}

// To one decimal, rounded down, so 95.0 shows only for a map that counts as symmetric.
std::string OneDecimalDown(double percent)
{
    char text[16];
    // "%.1f" alone would round 94.96 up to 95.0; here floor(949.6) / 10 gives 94.9.
    std::snprintf(text, sizeof text, "%.1f", std::floor(percent * 10) / 10);
    return text;
}

void PrintCardLine(std::ostream& out, const TMapCard& card)
{
    const TMapSummary& facts = card.Summary;
    out << FileName(card) << ": pills " << facts.Pills << ", bases " << facts.Bases << ", starts " << facts.Starts
        << ", land cells " << facts.LandCells << ", errors " << facts.Errors << ", warnings " << facts.Warnings
        << ", notes " << facts.Notes << ", symmetry " << SymmetryModeCode(facts.Symmetry) << ' '
        << OneDecimalDown(facts.SymmetryPercent) << "%\n";
}

void PrintCardJson(std::ostream& out, const TMapCard& card)
{
    const TMapSummary& facts = card.Summary;
    out << "{\"file\":" << JsonString(FileName(card)) << ",\"pills\":" << facts.Pills << ",\"bases\":" << facts.Bases
        << ",\"starts\":" << facts.Starts << ",\"land\":" << facts.LandCells << ",\"errors\":" << facts.Errors
        << ",\"warnings\":" << facts.Warnings << ",\"notes\":" << facts.Notes
        << ",\"symmetry\":" << JsonString(SymmetryModeCode(facts.Symmetry))
        << ",\"symmetryPercent\":" << OneDecimalDown(facts.SymmetryPercent) << "}\n";
}

} // namespace

// list DIR_OR_FILE... [--json] [--sort KEY]: one line, or one JSON object, per map.
int RunList(const TParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const bool json = args.Has("--json");
    const TCollectionRead read = ReadCollection(args, err);
    for (const TMapCard& card : read.Cards) {
        if (card.State == TMapCard::TState::Read)
            json ? PrintCardJson(out, card) : PrintCardLine(out, card);
        else if (json)
            PrintLoadFailureJson(out, FileName(card), card.Failure.toStdString());
    }
    // Only failed reads change the status; errors and warnings counted in a map leave it at 0.
    return read.AnyFailed ? ExitFileFailed : 0;
}
