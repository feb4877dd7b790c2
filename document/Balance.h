#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Map.h"
#include "MapCheck.h"
#include "Movement.h"

// How fair each start is: what a tank spawning there reaches, and how soon, beside the
// other starts. Times are in road cells, over the grid of the movement model.

enum class TBalanceFigure {
    Landfall,      // time to the first land cell
    BaseTime,      // time to the nearest base
    BasesFirst,    // bases it reaches before every other start (ties count for each)
    PillsFirst,    // pills likewise, a pill reached at the first cell next to it
    LandFirst,     // land cells likewise
    PillsNearBase, // pills within firing range of its nearest base
};
constexpr int BalanceFigureCount = 6;

struct TBalanceFigureName {
    const char* Heading; // "Base time", for tables
    const char* Key;     // "base_time", for scripts
    bool IsTime;
};
const TBalanceFigureName& BalanceFigureName(TBalanceFigure figure);

// "12.4" for a time, "3" for a count ("2.5" for a median between two), "none" for no value.
std::string BalanceFigureText(TBalanceFigure figure, const std::optional<double>& value);

// A pill fires at what lies within this many cells of it, centre to centre.
constexpr double PillRange = 8.5;

struct TStartBalance {
    int X, Y;
    std::optional<TFindingCell> NearestBase;
    // Empty where the start never lands, reaches no base, or has no base to guard.
    std::array<std::optional<double>, BalanceFigureCount> Figures;

    const std::optional<double>& operator[](TBalanceFigure figure) const { return Figures[int(figure)]; }
};

struct TBalanceSpread {
    double Lowest, Median, Highest;
};

struct TBalanceReport {
    std::vector<TStartBalance> Starts; // in the map's order
    // Over the starts that have the figure; empty when none has it.
    std::array<std::optional<TBalanceSpread>, BalanceFigureCount> Spread;
    // A warning at each start whose nearest base lies more than 1.5 times the median away,
    // or that reaches none of the map's bases.
    std::vector<TFinding> Findings;
};

// Lists longer than the game keeps count as empty, as the game takes them.
TBalanceReport BalanceReport(const TMap& map);
// The report's findings alone, for the map check: only what they need is worked out.
std::vector<TFinding> BalanceFindings(const TMap& map);

// The travel time from one start to every cell and its route to its nearest base.
struct TStartTravel {
    std::vector<TTicks> CellTimes; // by CellOf; Unreached where it never gets
    TTicks Farthest = 0;           // the latest time of a reached cell
    std::vector<TFindingCell> RouteToBase; // from the start to the base; empty when none
};
TStartTravel TravelFromStart(const TMap& map, int start);
