#include "Movement.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>

#include "ObjectRules.h"

namespace {

// A tank's top speed on each terrain in the game's units, where Road is 16; 0 where it
// cannot drive. The figures are the game's own terrain speeds; a mine does not slow a tank,
// so a mined cell drives as its terrain.
constexpr uint8_t RoadSpeed = 16;
constexpr uint8_t FootSpeed[] = {
    0,  // Building
    3,  // River, driving through it
    3,  // Swamp
    3,  // Crater
    16, // Road
    6,  // Forest
    3,  // Rubble
    12, // Grass
    0,  // Damage: a shot building, still a wall
    0,  // Boat: boarded, so it moves at BoatSpeed
    3,  // mined Swamp
    3,  // mined Crater
    16, // mined Road
    6,  // mined Forest
    3,  // mined Rubble
    12, // mined Grass
    0,  // Deep Sea: a tank on foot drowns
};
static_assert(sizeof FootSpeed == DeepSea + 1, "one speed for every terrain code");
// A boat over Deep Sea, River and Boat cells, and a tank driving on to a base: the game
// moves both at Road speed.
constexpr uint8_t BoatSpeed = 16;
constexpr uint8_t BaseSpeed = 16;

// Every speed above, in the order the grid numbers them; 0 for none.
constexpr uint8_t Speeds[] = {0, 3, 6, 12, 16};

constexpr TTicks TicksAtSpeed(uint8_t speed) { return TicksPerRoadCell * RoadSpeed / speed; }

// The largest step: a diagonal at the slowest speed.
constexpr TTicks LongestStep = TicksAtSpeed(3) * 3 / 2;
constexpr size_t RingSize = 1024;
static_assert(LongestStep < RingSize, "every step fits within one turn of the ring");
static_assert(LongestStep <= UINT16_MAX, "a step's ticks fit the grid's table");

// The steps left from a cell for each set of walls around it (bit k: step k's neighbour),
// refusing a diagonal between two walls that meet at their corners.
constexpr std::array<uint8_t, 256> StepsBetweenWalls = [] {
    // The two straight steps either side of each diagonal.
    constexpr int SideSteps[8][2] = {{}, {}, {}, {}, {0, 2}, {0, 3}, {1, 2}, {1, 3}};
    std::array<uint8_t, 256> table{};
    for (unsigned walls = 0; walls < 256; ++walls)
        for (int k = 0; k < 8; ++k) {
            const bool squeezed = IsDiagonalStep(k) && (walls >> SideSteps[k][0] & 1) && (walls >> SideSteps[k][1] & 1);
            if (!(walls >> k & 1) && !squeezed)
                table[walls] |= uint8_t(1u << k);
        }
    return table;
}();

constexpr TGround GroundOf(uint8_t terrain)
{
    switch (terrain) {
    case DeepSea:
        return TGround::Sea;
    case River:
        return TGround::River;
    case Boat:
        return TGround::BoatCell;
    default:
        return terrain < sizeof FootSpeed && FootSpeed[terrain] ? TGround::Land : TGround::Wall;
    }
}

bool IsWater(TGround ground)
{
    return ground == TGround::Sea || ground == TGround::River || ground == TGround::BoatCell;
}

// Whether a tank on foot (or afloat) that steps on to each ground arrives afloat (1) or on
// foot (0); -1 where it cannot go. By TGround: Wall, Sea, River, BoatCell, Land.
constexpr int8_t Arrival[2][5] = {{-1, -1, 0, 1, 0}, {-1, 1, 1, 1, 0}};
// Where a tank stands on foot (or afloat): a boat floats on water, a tank on foot wades a
// river or drives on land.
constexpr bool CanStand[2][5] = {{false, false, true, false, true}, {false, true, true, true, false}};

// Back from a state afloat (or on foot) on each ground, the states of a neighbour on each
// ground that step on to it: bit 0 on foot, bit 1 afloat.
constexpr std::array<std::array<std::array<uint8_t, 5>, 5>, 2> ArrivingFrom = [] {
    std::array<std::array<std::array<uint8_t, 5>, 5>, 2> table{};
    for (int afloat = 0; afloat < 2; ++afloat)
        for (int ground = 0; ground < 5; ++ground)
            for (int before = 0; before < 5; ++before)
                for (int beforeAfloat = 0; beforeAfloat < 2; ++beforeAfloat)
                    if (Arrival[beforeAfloat][ground] == afloat && CanStand[beforeAfloat][before])
                        table[afloat][ground][before] |= uint8_t(1u << beforeAfloat);
    return table;
}();

constexpr uint8_t SpeedClassOf(uint8_t speed)
{
    for (size_t i = 0; i < std::size(Speeds); ++i)
        if (Speeds[i] == speed)
            return static_cast<uint8_t>(i);
    return 0;
}

// Each byte's ground and speed class on foot, so the grid is built by looking up each
// cell; bytes past the last terrain code are walls.
struct TTerrainTable {
    TGround Ground[256];
    uint8_t SpeedClass[256];
};
constexpr TTerrainTable TerrainTable = [] {
    TTerrainTable table{};
    for (unsigned terrain = 0; terrain < 256; ++terrain) {
        table.Ground[terrain] = GroundOf(uint8_t(terrain));
        table.SpeedClass[terrain] = terrain < sizeof FootSpeed ? SpeedClassOf(FootSpeed[terrain]) : 0;
    }
    return table;
}();

constexpr TTicks BoatTicks[2] = {TicksAtSpeed(BoatSpeed), DiagonalTicks(TicksAtSpeed(BoatSpeed))};

} // namespace

