#include <QFile>

#include "CheckCommand.h"
#include "CollectionCommand.h"
#include "Commands.h"

namespace {

std::string FileName(const TMapCard& card)
{
    return QFile::encodeName(card.Path).toStdString();
}

void PrintCardLine(std::ostream& out, const TMapCard& card)
{
    const TMapSummary& facts = card.Summary;
    out << FileName(card) << ": pills " << facts.Pills << ", bases " << facts.Bases << ", starts " << facts.Starts
        << ", land cells " << facts.LandCells << ", errors " << facts.Errors << ", warnings " << facts.Warnings
        << ", notes " << facts.Notes << '\n';
}

void PrintCardJson(std::ostream& out, const TMapCard& card)
{
    const TMapSummary& facts = card.Summary;
    out << "{\"file\":" << JsonString(FileName(card)) << ",\"pills\":" << facts.Pills << ",\"bases\":" << facts.Bases
        << ",\"starts\":" << facts.Starts << ",\"land\":" << facts.LandCells << ",\"errors\":" << facts.Errors
        << ",\"warnings\":" << facts.Warnings << ",\"notes\":" << facts.Notes << "}\n";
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
    return read.AnyFailed ? ExitFileFailed : 0;
}
