/*
 * Carries edits over to the partner cells that a symmetry assigns to them. Terrain edits work on
 * the map directly and gather the partners' changes in one result, while an object toggle runs on
 * a copy that replaces the map only once no partner has refused. Object values pass through
 * CopyObjectValues, which finds both records by their cells. Objects are looked up by cell
 * whenever they are needed, so no index goes stale when a list changes in between.
 */
#include "Partners.h"

#include <algorithm>
#include <bitset>
#include <string>

#include "Fill.h"
#include "ObjectRules.h"

namespace {

bool Contains(const TGridRect& rect, const TMapCell& cell)
{
    return rect.Contains(cell.X, cell.Y);
}

// Joins the cell lists and the flags; a selection in from replaces the one in into. A refusal is
// not carried over, which is why ToggleWithPartners returns it before merging.
void Merge(TEditResult& into, TEditResult from)
{
    // The bounds cover only the cells into had so far and would be too small once others are
    // appended. They stay when from adds no terrain cells.
    if (!from.TerrainCells.empty())
        into.TerrainBounds.reset();
    into.TerrainCells.insert(into.TerrainCells.end(), from.TerrainCells.begin(), from.TerrainCells.end());
    into.ObjectCells.insert(into.ObjectCells.end(), from.ObjectCells.begin(), from.ObjectCells.end());
    into.Modified = into.Modified || from.Modified;
    into.CheckObjects = into.CheckObjects || from.CheckObjects;
    into.RefreshStatus = into.RefreshStatus || from.RefreshStatus;
    into.WholeView = into.WholeView || from.WholeView;
    if (from.Selection)
        into.Selection = from.Selection;
}

// Writes code into the cell; reports it when it changed.
void WriteCode(TMap& map, const TMapCell& cell, uint8_t code, TEditResult& result)
{
    // Skipping equal codes keeps the list to real changes, so callers can take an empty list to
    // mean that no terrain changed.
    if (map.Cells[cell.X][cell.Y] == code)
        return;
    map.Cells[cell.X][cell.Y] = code;
    result.TerrainCells.push_back(CellAt(cell.X, cell.Y));
}

// The object kinds, in the order a cell is searched for them.
constexpr int PillKind = 0;
constexpr int BaseKind = 1;
constexpr int StartKind = 2;

// The index of the object of the kind on the cell, or -1.
int FindOf(const TMap& map, int kind, const TMapCell& cell)
{
    if (kind == PillKind)
        return map.FindPill(cell.X, cell.Y);
    if (kind == BaseKind)
        return map.FindBase(cell.X, cell.Y);
    return map.FindStart(cell.X, cell.Y);
}

TStaticList& ListOf(TMap& map, int kind)
{
    return kind == PillKind ? map.Pills : kind == BaseKind ? map.Bases : map.Starts;
}

// Which kind stands on a cell; -1 for none.
int KindOn(const TMap& map, const TMapCell& cell)
{
    for (const int kind : {PillKind, BaseKind, StartKind})
        if (FindOf(map, kind, cell) >= 0)
            return kind;
    return -1;
}

// An object of this kind must stand on the cell, or the index passed to Delete would be -1.
void RemoveObject(TMap& map, const TMapCell& cell, int kind, TEditResult& result)
{
    ListOf(map, kind).Delete(FindOf(map, kind, cell));
    result.ObjectCells.push_back(CellAt(cell.X, cell.Y));
}

// Appends a record of the kind on to, as the one on from, while the list has room.
void AddObjectLike(TMap& map, const TMapCell& from, const TMapCell& to, int kind, TSymmetryImage image,
                   TEditResult& result)
{
    TStaticList& list = ListOf(map, kind);
    // With a full list nothing is added or reported, and the target cell stays without an object.
    if (list.Count() >= MaxObjectsPerKind)
        return;
    list.SetCount(list.Count() + 1);
    // The zeros only hold the place until CopyObjectValues fills them in. It finds the new record
    // by its cell, so X and Y must be right before that call.
    const auto x = static_cast<uint8_t>(to.X);
    const auto y = static_cast<uint8_t>(to.Y);
    if (kind == PillKind)
        map.Pill(list.Count() - 1) = TPillInfo{x, y, 0, 0, 0};
    else if (kind == BaseKind)
        map.Base(list.Count() - 1) = TBaseInfo{x, y, 0, 0, 0, 0};
    else
        map.Start(list.Count() - 1) = TStartInfo{x, y, 0};
    CopyObjectValues(map, from, to, image);
    result.ObjectCells.push_back(CellAt(to.X, to.Y));
}

} // namespace

