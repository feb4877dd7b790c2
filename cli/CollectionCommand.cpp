/*
 * Turns the file names and options of a command into a sorted collection of map cards.
 * ReadCollection settles the sort key first, so a wrong --sort throws before any file is read;
 * then it expands folders, reads the cards, sorts them and reports the failed ones in that sorted
 * order.
 */
#include "CollectionCommand.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "CardReading.h"
#include "Commands.h"
#include "MapFolder.h"

namespace {

TCardSortKey SortKey(const TParsedArgs& args)
{
    const std::string word = args.Value("--sort", "name");
    if (const std::optional<TCardSortKey> key = CardSortKeyNamed(word))
        return *key;
    std::string words;
    for (const TCardSortKeyName& key : CardSortKeys())
        words += std::string(words.empty() ? "" : ", ") + key.Word;
    throw EUsageError("unknown sort key " + word + ": it is one of " + words);
}

// A folder's files take the folder's place in the list, and a name given twice stays twice.
QStringList FilesNamed(const std::vector<std::string>& names)
{
    QStringList files;
    for (const std::string& name : names) {
        const QString path = QFile::decodeName(name.c_str());
        if (QFileInfo(path).isDir())
            files << ListMapFiles(path, false);
        else
            files << path;
    }
    return files;
}

} // namespace

TCollectionRead ReadCollection(const TParsedArgs& args, std::ostream& err)
{
    const TCardSortKey key = SortKey(args);
    TCollectionRead read;
    read.Cards = ReadMapCards(FilesNamed(args.Files));
    // Cards that compare equal keep the order in which ReadMapCards returned them.
    std::stable_sort(read.Cards.begin(), read.Cards.end(),
                     [key](const TMapCard& left, const TMapCard& right) { return CardBefore(left, right, key); });
    // The const view keeps the loop from detaching the list, which would copy shared cards.
    for (const TMapCard& card : std::as_const(read.Cards))
        if (card.State == TMapCard::TState::Failed) {
            ReportFileFailure(err, QFile::encodeName(card.Path).toStdString(), card.Failure.toLocal8Bit().constData());
            read.AnyFailed = true;
        }
    return read;
}

int WholeNumberOption(const TParsedArgs& args, const std::string& option, int fallback, int least, int most)
{
    const std::string text = args.Value(option);
    if (text.empty())
        return fallback;
    // At most six digits keep std::stoi within int. Malformed text becomes -1, which is refused
    // only because it is below least, so least must not be negative: "12a" with least 1 throws.
    const bool digits = text.size() <= 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int value = digits ? std::stoi(text) : -1;
    if (value < least || value > most)
        throw EUsageError(option + " takes a whole number from " + std::to_string(least) + " to " +
                          std::to_string(most) + ", not " + text);
    return value;
}
