#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MapCard.h"

// The orders a collection is shown in. Name runs A to Z; the others put the most
// first (the newest, the most land or objects, errors before warnings before clean
// maps), and cards that tie follow by name.
enum class TCardSortKey { Name, Date, Land, Pills, Bases, Starts, Check };

struct TCardSortKeyName {
    TCardSortKey Key;
    const char* Word;  // for the command line: "name", "date", ...
    const char* Label; // for the window: "Name", "Modification date", ...
};

const std::vector<TCardSortKeyName>& CardSortKeys();
std::optional<TCardSortKey> CardSortKeyNamed(const std::string& word);

bool CardBefore(const TMapCard& left, const TMapCard& right, TCardSortKey key);
