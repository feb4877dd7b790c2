/*
 * Measures how evenly a map treats its starts by searching tank travel over a movement grid.
 * BalanceReport searches from each start for landfall, then back from all bases for the nearest
 * one, then from all starts together for who gets where first; the figures are then spread over
 * the starts and outliers become findings. BalanceFindings needs only the base search, and
 * TravelFromStart maps the times and base route of one start. The searches of a call share one
 * TTravelSearch, so each helper reads its results before the next Run.
 */
#include "Balance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ObjectRules.h"

namespace {

// BalanceFigureName indexes this table with the enum value, so the entries must stay in the order
// of TBalanceFigure.
constexpr TBalanceFigureName FigureNames[BalanceFigureCount] = {
    {"Landfall", "landfall", true},       {"Base time", "base_time", true},
    {"Bases first", "bases_first", false}, {"Pills first", "pills_first", false},
    {"Land first", "land_first", false},   {"Pills at base", "pills_at_base", false},
};

// A start whose nearest base lies further than this many times the median is behind.
constexpr double FarFromBase = 1.5;

// The objects the game keeps: none of a kind when the list is longer than it takes.
template <class TRecord>
std::vector<TRecord> Kept(const TStaticList& list)
{
    std::vector<TRecord> records;
    if (list.Count() <= MaxObjectsPerKind)
        for (int i = 0; i < list.Count(); ++i)
            records.push_back(list.Item<TRecord>(i));
    return records;
}

// Holds copies of the records. Kept takes a list whole or not at all, so an index here is also the
// index in the map's own list.
struct TKeptObjects {
    explicit TKeptObjects(const TMap& map)
        : Starts(Kept<TStartInfo>(map.Starts)), Bases(Kept<TBaseInfo>(map.Bases)), Pills(Kept<TPillInfo>(map.Pills))
    {
    }