TEditResult WithPartners(TMap& map, const TSymmetry& symmetry, const TGridRect& named, TEditResult edit)
{
    if (edit.Refused || !symmetry.IsOn())
        return edit;
    TEditResult partners;
    // Runs after the edit, so the named cells already hold their new codes. Reads stay inside the
    // rectangle and writes outside it, so no source is overwritten during the loop. If two named
    // cells share a partner outside, the one visited later decides its code.
    for (int x = named.Left; x <= named.Right; ++x)
        for (int y = named.Top; y <= named.Bottom; ++y)
            for (const TPartner& partner : EditablePartners(symmetry.Mode, symmetry.Centre, {x, y}))
                if (!Contains(named, partner.Cell))
                    WriteCode(map, partner.Cell, map.Cells[x][y], partners);
    if (!partners.TerrainCells.empty())
        partners.MarkTerrainEdited();
    Merge(edit, std::move(partners));
    return edit;
}

TEditResult FillWithPartners(TMap& map, const TSymmetry& symmetry, int x, int y, TPaintChoice choice)
{
    TEditResult result = FillRegion(map, x, y, choice);
    const auto partners = EditablePartners(symmetry.Mode, symmetry.Centre, {x, y});
    if (partners.empty())
        return result;
    // One bit per cell, counted column by column: with 256 cells to a column, cell (2, 3) has bit
    // 2 * 256 + 3 = 515.
    std::bitset<MapSize * MapSize> filled;
    const auto markFilled = [&](const TEditResult& fill) {
        for (const TCell& cell : fill.TerrainCells)
            filled[cell.X * MapSize + cell.Y] = true;
    };
    markFilled(result);
    for (const TPartner& partner : partners) {
        // A second fill of a region already filled would toggle its mines back.
        if (filled[partner.Cell.X * MapSize + partner.Cell.Y])
            continue;
        TEditResult fill = FillRegion(map, partner.Cell.X, partner.Cell.Y, choice);
        // Partner fills are marked as well, because two partners can lie in the same region even
        // when the first fill reached neither.
        markFilled(fill);
        Merge(result, std::move(fill));
    }
    return result;
}

TEditResult ToggleWithPartners(TMap& map, const TSymmetry& symmetry, int x, int y,
                               TEditResult (*toggle)(TMap&, int, int))
{
    if (!IsEditable(x, y))
        return {};
    // All partners are needed here, including those beyond the editable area, because they must
    // make a placement fail.
    const TUpToThree<TPartner> partners = PartnersOf(symmetry.Mode, symmetry.Centre, {x, y});
    // Read before the toggle: after a removal the cell no longer tells which kind stood there. For
    // a placement the kind is read from the trial map afterwards instead.
    const int kindBefore = KindOn(map, {x, y});
    // Tried on a copy, so that a refused partner leaves the map as it was.
    TMap trial = map;
    TEditResult result = toggle(trial, x, y);
    if (result.Refused || partners.empty()) {
        if (!result.Refused)
            map = std::move(trial);
        return result;
    }
    const int kind = kindBefore >= 0 ? kindBefore : KindOn(trial, {x, y});
    // The toggles refuse a cell held by another kind, so one that got through on an occupied cell
    // has removed its object.
    const bool placing = kindBefore < 0;
    for (const TPartner& partner : partners) {
        // The grid test comes first, so that no search is made for a cell off the grid.
        const bool standing =
            IsOnGrid(partner.Cell) && FindOf(trial, kind, partner.Cell) >= 0;
        // The partner is already as wanted. Toggling it anyway would do the opposite, such as
        // deleting a pill that stands where one is to be placed.
        if (placing == standing)
            continue;
        const std::string where =
            "The partner cell (" + std::to_string(partner.Cell.X) + ", " + std::to_string(partner.Cell.Y) + ")";
        // Outside the editable area the toggle does nothing and does not refuse, so this case has
        // to be caught here.
        if (placing && !IsEditable(partner.Cell.X, partner.Cell.Y))
            return TEditResult::Refusal(where + " lies outside the editable area");
        TEditResult step = toggle(trial, partner.Cell.X, partner.Cell.Y);
        if (step.Refused)
            return TEditResult::Refusal(where + " refuses it: " + step.Reason);
        // The toggle has placed the partner with default values; this matters for a start, whose
        // direction has to follow the image.
        if (placing)
            CopyObjectValues(trial, {x, y}, partner.Cell, partner.Image);
        Merge(result, std::move(step));
    }
    // Reached only when no partner refused, so the map gets the whole set of changes or none.
    map = std::move(trial);
    return result;
}