TMovementGrid::TMovementGrid(const TMap& map) : FCells(CellCount), FSpeedTicks{}
{
    static_assert(std::size(Speeds) == std::extent_v<decltype(FSpeedTicks)>, "a row of step ticks for each speed");
    for (size_t i = 1; i < std::size(Speeds); ++i) {
        FSpeedTicks[i][0] = TicksAtSpeed(Speeds[i]);
        FSpeedTicks[i][1] = DiagonalTicks(TicksAtSpeed(Speeds[i]));
    }
    const uint8_t* terrain = &map.Cells[0][0];
    for (int cell = 0; cell < CellCount; ++cell) {
        FCells[cell].Ground = TerrainTable.Ground[terrain[cell]];
        FCells[cell].SpeedClass = TerrainTable.SpeedClass[terrain[cell]];
    }
    // A base hides a pill on its cell, so that cell drives as the base.
    if (map.Pills.Count() <= MaxObjectsPerKind)
        for (int i = 0; i < map.Pills.Count(); ++i)
            FCells[CellOf(map.Pill(i).X, map.Pill(i).Y)].Ground = TGround::Wall;
    if (map.Bases.Count() <= MaxObjectsPerKind)
        for (int i = 0; i < map.Bases.Count(); ++i) {
            const int cell = CellOf(map.Base(i).X, map.Base(i).Y);
            FCells[cell].Ground = TGround::Land;
            FCells[cell].SpeedClass = SpeedClassOf(BaseSpeed);
        }

    // Walls on a grid with a border of walls, so that steps off the map need no check.
    constexpr int Side = MapSize + 2;
    std::vector<uint8_t> walls(Side * Side, 1);
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            walls[(x + 1) * Side + y + 1] = FCells[CellOf(x, y)].Ground == TGround::Wall;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            const uint8_t* at = &walls[(x + 1) * Side + y + 1];
            if (*at)
                continue;
            // Bit k for step k of StepOffsets.
            const unsigned wallsAround = at[Side] | at[-Side] << 1 | at[1] << 2 | at[-1] << 3 | at[Side + 1] << 4 |
                                         at[Side - 1] << 5 | at[-Side + 1] << 6 | at[-Side - 1] << 7;
            FCells[CellOf(x, y)].Steps = StepsBetweenWalls[wallsAround];
        }
}

int TMovementGrid::StartState(int x, int y) const
{
    const int cell = CellOf(x, y);
    return cell * 2 + (IsWater(FCells[cell].Ground) ? 1 : 0);
}

TTravelSearch::TTravelSearch(const TMovementGrid& grid)
    : FGrid(grid), FNodes(StateCount), FBucketHeads(RingSize, -1)
{
}

inline void TTravelSearch::ReserveOffers()
{
    // A state makes at most two offers for each of its eight steps.
    if (FEntryCount + 16 > FEntries.size())
        GrowEntries();
}

void TTravelSearch::GrowEntries()
{
    FEntries.resize(std::max<size_t>(FEntries.size() * 2, 4096));
}

int TTravelSearch::From(int state) const
{
    const uint16_t from = FNodes[state].From;
    if (from == FromSource)
        return -1;
    return (StateCell(state) - StepOffsets[from >> 1]) * 2 + (from & 1);
}

