/*
 * Runs an edit and then deletes the objects it left on terrain that cannot carry them. The state
 * of all objects is recorded before the command runs; afterwards each list is walked, and an
 * object goes only if its terrain test fails and its present state is not in that record. The
 * counts gathered on the way can be turned into a sentence for the user.
 */
#include "ObjectRule.h"

#include <algorithm>
#include <vector>

#include "FileExtension.h"
#include "ObjectRules.h"

namespace {

enum class TKind : uint8_t { Pill, Base, Start };

// An object's kind and cell, and the terrain under it, as an edit found them.
struct TFooting {
    TKind Kind;
    uint8_t X;
    uint8_t Y;
    uint8_t Terrain;

    bool operator==(const TFooting& other) const
    {
        return Kind == other.Kind && X == other.X && Y == other.Y && Terrain == other.Terrain;
    }
};

// Ties a kind to its list, through a member pointer, and to its terrain test, so that the same
// loops serve all three lists.
struct TKindList {
    TKind Kind;
    TStaticList TMap::*List;
    bool (*Carries)(uint8_t terrain);
};

// In the order the rule walks them; every record begins with its X and Y.
constexpr TKindList Kinds[] = {{TKind::Pill, &TMap::Pills, CarriesPillOrBase},
                               {TKind::Base, &TMap::Bases, CarriesPillOrBase},
                               {TKind::Start, &TMap::Starts, CarriesStart}};

TFooting FootingOf(const TMap& map, TKind kind, const uint8_t* record)
{
    return {kind, record[0], record[1], map.Cells[record[0]][record[1]]};
}

std::vector<TFooting> FootingsOf(const TMap& map)
{
    std::vector<TFooting> footings;
    for (const TKindList& kind : Kinds) {
        const TStaticList& list = map.*kind.List;
        for (int k = 0; k < list.Count(); ++k)
            footings.push_back(FootingOf(map, kind.Kind, list.Items(k)));
    }
    return footings;
}

int& CountOf(TRemovedObjects& removed, TKind kind)
{
    return kind == TKind::Pill ? removed.Pills : kind == TKind::Base ? removed.Bases : removed.Starts;
}

void RemoveUncarried(TMap& map, const std::vector<TFooting>& before, TEditResult& result, TRemovedObjects& removed)
{
    for (const TKindList& kind : Kinds) {
        TStaticList& list = map.*kind.List;
        int k = 0;
        while (k < list.Count()) {
            // Footings are compared by value, not by index, so changes of list order do not
            // matter. A pill on unfit terrain that was there before finds its own old footing and
            // stays; if the edit changed the terrain under it or moved it, no footing matches and
            // it goes.
            const TFooting now = FootingOf(map, kind.Kind, list.Items(k));
            // Whether the edit touched it is asked only of an object its terrain cannot carry.
            if (kind.Carries(now.Terrain) || std::find(before.begin(), before.end(), now) != before.end()) {
                ++k;
            } else {
                result.ObjectCells.push_back({now.X, now.Y});
                ++CountOf(removed, kind.Kind);
                // k stays where it is: the loop counts on the next record having moved into this
                // index.
                list.Delete(k);
            }
        }
    }
}

std::string Counted(int count, const char* singular, const char* plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

} // namespace

std::string RemovedObjectsNote(const TRemovedObjects& removed)
{
    std::vector<std::string> parts;
    if (removed.Pills > 0)
        parts.push_back(Counted(removed.Pills, "pill", "pills"));
    if (removed.Bases > 0)
        parts.push_back(Counted(removed.Bases, "base", "bases"));
    if (removed.Starts > 0)
        parts.push_back(Counted(removed.Starts, "start", "starts"));
    if (parts.empty())
        return {};
    return ListInWords(parts, "and") + (removed.Total() == 1 ? " removed: its terrain cannot carry it"
                                        : " removed: their terrain cannot carry them");
}

TEditResult RunWithObjectRule(TMap& map, const TMapCommand& command, TRemovedObjects& removed)
{
    // Must be taken before the command runs, since the old cells and terrain cannot be read from
    // the map afterwards.
    const std::vector<TFooting> before = FootingsOf(map);
    TEditResult result = command(map);
    if (result.CheckObjects)
        RemoveUncarried(map, before, result, removed);
    return result;
}