void CopyObjectValues(TMap& map, const TMapCell& from, const TMapCell& to, TSymmetryImage image)
{
    const int kind = KindOn(map, from);
    if (kind < 0 || !IsOnGrid(to) || FindOf(map, kind, to) < 0)
        return;
    const int source = FindOf(map, kind, from);
    const int target = FindOf(map, kind, to);
    // record is taken by value: it can be given the target's position and then written whole
    // without touching the source.
    const auto keepPlace = [&](auto record, auto& into) {
        record.X = into.X;
        record.Y = into.Y;
        into = record;
    };
    if (kind == PillKind) {
        keepPlace(map.Pill(source), map.Pill(target));
    } else if (kind == BaseKind) {
        keepPlace(map.Base(source), map.Base(target));
    } else {
        keepPlace(map.Start(source), map.Start(target));
        // The whole record was just copied, direction included, so the direction is set again from
        // the source, turned by the image.
        map.Start(target).Direction = ImageDirection(image, map.Start(source).Direction);
    }
}

TEditResult CopySelectionToPartners(TMap& map, const TSymmetry& symmetry, const TGridRect& selection)
{
    TEditResult result;
    if (!symmetry.IsOn())
        return result;
    for (int x = selection.Left; x <= selection.Right; ++x)
        for (int y = selection.Top; y <= selection.Bottom; ++y)
            for (const TPartner& partner : EditablePartners(symmetry.Mode, symmetry.Centre, {x, y})) {
                // Cells of the selection are sources only; writing to one could change it before
                // its own turn comes.
                if (Contains(selection, partner.Cell))
                    continue;
                WriteCode(map, partner.Cell, map.Cells[x][y], result);
                const int kind = KindOn(map, {x, y});
                const int standing = KindOn(map, partner.Cell);
                // With a pill at the source and a base on the partner cell, the base goes and a
                // pill is appended. With no object at the source, the base just goes. With a pill
                // on both, the standing one stays in the list and only takes over the values.
                if (standing >= 0 && standing != kind)
                    RemoveObject(map, partner.Cell, standing, result);
                if (kind >= 0 && standing != kind)
                    AddObjectLike(map, {x, y}, partner.Cell, kind, partner.Image, result);
                else if (kind >= 0)
                    CopyObjectValues(map, {x, y}, partner.Cell, partner.Image);
            }
    // An object added or removed counts as an edit even where no terrain code changed.
    if (!result.TerrainCells.empty() || !result.ObjectCells.empty())
        result.MarkTerrainEdited();
    return result;
}

std::vector<TPartner> ObjectPartners(const TMap& map, const TSymmetry& symmetry, const TMapCell& cell)
{
    std::vector<TPartner> partners;
    const int kind = KindOn(map, cell);
    if (kind < 0)
        return partners;
    // Any partner on the grid counts, also beyond the editable area, unlike in the terrain edits
    // above.
    for (const TPartner& partner : PartnersOf(symmetry.Mode, symmetry.Centre, cell))
        if (IsOnGrid(partner.Cell) && FindOf(map, kind, partner.Cell) >= 0)
            partners.push_back(partner);
    return partners;
}

TEditResult CopyValuesToObjectPartners(TMap& map, const TSymmetry& symmetry, const TMapCell& cell)
{
    TEditResult result;
    // Copying values leaves every object on its cell, so the partners found at the start stay
    // valid throughout the loop.
    for (const TPartner& partner : ObjectPartners(map, symmetry, cell)) {
        CopyObjectValues(map, cell, partner.Cell, partner.Image);
        result.ObjectCells.push_back(CellAt(partner.Cell.X, partner.Cell.Y));
    }
    return result;
}