TTicks TTravelSearch::CellTime(int cell) const
{
    return std::min(FNodes[cell * 2].Time, FNodes[cell * 2 + 1].Time);
}

uint16_t TTravelSearch::CellFirsts(int cell) const
{
    const TTicks time = CellTime(cell);
    if (time == Unreached)
        return 0;
    const TNode& foot = FNodes[cell * 2];
    const TNode& afloat = FNodes[cell * 2 + 1];
    return (foot.Time == time ? foot.Firsts : 0) | (afloat.Time == time ? afloat.Firsts : 0);
}

void TTravelSearch::Begin(const std::vector<TSource>& sources)
{
    // A search that stopped early reached few states: only those are cleared.
    if (FEntryCount < FNodes.size() / 4)
        for (size_t i = 0; i < FEntryCount; ++i)
            FNodes[FEntries[i].State] = TNode{};
    else
        std::fill(FNodes.begin(), FNodes.end(), TNode{});
    FEntryCount = 0;
    std::fill(FBucketHeads.begin(), FBucketHeads.end(), -1);
    FNow = 0;
    FWaiting = 0;
    for (const TSource& source : sources) {
        TNode& node = FNodes[source.State];
        if (node.Time != 0) {
            ReserveOffers();
            node.Time = 0;
            node.From = FromSource;
            Wait(source.State, 0);
        }
        node.Firsts |= source.Bit;
    }
}

inline void TTravelSearch::Wait(int state, TTicks time)
{
    int& head = FBucketHeads[time % RingSize];
    FEntries[FEntryCount] = {state, head};
    head = static_cast<int>(FEntryCount++);
    ++FWaiting;
}



int TTravelSearch::Next()
{
    while (FWaiting > 0) {
        int& head = FBucketHeads[FNow % RingSize];
        while (head >= 0) {
            const TEntry entry = FEntries[head];
            head = entry.Next;
            --FWaiting;
            // A state offered again sooner left its later entry behind.
            if (FNodes[entry.State].Time == FNow)
                return entry.State;
        }
        ++FNow;
    }
    return -1;
}

inline void TTravelSearch::Offer(int from, uint16_t firsts, int to, int step, TTicks time)
{
    TNode& node = FNodes[to];
    if (time < node.Time) {
        node.Time = time;
        node.Firsts = firsts;
        node.From = static_cast<uint16_t>(step << 1 | (from & 1));
        Wait(to, time);
    } else if (time == node.Time) {
        node.Firsts |= firsts;
    }
}

void TTravelSearch::RelaxOutward(int state)
{
    ReserveOffers();
    const int cell = StateCell(state);
    const bool afloat = StateAfloat(state);
    const uint16_t firsts = FNodes[state].Firsts;
    for (unsigned steps = FGrid.Steps(cell); steps; steps &= steps - 1) {
        const int k = __builtin_ctz(steps);
        const int next = cell + StepOffsets[k];
        const int nextAfloat = Arrival[afloat][int(FGrid.Ground(next))];
        if (nextAfloat < 0)
            continue;
        const TTicks step = nextAfloat ? BoatTicks[IsDiagonalStep(k)] : FGrid.FootTicks(next, IsDiagonalStep(k));
        Offer(state, firsts, next * 2 + nextAfloat, k, FNow + step);
    }
}

void TTravelSearch::RelaxInward(int state)
{
    ReserveOffers();
    const int cell = StateCell(state);
    const bool afloat = StateAfloat(state);
    const uint16_t firsts = FNodes[state].Firsts;
    const std::array<uint8_t, 5>& arriving = ArrivingFrom[afloat][int(FGrid.Ground(cell))];
    const TTicks straight = FNow + (afloat ? BoatTicks[0] : FGrid.FootTicks(cell, false));
    const TTicks diagonal = FNow + (afloat ? BoatTicks[1] : FGrid.FootTicks(cell, true));
    for (unsigned steps = FGrid.Steps(cell); steps; steps &= steps - 1) {
        const int k = __builtin_ctz(steps);
        const int before = cell + StepOffsets[k];
        const TTicks time = IsDiagonalStep(k) ? diagonal : straight;
        const unsigned from = arriving[int(FGrid.Ground(before))];
        // Before leads to this cell, which lies the opposite step away from it.
        if (from & 1)
            Offer(state, firsts, before * 2, OppositeStep[k], time);
        if (from & 2)
            Offer(state, firsts, before * 2 + 1, OppositeStep[k], time);
    }
}
