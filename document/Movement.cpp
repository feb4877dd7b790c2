#include "Movement.h"

#include <algorithm>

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

constexpr TTicks TicksAtSpeed(uint8_t speed) { return TicksPerRoadCell * RoadSpeed / speed; }

// The largest step: a diagonal at the slowest speed.
constexpr TTicks LongestStep = TicksAtSpeed(3) * 3 / 2;
constexpr size_t RingSize = 1024;
static_assert(LongestStep < RingSize, "every step fits within one turn of the ring");
static_assert(LongestStep <= UINT16_MAX, "a step's ticks fit the grid's table");

TGround GroundOf(uint8_t terrain)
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

constexpr TTicks BoatTicks[2] = {TicksAtSpeed(BoatSpeed), DiagonalTicks(TicksAtSpeed(BoatSpeed))};

} // namespace

TMovementGrid::TMovementGrid(const TMap& map) : FGround(CellCount), FFootTicks(CellCount * 2, 0)
{
    const auto setFootSpeed = [this](int cell, uint8_t speed) {
        FFootTicks[cell * 2] = TicksAtSpeed(speed);
        FFootTicks[cell * 2 + 1] = DiagonalTicks(TicksAtSpeed(speed));
    };
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            const uint8_t terrain = map.Cells[x][y];
            const int cell = CellOf(x, y);
            FGround[cell] = GroundOf(terrain);
            if (terrain < sizeof FootSpeed && FootSpeed[terrain])
                setFootSpeed(cell, FootSpeed[terrain]);
        }
    // A base hides a pill on its cell, so that cell drives as the base.
    if (map.Pills.Count() <= MaxObjectsPerKind)
        for (int i = 0; i < map.Pills.Count(); ++i)
            FGround[CellOf(map.Pill(i).X, map.Pill(i).Y)] = TGround::Wall;
    if (map.Bases.Count() <= MaxObjectsPerKind)
        for (int i = 0; i < map.Bases.Count(); ++i) {
            const int cell = CellOf(map.Base(i).X, map.Base(i).Y);
            FGround[cell] = TGround::Land;
            setFootSpeed(cell, BaseSpeed);
        }

    FSteps.assign(CellCount, 0);
    const auto isWall = [this](int x, int y) { return FGround[CellOf(x, y)] == TGround::Wall; };
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            if (isWall(x, y))
                continue;
            for (int k = 0; k < 8; ++k) {
                const int nx = x + StepX[k], ny = y + StepY[k];
                if (nx < 0 || nx >= MapSize || ny < 0 || ny >= MapSize || isWall(nx, ny))
                    continue;
                if (IsDiagonalStep(k) && isWall(nx, y) && isWall(x, ny))
                    continue;
                FSteps[CellOf(x, y)] |= uint8_t(1u << k);
            }
        }
}

int TMovementGrid::StartState(int x, int y) const
{
    const int cell = CellOf(x, y);
    return cell * 2 + (IsWater(FGround[cell]) ? 1 : 0);
}

TTravelSearch::TTravelSearch(const TMovementGrid& grid)
    : FGrid(grid), FTime(StateCount), FFirsts(StateCount), FFrom(StateCount), FBuckets(RingSize)
{
}

TTicks TTravelSearch::CellTime(int cell) const
{
    return std::min(FTime[cell * 2], FTime[cell * 2 + 1]);
}

uint16_t TTravelSearch::CellFirsts(int cell) const
{
    const TTicks time = CellTime(cell);
    if (time == Unreached)
        return 0;
    return (FTime[cell * 2] == time ? FFirsts[cell * 2] : 0) | (FTime[cell * 2 + 1] == time ? FFirsts[cell * 2 + 1] : 0);
}

void TTravelSearch::Begin(const std::vector<TSource>& sources)
{
    std::fill(FTime.begin(), FTime.end(), Unreached);
    std::fill(FFirsts.begin(), FFirsts.end(), 0);
    for (std::vector<int>& bucket : FBuckets)
        bucket.clear();
    FNow = 0;
    FWaiting = 0;
    for (const TSource& source : sources) {
        if (FTime[source.State] != 0) {
            FTime[source.State] = 0;
            FFrom[source.State] = -1;
            FBuckets[0].push_back(source.State);
            ++FWaiting;
        }
        FFirsts[source.State] |= source.Bit;
    }
}

int TTravelSearch::Next()
{
    while (FWaiting > 0) {
        std::vector<int>& bucket = FBuckets[FNow % RingSize];
        while (!bucket.empty()) {
            const int state = bucket.back();
            bucket.pop_back();
            --FWaiting;
            // A state offered again sooner left its later entry behind.
            if (FTime[state] == FNow)
                return state;
        }
        ++FNow;
    }
    return -1;
}

inline void TTravelSearch::Offer(int from, int to, TTicks time)
{
    if (time < FTime[to]) {
        FTime[to] = time;
        FFirsts[to] = FFirsts[from];
        FFrom[to] = from;
        FBuckets[time % RingSize].push_back(to);
        ++FWaiting;
    } else if (time == FTime[to]) {
        FFirsts[to] |= FFirsts[from];
    }
}

void TTravelSearch::RelaxOutward(int state)
{
    const int cell = StateCell(state);
    const bool afloat = StateAfloat(state);
    for (unsigned steps = FGrid.Steps(cell); steps; steps &= steps - 1) {
        const int k = __builtin_ctz(steps);
        const int next = cell + StepOffsets[k];
        const int nextAfloat = Arrival[afloat][int(FGrid.Ground(next))];
        if (nextAfloat < 0)
            continue;
        const TTicks step = nextAfloat ? BoatTicks[IsDiagonalStep(k)] : FGrid.FootTicks(next, IsDiagonalStep(k));
        Offer(state, next * 2 + nextAfloat, FNow + step);
    }
}

void TTravelSearch::RelaxInward(int state)
{
    const int cell = StateCell(state);
    const bool afloat = StateAfloat(state);
    const int ground = int(FGrid.Ground(cell));
    for (unsigned steps = FGrid.Steps(cell); steps; steps &= steps - 1) {
        const int k = __builtin_ctz(steps);
        const int before = cell + StepOffsets[k];
        const TTicks time = FNow + (afloat ? BoatTicks[IsDiagonalStep(k)] : FGrid.FootTicks(cell, IsDiagonalStep(k)));
        const int beforeGround = int(FGrid.Ground(before));
        for (const bool beforeAfloat : {false, true})
            if (CanStand[beforeAfloat][beforeGround] && Arrival[beforeAfloat][ground] == int(afloat))
                Offer(state, before * 2 + beforeAfloat, time);
    }
}
