#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Map.h"

// How a tank moves over the grid, as the game's speeds give it: a grid approximation of
// the game's free movement, with steps to the eight neighbours.

// Travel time in ticks; one straight step over Road takes TicksPerRoadCell. Whole ticks
// keep equal routes exactly equal, so ties between starts are ties.
using TTicks = uint32_t;
constexpr TTicks TicksPerRoadCell = 120;
constexpr TTicks Unreached = std::numeric_limits<TTicks>::max();

inline double RoadCells(TTicks ticks) { return double(ticks) / TicksPerRoadCell; }

// A state is a cell and whether the tank is afloat: Cell * 2 + (afloat ? 1 : 0), where
// Cell is X * MapSize + Y, the layout of TMap::Cells.
constexpr int CellCount = MapSize * MapSize;
constexpr int StateCount = CellCount * 2;
inline int CellOf(int x, int y) { return x * MapSize + y; }
inline int CellX(int cell) { return cell / MapSize; }
inline int CellY(int cell) { return cell % MapSize; }
inline int StateCell(int state) { return state >> 1; }
inline bool StateAfloat(int state) { return state & 1; }

// What a cell is to a moving tank.
enum class TGround : uint8_t {
    Wall,     // cannot be entered: Building, Shot Building, a pill's cell
    Sea,      // Deep Sea: only afloat
    River,    // afloat stays afloat, on foot wades
    BoatCell, // boards a boat
    Land,     // leaves the boat behind
};

// The map as the search sees it: each cell's ground, the ticks of a step on to it on foot,
// and the steps that leave it. Lists longer than the game keeps count as empty, as the
// game takes them.
class TMovementGrid {
public:
    explicit TMovementGrid(const TMap& map);

    TGround Ground(int cell) const { return FCells[cell].Ground; }
    bool IsLand(int cell) const { return FCells[cell].Ground == TGround::Land; }
    // Ticks of a step on to the cell on foot, straight or diagonal; 0 where a tank on foot
    // does not go.
    TTicks FootTicks(int cell, bool diagonal) const { return FSpeedTicks[FCells[cell].SpeedClass][diagonal]; }
    // Bit k set when step k of StepOffsets leads from the cell to a neighbour on the map
    // that is no wall, not squeezing between two walls that meet at their corners. A step
    // and its way back are both there or both missing, but from a wall none leads out.
    uint8_t Steps(int cell) const { return FCells[cell].Steps; }
    // The state a tank is in at the start's cell: afloat on water, on foot on land.
    int StartState(int x, int y) const;

private:
    // All a step reads of a cell, side by side so that it costs one cache line. The speed
    // on foot is an index into the ticks of a straight and a diagonal step at each speed;
    // index 0 for none. Four bytes, so that a cell's record is found by a shift.
    struct alignas(4) TCell {
        TGround Ground;
        uint8_t SpeedClass;
        uint8_t Steps;
    };
    std::vector<TCell> FCells;
    TTicks FSpeedTicks[5][2];
};

// The eight steps in X and Y, and as offsets in cells; the first four are straight.
constexpr int StepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int StepY[8] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr int StepOffsets[8] = {MapSize, -MapSize, 1, -1, MapSize + 1, MapSize - 1, -MapSize + 1, -MapSize - 1};
constexpr bool IsDiagonalStep(int k) { return k >= 4; }
// The step that undoes each step.
constexpr int OppositeStep[8] = {1, 0, 3, 2, 7, 6, 5, 4};

// The ticks of a diagonal step for those of a straight one: times the square root of two.
constexpr TTicks DiagonalTicks(TTicks straight)
{
    return static_cast<TTicks>((uint64_t(straight) * 1414213562u + 500000000u) / 1000000000u);
}

// Which way a search runs: from the sources out, or back from the sources as destinations,
// so that each state's time is how long a tank there takes to reach the nearest source.
enum class TDirection { Outward, Inward };

// Dijkstra over the states from sources that all begin at time 0, each with its own bit
// (at most 16). Times and the bits of the sources that reach each state first are kept
// per state; with a tie, the bits of every tied source.
class TTravelSearch {
public:
    struct TSource {
        int State;
        uint16_t Bit;
    };

    explicit TTravelSearch(const TMovementGrid& grid);

    // Runs until every reachable state is settled, or until settled(state) returns true.
    // Each state is handed to settled once, in order of time.
    template <class TSettled>
    void Run(const std::vector<TSource>& sources, TSettled settled, TDirection direction = TDirection::Outward);

    TTicks Time(int state) const { return FNodes[state].Time; }
    uint16_t Firsts(int state) const { return FNodes[state].Firsts; }
    // The state a settled state was reached from (outward; inward, the one it leads to),
    // or -1 at a source.
    int From(int state) const;
    // The sooner of the cell's two states.
    TTicks CellTime(int cell) const;
    // The bits of the sources first at the cell, at its CellTime.
    uint16_t CellFirsts(int cell) const;

private:
    // One state's search data, packed so that an offer touches one cache line. From is
    // the step k of StepOffsets that led here, times two, plus the afloat bit of the state
    // it came from; FromSource at a source.
    struct TNode {
        TTicks Time = Unreached;
        uint16_t Firsts = 0;
        uint16_t From = 0;
    };
    static constexpr uint16_t FromSource = 0xffff;
    // A waiting state in its bucket's list, newest first; Next is -1 at the end.
    struct TEntry {
        int State;
        int Next;
    };

    void Begin(const std::vector<TSource>& sources);
    // The next state to settle, or -1 when none is left.
    int Next();
    void RelaxOutward(int state);
    void RelaxInward(int state);
    void Offer(int from, uint16_t firsts, int to, int step, TTicks time);
    void Wait(int state, TTicks time);
    // Room in FEntries for the offers of one more state.
    void ReserveOffers();
    void GrowEntries();

    const TMovementGrid& FGrid;
    std::vector<TNode> FNodes;
    // A ring of buckets by time: every step costs fewer ticks than the ring holds, so
    // every waiting state lies within one turn of the ring. Each bucket is a list through
    // FEntries, which also names every state this search reached, to clear for the next.
    std::vector<int> FBucketHeads;
    std::vector<TEntry> FEntries;
    size_t FEntryCount = 0;
    TTicks FNow = 0;
    size_t FWaiting = 0;
};

template <class TSettled>
void TTravelSearch::Run(const std::vector<TSource>& sources, TSettled settled, TDirection direction)
{
    Begin(sources);
    for (int state = Next(); state >= 0; state = Next()) {
        if (settled(state))
            return;
        if (direction == TDirection::Outward)
            RelaxOutward(state);
        else
            RelaxInward(state);
    }
}
