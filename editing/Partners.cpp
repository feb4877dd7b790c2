#include "Partners.h"

#include <algorithm>
#include <bitset>
#include <string>

#include "Fill.h"
#include "ObjectRules.h"

namespace {

bool IsOnGridCell(const TMapCell& cell)
{
    return cell.X >= 0 && cell.X < MapSize && cell.Y >= 0 && cell.Y < MapSize;
}

bool Contains(const TGridRect& rect, const TMapCell& cell)
{
    return rect.Contains(cell.X, cell.Y);
}

void Merge(TEditResult& into, TEditResult from)
{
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
    if (map.Cells[cell.X][cell.Y] == code)
        return;
    map.Cells[cell.X][cell.Y] = code;
    result.TerrainCells.push_back(CellAt(cell.X, cell.Y));
}

// Which object kind stands on a cell: 0 pill, 1 base, 2 start, -1 none.
struct TObjectKinds {
    int (TMap::*Find)(int, int) const;
    TStaticList TMap::*List;
};
constexpr TObjectKinds Kinds[] = {{&TMap::FindPill, &TMap::Pills}, {&TMap::FindBase, &TMap::Bases},
                                  {&TMap::FindStart, &TMap::Starts}};

int KindOn(const TMap& map, const TMapCell& cell)
{
    for (int kind = 0; kind < 3; ++kind)
        if ((map.*Kinds[kind].Find)(cell.X, cell.Y) >= 0)
            return kind;
    return -1;
}

void RemoveObject(TMap& map, const TMapCell& cell, int kind, TEditResult& result)
{
    (map.*Kinds[kind].List).Delete((map.*Kinds[kind].Find)(cell.X, cell.Y));
    result.ObjectCells.push_back(CellAt(cell.X, cell.Y));
}

// Appends a record of the kind on to, as the one on from, while the list has room.
void AddObjectLike(TMap& map, const TMapCell& from, const TMapCell& to, int kind, TSymmetryImage image,
                   TEditResult& result)
{
    TStaticList& list = map.*Kinds[kind].List;
    if (list.Count() >= MaxObjectsPerKind)
        return;
    list.SetCount(list.Count() + 1);
    const auto x = static_cast<uint8_t>(to.X);
    const auto y = static_cast<uint8_t>(to.Y);
    if (kind == 0)
        map.Pill(list.Count() - 1) = TPillInfo{x, y, 0, 0, 0};
    else if (kind == 1)
        map.Base(list.Count() - 1) = TBaseInfo{x, y, 0, 0, 0, 0};
    else
        map.Start(list.Count() - 1) = TStartInfo{x, y, 0};
    CopyObjectValues(map, from, to, image);
    result.ObjectCells.push_back(CellAt(to.X, to.Y));
}

} // namespace

TGridRect EditablePart(const TGridRect& selection)
{
    return {std::max(selection.Left, EditableMin), std::max(selection.Top, EditableMin),
            std::min(selection.Right, EditableMax), std::min(selection.Bottom, EditableMax)};
}

TEditResult WithPartners(TMap& map, const TSymmetry& symmetry, const TGridRect& named, TEditResult edit)
{
    if (edit.Refused || !symmetry.IsOn())
        return edit;
    TEditResult partners;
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
    std::bitset<MapSize * MapSize> filled;
    const auto markFilled = [&](const TEditResult& fill) {
        for (const TCell& cell : fill.TerrainCells)
            filled[cell.X * MapSize + cell.Y] = true;
    };
    markFilled(result);
    for (const TPartner& partner : EditablePartners(symmetry.Mode, symmetry.Centre, {x, y})) {
        // A second fill of a region already filled would toggle its mines back.
        if (filled[partner.Cell.X * MapSize + partner.Cell.Y])
            continue;
        TEditResult fill = FillRegion(map, partner.Cell.X, partner.Cell.Y, choice);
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
    const TUpToThree<TPartner> partners = PartnersOf(symmetry.Mode, symmetry.Centre, {x, y});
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
    const bool placing = kindBefore < 0;
    for (const TPartner& partner : partners) {
        const bool standing =
            IsOnGridCell(partner.Cell) && (trial.*Kinds[kind].Find)(partner.Cell.X, partner.Cell.Y) >= 0;
        if (placing == standing)
            continue;
        const std::string where =
            "The partner cell (" + std::to_string(partner.Cell.X) + ", " + std::to_string(partner.Cell.Y) + ")";
        if (placing && !IsEditable(partner.Cell.X, partner.Cell.Y))
            return TEditResult::Refusal(where + " lies outside the editable area");
        TEditResult step = toggle(trial, partner.Cell.X, partner.Cell.Y);
        if (step.Refused)
            return TEditResult::Refusal(where + " refuses it: " + step.Reason);
        if (placing)
            CopyObjectValues(trial, {x, y}, partner.Cell, partner.Image);
        Merge(result, std::move(step));
    }
    map = std::move(trial);
    return result;
}

void CopyObjectValues(TMap& map, const TMapCell& from, const TMapCell& to, TSymmetryImage image)
{
    const int kind = KindOn(map, from);
    if (kind < 0 || !IsOnGridCell(to) || (map.*Kinds[kind].Find)(to.X, to.Y) < 0)
        return;
    const int source = (map.*Kinds[kind].Find)(from.X, from.Y);
    const int target = (map.*Kinds[kind].Find)(to.X, to.Y);
    const auto keepPlace = [&](auto record, auto& into) {
        record.X = into.X;
        record.Y = into.Y;
        into = record;
    };
    if (kind == 0) {
        keepPlace(map.Pill(source), map.Pill(target));
    } else if (kind == 1) {
        keepPlace(map.Base(source), map.Base(target));
    } else {
        keepPlace(map.Start(source), map.Start(target));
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
                if (Contains(selection, partner.Cell))
                    continue;
                WriteCode(map, partner.Cell, map.Cells[x][y], result);
                const int kind = KindOn(map, {x, y});
                const int standing = KindOn(map, partner.Cell);
                if (standing >= 0 && standing != kind)
                    RemoveObject(map, partner.Cell, standing, result);
                if (kind >= 0 && standing != kind)
                    AddObjectLike(map, {x, y}, partner.Cell, kind, partner.Image, result);
                else if (kind >= 0)
                    CopyObjectValues(map, {x, y}, partner.Cell, partner.Image);
            }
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
    for (const TPartner& partner : PartnersOf(symmetry.Mode, symmetry.Centre, cell))
        if (IsOnGridCell(partner.Cell) && (map.*Kinds[kind].Find)(partner.Cell.X, partner.Cell.Y) >= 0)
            partners.push_back(partner);
    return partners;
}

TEditResult CopyValuesToObjectPartners(TMap& map, const TSymmetry& symmetry, const TMapCell& cell)
{
    TEditResult result;
    for (const TPartner& partner : ObjectPartners(map, symmetry, cell)) {
        CopyObjectValues(map, cell, partner.Cell, partner.Image);
        result.ObjectCells.push_back(CellAt(partner.Cell.X, partner.Cell.Y));
    }
    return result;
}
