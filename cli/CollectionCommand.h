#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QList>

#include "CardOrder.h"
#include "CommandLine.h"
#include "MapCard.h"

// What list and sheet read: every file named, and every .map file in each folder
// named, read in parallel, in the order --sort asks for (by name without it).
// Files that cannot be read are reported on err and marked in AnyFailed.
struct TCollectionRead {
    QList<TMapCard> Cards;
    bool AnyFailed = false;
};

TCollectionRead ReadCollection(const TParsedArgs& args, std::ostream& err);

// A whole number in [least, most] for the option, or its fallback when not given;
// anything else is wrong usage.
int WholeNumberOption(const TParsedArgs& args, const std::string& option, int fallback, int least, int most);