    std::vector<TStartInfo> Starts;
    std::vector<TBaseInfo> Bases;
    std::vector<TPillInfo> Pills;
};

// Maps each cell to the index of its base, or -1 for none; when bases share a cell, the first in
// the list wins.
std::vector<int> BaseAtCell(const std::vector<TBaseInfo>& bases)
{
    std::vector<int> baseAt(CellCount, -1);
    for (size_t i = 0; i < bases.size(); ++i)
        if (baseAt[CellOf(bases[i].X, bases[i].Y)] < 0)
            baseAt[CellOf(bases[i].X, bases[i].Y)] = static_cast<int>(i);
    return baseAt;
}

// Compares squared distances, which avoids a root and keeps to whole numbers: a pill 3 cells
// across and 4 down counts when 25 is at most PillRange squared, the edge included.
int PillsInRange(const std::vector<TPillInfo>& pills, const TBaseInfo& base)
{
    int count = 0;
    for (const TPillInfo& pill : pills) {
        const int dx = pill.X - base.X, dy = pill.Y - base.Y;
        count += dx * dx + dy * dy <= PillRange * PillRange;
    }
    return count;
}

// The first land and the first base a search from one start settles, over the whole map.
struct TArrivals {
    TTicks Landfall = Unreached;
    // Kept as a state, not a cell, because TravelFromStart traces the route back from it.
    int BaseState = -1;
};

TArrivals SearchFromStart(TTravelSearch& search, const TMovementGrid& grid, const std::vector<int>& baseAt,
                          const TStartInfo& start)
{
    TArrivals arrivals;
    search.Run({{grid.StartState(start.X, start.Y), 1}}, [&](int state) {
        const int cell = StateCell(state);
        if (arrivals.Landfall == Unreached && grid.IsLand(cell))
            arrivals.Landfall = search.Time(state);
        if (arrivals.BaseState < 0 && baseAt[cell] >= 0)
            arrivals.BaseState = state;
        // Going on after both arrivals are known is deliberate: TravelFromStart reads the times of
        // all cells afterwards.
        return false;
    });
    return arrivals;
}

// Unlike SearchFromStart, this ends at the first land settled, so it visits no more of the map
// than it must. Without any land in reach the result stays Unreached.
TTicks Landfall(TTravelSearch& search, const TMovementGrid& grid, const TStartInfo& start)
{
    TTicks landfall = Unreached;
    search.Run({{grid.StartState(start.X, start.Y), 1}}, [&](int state) {
        if (!grid.IsLand(StateCell(state)))
            return false;
        landfall = search.Time(state);
        return true;
    });
    return landfall;
}

// Each start's nearest base and its time, from one search back from all bases at once that
// ends when it has settled every start: a tie goes to the base first in the list.
void AddNearestBases(TTravelSearch& search, const TMovementGrid& grid, const TKeptObjects& kept,
                     TBalanceReport& report)
{
    const std::vector<TBaseInfo>& bases = kept.Bases;
    std::vector<TTravelSearch::TSource> sources;
    // Base i is bit i of a 16-bit mask, so MaxObjectsPerKind, which caps the kept list, must not
    // exceed 16; a higher bit would be lost in the cast.
    for (size_t i = 0; i < bases.size(); ++i)
        sources.push_back({CellOf(bases[i].X, bases[i].Y) * 2, static_cast<uint16_t>(1u << i)});
    // Holds 2 for a state where a base stands, 1 for a start still awaited and 0 for the rest.
    std::vector<uint8_t> isStart(StateCount);
    for (const TTravelSearch::TSource& source : sources)
        isStart[source.State] = 2;
    // Counts distinct states rather than starts: a second start on the same state finds its mark
    // already set and is skipped, so the count can still fall to 0.
    int startsLeft = 0;
    for (const TStartBalance& start : report.Starts) {
        const int state = grid.StartState(start.X, start.Y);
        // Known without waiting: a start on a base, and one boxed in where it stands, for
        // which the search would otherwise go over the whole map.
        if (isStart[state] != 0 || grid.Steps(StateCell(state)) == 0)
            continue;
        ++startsLeft;
        isStart[state] = 1;
    }
    // With two starts awaited, settling the first takes startsLeft from 2 to 1 and the search goes
    // on; the second brings it to 0 and ends it. If none is awaited, the first state settled ends
    // it.
    search.Run(
        sources, [&](int state) { return startsLeft == 0 || (isStart[state] == 1 && --startsLeft == 0); },
        TDirection::Inward);
    for (TStartBalance& start : report.Starts) {
        const int state = grid.StartState(start.X, start.Y);
        if (search.Time(state) == Unreached)
            continue;
        // Takes the lowest set bit, the earliest base in the list: bits 0110 give 1. The Unreached
        // check has to come before, since an empty mask has no bit to stop the loop.
        int nearest = 0;
        while (!(search.Firsts(state) >> nearest & 1))
            ++nearest;
        const TBaseInfo& base = bases[nearest];
        start.NearestBase = TFindingCell{base.X, base.Y};
        start.Figures[int(TBalanceFigure::BaseTime)] = RoadCells(search.Time(state));
        start.Figures[int(TBalanceFigure::PillsNearBase)] = PillsInRange(kept.Pills, base);
    }
}

// The figures won by reaching things first, from one search from all starts at once.
struct TFirsts {
    std::vector<int> Bases, Pills, Land;
};

// Credits each start whose bit is set, so a tie counts in full for all who share it: bits 101
// raise counts 0 and 2. The step left &= left - 1 clears the lowest set bit.
void CountBits(uint16_t bits, std::vector<int>& counts)
{
    for (unsigned left = bits; left; left &= left - 1)
        ++counts[__builtin_ctz(left)];
}

TFirsts FirstsOfAll(TTravelSearch& search, const TMovementGrid& grid, const TKeptObjects& kept)
{
    const std::vector<TStartInfo>& starts = kept.Starts;
    std::vector<TTravelSearch::TSource> sources;
    for (size_t i = 0; i < starts.size(); ++i)
        sources.push_back({grid.StartState(starts[i].X, starts[i].Y), static_cast<uint16_t>(1u << i)});
    // The callback never ends the search, because the land count below needs the first arrivals
    // over the whole map.
    search.Run(sources, [](int) { return false; });

    TFirsts firsts{std::vector<int>(starts.size()), std::vector<int>(starts.size()), std::vector<int>(starts.size())};
    for (const TBaseInfo& base : kept.Bases)
        CountBits(search.CellFirsts(CellOf(base.X, base.Y)), firsts.Bases);
    // A pill goes to whoever first reaches its cell or one of the eight around it, clipped at the
    // map's edge. If starts 0, 1 and 2 reach three of these cells at times 40, 30 and 30, the
    // first 30 drops start 0's bit and the second adds its own, so starts 1 and 2 are both
    // credited.
    for (const TPillInfo& pill : kept.Pills) {
        TTicks soonest = Unreached;
        uint16_t bits = 0;
        for (int x = std::max(pill.X - 1, 0); x <= std::min(pill.X + 1, MapSize - 1); ++x)
            for (int y = std::max(pill.Y - 1, 0); y <= std::min(pill.Y + 1, MapSize - 1); ++y) {
                const int cell = CellOf(x, y);
                const TTicks time = search.CellTime(cell);
                if (time < soonest)
                    soonest = time, bits = 0;
                // While nothing has been reached, soonest equals Unreached too, so the second test
                // keeps unreached cells from adding bits.
                if (time == soonest && time != Unreached)
                    bits |= search.CellFirsts(cell);
            }
        CountBits(bits, firsts.Pills);
    }
    for (int cell = 0; cell < CellCount; ++cell)
        if (grid.IsLand(cell))
            CountBits(search.CellFirsts(cell), firsts.Land);
    return firsts;
}

// Takes the values by copy because it sorts them. An even count averages the middle two: 10, 20,
// 40 and 50 give a median of 30.
std::optional<TBalanceSpread> SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return TBalanceSpread{values.front(), median, values.back()};
}

