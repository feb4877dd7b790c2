/*
 * Compares cards by a chosen key and lists the keys with their names. SortValue turns a key into a
 * number, CardBefore puts the larger number first, and NameBefore settles ties. Since the path has
 * the last word, cards with different paths never compare as equal.
 */
#include "CardOrder.h"

#include <algorithm>

namespace {

bool NameBefore(const TMapCard& left, const TMapCard& right)
{
    const int byName = left.Name().compare(right.Name(), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    // Reached by files of the same name in different folders, or names that differ only in case.
    return left.Path < right.Path;
}

// A card that could not be read counts as worse than any error.
int Severity(const TMapCard& card)
{
    // Check gives Clean 0, Warning 1 or Error 2, so 3 ranks first. The values rest on the order of
    // TCheckResult.
    if (card.State == TMapCard::TState::Failed)
        return 3;
    return int(card.Check());
}

qint64 SortValue(const TMapCard& card, TCardSortKey key)
{
    switch (key) {
    // Every card gets 0, so all pairs tie and the name decides.
    case TCardSortKey::Name:
        break;
    case TCardSortKey::Date:
        return card.Modified;
    case TCardSortKey::Land:
        return card.Summary.LandCells;
    case TCardSortKey::Pills:
        return card.Summary.Pills;
    case TCardSortKey::Bases:
        return card.Summary.Bases;
    case TCardSortKey::Starts:
        return card.Summary.Starts;
    case TCardSortKey::Check:
        return Severity(card);
    }
    return 0;
}

} // namespace

const std::vector<TCardSortKeyName>& CardSortKeys()
{
    static const std::vector<TCardSortKeyName> keys = {
        {TCardSortKey::Name, "name", "Name"},          {TCardSortKey::Date, "date", "Modification date"},
        {TCardSortKey::Land, "land", "Land cells"},    {TCardSortKey::Pills, "pills", "Pills"},
        {TCardSortKey::Bases, "bases", "Bases"},       {TCardSortKey::Starts, "starts", "Starts"},
        {TCardSortKey::Check, "check", "Check result"},
    };
    return keys;
}

std::optional<TCardSortKey> CardSortKeyNamed(const std::string& word)
{
    const auto& keys = CardSortKeys();
    // The match is exact, case included: "land" is found, "Land" is not.
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const TCardSortKeyName& key) { return word == key.Word; });
    if (found == keys.end())
        return std::nullopt;
    return found->Key;
}

bool CardBefore(const TMapCard& left, const TMapCard& right, TCardSortKey key)
{
    const qint64 leftValue = SortValue(left, key), rightValue = SortValue(right, key);
    // With 120 and 80 land cells the card with 120 comes first. Equal values must not return true
    // here, as sorting needs a strict order.
    if (leftValue != rightValue)
        return leftValue > rightValue;
    return NameBefore(left, right);
}