std::string OneDecimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Starts without a figure are left out of its spread instead of counting as 0. The spread must be
// complete before the findings, which compare with its median.
void AddSpreadAndFindings(TBalanceReport& report, bool mapHasBases)
{
    for (int figure = 0; figure < BalanceFigureCount; ++figure) {
        std::vector<double> values;
        for (const TStartBalance& start : report.Starts)
            if (start.Figures[figure])
                values.push_back(*start.Figures[figure]);
        report.Spread[figure] = SpreadOf(std::move(values));
    }

    std::vector<TFinding>& findings = report.Findings;
    const std::optional<TBalanceSpread>& spread = report.Spread[int(TBalanceFigure::BaseTime)];
    for (const TStartBalance& start : report.Starts) {
        const std::optional<double>& time = start[TBalanceFigure::BaseTime];
        // On a map without bases a missing time says nothing about the start, so no warning is
        // given.
        if (!time) {
            if (mapHasBases)
                findings.push_back({TSeverity::Warning, TFindingCell{start.X, start.Y}, "start-reaches-no-base",
                                    "A tank from this start reaches no base."});
        } else if (*time > FarFromBase * spread->Median) {
            // The median exists here because this start's own time went into it. With times 10, 20
            // and 31 the bound is 30 and the last start is reported; exactly 30 would not be. The
            // text spells out 1.5, so it must change along with FarFromBase.
            findings.push_back({TSeverity::Warning, TFindingCell{start.X, start.Y}, "start-far-from-base",
                                "A tank from this start needs " + OneDecimal(*time) +
                                    " road cells to reach a base, more than 1.5 times the median of " +
                                    OneDecimal(spread->Median) + " over the starts."});
        }
    }
}

} // namespace

const TBalanceFigureName& BalanceFigureName(TBalanceFigure figure)
{
    return FigureNames[int(figure)];
}

std::string BalanceFigureText(TBalanceFigure figure, const std::optional<double>& value)
{
    if (!value)
        return "none";
    // A count of 3 prints as "3" and a median count of 2.5 as "2.5", while times keep their
    // decimal even when whole, as in "12.0".
    if (!BalanceFigureName(figure).IsTime && *value == std::floor(*value))
        return std::to_string(static_cast<long>(*value));
    return OneDecimal(*value);
}

TBalanceReport BalanceReport(const TMap& map)
{
    const TKeptObjects kept(map);
    TBalanceReport report;
    if (kept.Starts.empty())
        return report;
    const TMovementGrid grid(map);
    TTravelSearch search(grid);

    for (const TStartInfo& start : kept.Starts) {
        TStartBalance balance{start.X, start.Y, std::nullopt, {}};
        const TTicks landfall = Landfall(search, grid, start);
        if (landfall != Unreached)
            balance.Figures[int(TBalanceFigure::Landfall)] = RoadCells(landfall);
        report.Starts.push_back(balance);
    }
    // Works on report.Starts, so it has to follow the loop that fills them. That loop keeps the
    // order of kept.Starts, which lets index i below match the counts in firsts.
    AddNearestBases(search, grid, kept, report);

    const TFirsts firsts = FirstsOfAll(search, grid, kept);
    for (size_t i = 0; i < kept.Starts.size(); ++i) {
        report.Starts[i].Figures[int(TBalanceFigure::BasesFirst)] = firsts.Bases[i];
        report.Starts[i].Figures[int(TBalanceFigure::PillsFirst)] = firsts.Pills[i];
        report.Starts[i].Figures[int(TBalanceFigure::LandFirst)] = firsts.Land[i];
    }
    AddSpreadAndFindings(report, !kept.Bases.empty());
    return report;
}

// Skips the landfall and first-arrival searches, since the findings depend on base times alone.
std::vector<TFinding> BalanceFindings(const TMap& map)
{
    const TKeptObjects kept(map);
    if (kept.Starts.empty() || kept.Bases.empty())
        return {};
    const TMovementGrid grid(map);
    TTravelSearch search(grid);
    TBalanceReport report;
    for (const TStartInfo& start : kept.Starts)
        report.Starts.push_back({start.X, start.Y, std::nullopt, {}});
    AddNearestBases(search, grid, kept, report);
    AddSpreadAndFindings(report, true);
    // A member of a local is not moved on return by itself, so the move is spelled out to avoid
    // copying the list.
    return std::move(report.Findings);
}

// start indexes the map's own list, so it must be a valid index there even when the kept list is
// empty.
TStartTravel TravelFromStart(const TMap& map, int start)
{
    const TMovementGrid grid(map);
    const std::vector<int> baseAt = BaseAtCell(TKeptObjects(map).Bases);
    TTravelSearch search(grid);
    const TArrivals arrivals = SearchFromStart(search, grid, baseAt, map.Start(start));

    TStartTravel travel;
    travel.CellTimes.resize(CellCount);
    TTicks farthestLand = 0, farthest = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        const TTicks time = travel.CellTimes[cell] = search.CellTime(cell);
        if (time == Unreached)
            continue;
        farthest = std::max(farthest, time);
        if (grid.IsLand(cell))
            farthestLand = std::max(farthestLand, time);
    }
    // Once land has been reached only land counts, so a longer trip over other cells does not
    // stretch the figure; a start that reaches no land falls back to the farthest cell of any
    // sort.
    travel.Farthest = arrivals.Landfall != Unreached ? farthestLand : farthest;
    // Follows the predecessors from the base back to the start, where From turns negative, then
    // reverses them into driving order. With no base reached the state is -1 and the route stays
    // empty.
    for (int state = arrivals.BaseState; state >= 0; state = search.From(state))
        travel.RouteToBase.push_back({CellX(StateCell(state)), CellY(StateCell(state))});
    std::reverse(travel.RouteToBase.begin(), travel.RouteToBase.end());
    return travel;
}
