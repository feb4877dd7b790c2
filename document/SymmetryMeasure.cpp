#include "Symmetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>

#include "Map.h"

namespace {

// How far from the middle of the land the best centre is looked for, in half cells.
constexpr int SearchReach = 8;
constexpr int SearchSpan = 2 * SearchReach + 1;

constexpr uint8_t Unmined(uint8_t code)
{
    return code >= MinedSwamp && code <= MinedGrass ? static_cast<uint8_t>(code - (MinedSwamp - Swamp)) : code;
}

int Copies(TSymmetryMode mode)
{
    return mode == TSymmetryMode::MirrorBothWays || mode == TSymmetryMode::QuarterTurns ? 4 : 2;
}

// Land cells among eight terrain codes in a word whose codes equal those of
// every partner word, as a count.
class TWordMatch {
public:
    static int Count(uint64_t codes, const uint64_t* partners, int partnerCount)
    {
        uint64_t matching = NonZeroBytes(codes ^ (Ones * DeepSea));
        for (int i = 0; i < partnerCount; ++i)
            matching &= ~NonZeroBytes(codes ^ partners[i]);
        return __builtin_popcountll(matching);
    }

private:
    static constexpr uint64_t Ones = 0x0101010101010101ull;
    // The top bit of each byte that is not zero.
    static uint64_t NonZeroBytes(uint64_t word)
    {
        constexpr uint64_t low = 0x7F7F7F7F7F7F7F7Full;
        return (((word & low) + low) | word) & ~low;
    }
};

uint64_t WordAt(const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The terrain, mines ignored, by rows and by columns, each also reversed, so
// that a row of cells and its images under any mode lie in step in memory:
// the image of cell x of a row is cell x + shift of some line.
class TTerrainLines {
public:
    explicit TTerrainLines(const TMap& map)
    {
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y) {
                const uint8_t code = Unmined(map.Cells[x][y]);
                FRows[y][x] = code;
                FReversedRows[y][MapSize - 1 - x] = code;
                FColumns[x][y] = code;
                FReversedColumns[x][MapSize - 1 - y] = code;
                if (code != DeepSea) {
                    ++FLandCells;
                    FLand[0] = std::min(FLand[0], x);
                    FLand[1] = std::min(FLand[1], y);
                    FLand[2] = std::max(FLand[2], x);
                    FLand[3] = std::max(FLand[3], y);
                }
            }
    }

    int LandCells() const { return FLandCells; }
    // The middle of the land's bounding box, or of the grid without land.
    TSymmetryCentre LandMiddle() const
    {
        if (FLandCells == 0)
            return {};
        return {FLand[0] + FLand[2], FLand[1] + FLand[3]};
    }
    uint8_t At(const TMapCell& cell) const { return FRows[cell.Y][cell.X]; }

    // The land cells in columns left..right of rows top..bottom of which every image holds the same terrain.
    int Matching(const TUpToThree<TSymmetryImage>& images, const TSymmetryCentre& centre, int left, int top,
                 int right, int bottom) const
    {
        int matching = 0;
        const int partnerCount = static_cast<int>(images.size());
        for (int y = std::max(top, FLand[1]); y <= std::min(bottom, FLand[3]); ++y) {
            const uint8_t* lines[3];
            int shifts[3];
            int first = std::max(left, FLand[0]);
            int last = std::min(right, FLand[2]);
            bool onGrid = true;
            for (int i = 0; i < partnerCount && onGrid; ++i) {
                onGrid = ImageLine(images[i], centre, y, lines[i], shifts[i]);
                // Cells whose image lies beyond the grid cannot match.
                first = std::max(first, -shifts[i]);
                last = std::min(last, MapSize - 1 - shifts[i]);
            }
            if (!onGrid)
                continue;
            const uint8_t* row = FRows[y];
            int x = first;
            uint64_t partners[3];
            for (; x + 8 <= last + 1; x += 8) {
                for (int i = 0; i < partnerCount; ++i)
                    partners[i] = WordAt(lines[i] + x + shifts[i]);
                matching += TWordMatch::Count(WordAt(row + x), partners, partnerCount);
            }
            for (; x <= last; ++x) {
                bool same = row[x] != DeepSea;
                for (int i = 0; i < partnerCount; ++i)
                    same = same && lines[i][x + shifts[i]] == row[x];
                matching += same;
            }
        }
        return matching;
    }

    // Visits every land cell, by Y, then X.
    template <typename TVisit>
    void ForEachLandCell(TVisit visit) const
    {
        for (int y = FLand[1]; y <= FLand[3]; ++y)
            for (int x = FLand[0]; x <= FLand[2]; ++x)
                if (FRows[y][x] != DeepSea)
                    visit(TMapCell{x, y});
    }

private:
    // The line that holds the images of row y's cells, cell x's at x + shift;
    // false when that line lies beyond the grid.
    bool ImageLine(TSymmetryImage image, const TSymmetryCentre& centre, int y, const uint8_t*& line, int& shift) const
    {
        const int cx2 = centre.DoubledX;
        const int cy2 = centre.DoubledY;
        int index = y;
        switch (image) {
        case TSymmetryImage::MirroredLeftRight: // (cx2 - x, y)
            line = FReversedRows[index = y];
            shift = MapSize - 1 - cx2;
            break;
        case TSymmetryImage::MirroredTopBottom: // (x, cy2 - y)
            index = cy2 - y;
            line = FRows[std::clamp(index, 0, MapSize - 1)];
            shift = 0;
            break;
        case TSymmetryImage::HalfTurned: // (cx2 - x, cy2 - y)
            index = cy2 - y;
            line = FReversedRows[std::clamp(index, 0, MapSize - 1)];
            shift = MapSize - 1 - cx2;
            break;
        case TSymmetryImage::QuarterTurned: // ((cx2 - cy2) / 2 + y, (cx2 + cy2) / 2 - x)
            index = (cx2 - cy2) / 2 + y;
            line = FReversedColumns[std::clamp(index, 0, MapSize - 1)];
            shift = MapSize - 1 - (cx2 + cy2) / 2;
            break;
        case TSymmetryImage::ThreeQuartersTurned: // ((cx2 + cy2) / 2 - y, (cy2 - cx2) / 2 + x)
            index = (cx2 + cy2) / 2 - y;
            line = FColumns[std::clamp(index, 0, MapSize - 1)];
            shift = (cy2 - cx2) / 2;
            break;
        }
        return index >= 0 && index < MapSize;
    }

    // A quarter of a megabyte: kept off the stack of whatever thread measures.
    struct TLines {
        uint8_t Rows[MapSize][MapSize];
        uint8_t ReversedRows[MapSize][MapSize];
        uint8_t Columns[MapSize][MapSize];
        uint8_t ReversedColumns[MapSize][MapSize];
    };
    std::unique_ptr<TLines> FLines = std::make_unique<TLines>();
    uint8_t (&FRows)[MapSize][MapSize] = FLines->Rows;
    uint8_t (&FReversedRows)[MapSize][MapSize] = FLines->ReversedRows;
    uint8_t (&FColumns)[MapSize][MapSize] = FLines->Columns;
    uint8_t (&FReversedColumns)[MapSize][MapSize] = FLines->ReversedColumns;
    int FLandCells = 0;
    std::array<int, 4> FLand{MapSize, MapSize, -1, -1}; // left, top, right, bottom
};

// Which kinds of object stand on each cell, a bit each.
class TObjectCells {
public:
    explicit TObjectCells(const TMap& map)
    {
        for (int i = 0; i < map.Pills.Count(); ++i)
            Add(map.Pill(i).X, map.Pill(i).Y, 0);
        for (int i = 0; i < map.Bases.Count(); ++i)
            Add(map.Base(i).X, map.Base(i).Y, 1);
        for (int i = 0; i < map.Starts.Count(); ++i)
            Add(map.Start(i).X, map.Start(i).Y, 2);
    }

    struct TObject {
        TMapCell Cell;
        uint8_t Kind;
    };
    const std::vector<TObject>& Objects() const { return FObjects; }
    bool Holds(const TMapCell& cell, uint8_t kind) const { return FKinds[cell.X * MapSize + cell.Y] & (1u << kind); }

private:
    void Add(int x, int y, uint8_t kind)
    {
        FObjects.push_back({{x, y}, kind});
        FKinds[x * MapSize + y] |= static_cast<uint8_t>(1u << kind);
    }

    std::vector<TObject> FObjects;
    std::vector<uint8_t> FKinds = std::vector<uint8_t>(MapSize * MapSize);
};

bool LandMatches(const TTerrainLines& terrain, const TUpToThree<TSymmetryImage>& images,
                 const TSymmetryCentre& centre, const TMapCell& cell)
{
    const uint8_t code = terrain.At(cell);
    for (const TSymmetryImage image : images) {
        const TMapCell partner = ImageOf(image, centre, cell);
        if (!IsOnGrid(partner) || terrain.At(partner) != code)
            return false;
    }
    return true;
}

bool ObjectMatches(const TObjectCells& objects, const TUpToThree<TSymmetryImage>& images,
                   const TSymmetryCentre& centre, const TObjectCells::TObject& object)
{
    for (const TSymmetryImage image : images) {
        const TMapCell partner = ImageOf(image, centre, object.Cell);
        if (!IsOnGrid(partner) || !objects.Holds(partner, object.Kind))
            return false;
    }
    return true;
}

// Every cell of an orbit (a cell and its images) matches when the orbit lies on
// the grid and holds one kind of land, and none does otherwise; so each orbit is
// measured once, at its cell right of and below the centre, and counted with its size.
int MatchingLand(const TTerrainLines& terrain, TSymmetryMode mode, const TSymmetryCentre& centre)
{
    const TUpToThree<TSymmetryImage> images = ImagesOf(mode, centre);
    const auto region = [&](int left, int top, int right, int bottom) {
        return terrain.Matching(images, centre, left, top, right, bottom);
    };
    constexpr int all = MapSize - 1;
    // The column or row of the axis, beyond the grid when the axis runs between cells.
    const int axisX = centre.DoubledX % 2 ? -1 : centre.DoubledX / 2;
    const int axisY = centre.DoubledY % 2 ? -1 : centre.DoubledY / 2;
    const int rightX = centre.DoubledX / 2 + 1;
    const int belowY = centre.DoubledY / 2 + 1;
    switch (mode) {
    case TSymmetryMode::Off:
        return terrain.LandCells();
    case TSymmetryMode::MirrorLeftRight:
        return 2 * region(rightX, 0, all, all) + region(axisX, 0, axisX, all);
    case TSymmetryMode::MirrorTopBottom:
        return 2 * region(0, belowY, all, all) + region(0, axisY, all, axisY);
    case TSymmetryMode::MirrorBothWays:
        return 4 * region(rightX, belowY, all, all) + 2 * region(axisX, belowY, axisX, all) +
               2 * region(rightX, axisY, all, axisY) + region(axisX, axisY, axisX, axisY);
    case TSymmetryMode::QuarterTurns:
        if (centre.AllowsQuarterTurns())
            return 4 * region(rightX, (centre.DoubledY + 1) / 2, all, all) + region(axisX, axisY, axisX, axisY);
        [[fallthrough]];
    case TSymmetryMode::HalfTurn:
        return 2 * region(0, belowY, all, all) + 2 * region(rightX, axisY, all, axisY) +
               region(axisX, axisY, axisX, axisY);
    }
    return 0;
}

TSymmetryScore Score(const TTerrainLines& terrain, const TObjectCells& objects, TSymmetryMode mode,
                     const TSymmetryCentre& centre, int matchingLand)
{
    const TUpToThree<TSymmetryImage> images = ImagesOf(mode, centre);
    TSymmetryScore score{mode, centre, terrain.LandCells(), matchingLand,
                         static_cast<int>(objects.Objects().size()), 0};
    for (const TObjectCells::TObject& object : objects.Objects())
        score.MatchingObjects += ObjectMatches(objects, images, centre, object);
    return score;
}

// The centres tried, nearest the middle first, so that the first best found is the nearest.
std::vector<TSymmetryCentre> CentresAround(const TSymmetryCentre& middle)
{
    std::vector<TSymmetryCentre> centres;
    for (int dy = -SearchReach; dy <= SearchReach; ++dy)
        for (int dx = -SearchReach; dx <= SearchReach; ++dx)
            centres.push_back({middle.DoubledX + dx, middle.DoubledY + dy});
    std::stable_sort(centres.begin(), centres.end(), [&](const TSymmetryCentre& a, const TSymmetryCentre& b) {
        const auto distance = [&](const TSymmetryCentre& c) {
            return std::abs(c.DoubledX - middle.DoubledX) + std::abs(c.DoubledY - middle.DoubledY);
        };
        return distance(a) < distance(b);
    });
    return centres;
}

struct TCandidate {
    TSymmetryCentre Centre;
    int Bound;
    // Its place among the centres, nearest the middle first.
    int Order;
};

// The best centre among candidates, each with an upper bound on its matching
// land: candidates are measured by decreasing bound until no bound can reach the best.
std::pair<TSymmetryCentre, int> BestBounded(const TTerrainLines& terrain, TSymmetryMode mode,
                                            std::vector<TCandidate> candidates)
{
    std::sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
        return std::tuple(-a.Bound, a.Order) < std::tuple(-b.Bound, b.Order);
    });
    TCandidate best{candidates.front().Centre, -1, 0};
    for (const TCandidate& candidate : candidates) {
        if (candidate.Bound < best.Bound)
            break;
        const int matching = MatchingLand(terrain, mode, candidate.Centre);
        if (std::tuple(-matching, candidate.Order) < std::tuple(-best.Bound, best.Order))
            best = {candidate.Centre, matching, candidate.Order};
    }
    return {best.Centre, best.Bound};
}

} // namespace

double TSymmetryScore::LandPercent() const
{
    return LandCells == 0 ? 100.0 : 100.0 * MatchingLand / LandCells;
}

double TSymmetryScore::ObjectPercent() const
{
    return Objects == 0 ? 100.0 : 100.0 * MatchingObjects / Objects;
}

TSymmetryScore ScoreSymmetry(const TMap& map, TSymmetryMode mode, const TSymmetryCentre& centre)
{
    const TTerrainLines terrain(map);
    return Score(terrain, TObjectCells(map), mode, centre, MatchingLand(terrain, mode, centre));
}

std::vector<TSymmetryScore> MeasureSymmetry(const TMap& map)
{
    const TTerrainLines terrain(map);
    const TObjectCells objects(map);
    const TSymmetryCentre middle = terrain.LandMiddle();
    const std::vector<TSymmetryCentre> centres = CentresAround(middle);

    // The mirrors measured once per line; a half turn once per centre. Every cell that
    // keeps both mirrors or all quarter turns keeps the half turn too, and both mirrors
    // need each mirror: those counts bound the four-copy modes, which are measured
    // only where the bound can still beat the best.
    std::array<int, SearchSpan> leftRight{};
    std::array<int, SearchSpan> topBottom{};
    for (int i = 0; i < SearchSpan; ++i) {
        leftRight[i] = MatchingLand(terrain, TSymmetryMode::MirrorLeftRight,
                                    {middle.DoubledX - SearchReach + i, middle.DoubledY});
        topBottom[i] = MatchingLand(terrain, TSymmetryMode::MirrorTopBottom,
                                    {middle.DoubledX, middle.DoubledY - SearchReach + i});
    }
    const auto lineIndex = [](int doubled, int middleDoubled) { return doubled - middleDoubled + SearchReach; };
    const auto bestLine = [&](const std::array<int, SearchSpan>& counts, int middleDoubled) {
        int best = SearchReach;
        for (int distance = 1; distance <= SearchReach; ++distance)
            for (const int i : {SearchReach - distance, SearchReach + distance})
                if (counts[i] > counts[best])
                    best = i;
        return std::pair(middleDoubled - SearchReach + best, counts[best]);
    };

    std::vector<TCandidate> bothWays;
    std::vector<TCandidate> quarterTurns;
    std::pair<TSymmetryCentre, int> halfTurn{middle, -1};
    for (int order = 0; order < static_cast<int>(centres.size()); ++order) {
        const TSymmetryCentre& centre = centres[order];
        const int half = MatchingLand(terrain, TSymmetryMode::HalfTurn, centre);
        if (half > halfTurn.second)
            halfTurn = {centre, half};
        const int mirrors = std::min(leftRight[lineIndex(centre.DoubledX, middle.DoubledX)],
                                     topBottom[lineIndex(centre.DoubledY, middle.DoubledY)]);
        bothWays.push_back({centre, std::min(half, mirrors), order});
        if (centre.AllowsQuarterTurns())
            quarterTurns.push_back({centre, half, order});
    }

    const auto [leftRightX, leftRightMatching] = bestLine(leftRight, middle.DoubledX);
    const auto [topBottomY, topBottomMatching] = bestLine(topBottom, middle.DoubledY);
    const auto [bothCentre, bothMatching] = BestBounded(terrain, TSymmetryMode::MirrorBothWays, bothWays);
    const auto [quarterCentre, quarterMatching] = BestBounded(terrain, TSymmetryMode::QuarterTurns, quarterTurns);
    std::vector<TSymmetryScore> scores{
        Score(terrain, objects, TSymmetryMode::MirrorLeftRight, {leftRightX, middle.DoubledY}, leftRightMatching),
        Score(terrain, objects, TSymmetryMode::MirrorTopBottom, {middle.DoubledX, topBottomY}, topBottomMatching),
        Score(terrain, objects, TSymmetryMode::MirrorBothWays, bothCentre, bothMatching),
        Score(terrain, objects, TSymmetryMode::HalfTurn, halfTurn.first, halfTurn.second),
        Score(terrain, objects, TSymmetryMode::QuarterTurns, quarterCentre, quarterMatching),
    };
    std::stable_sort(scores.begin(), scores.end(), [](const TSymmetryScore& a, const TSymmetryScore& b) {
        return std::tuple(a.MatchingLand, a.MatchingObjects, Copies(a.Mode)) >
               std::tuple(b.MatchingLand, b.MatchingObjects, Copies(b.Mode));
    });
    return scores;
}

TSymmetryScore BestSymmetry(const TMap& map)
{
    return MeasureSymmetry(map).front();
}

TAsymmetry FindAsymmetry(const TMap& map, TSymmetryMode mode, const TSymmetryCentre& centre)
{
    const TTerrainLines terrain(map);
    const TObjectCells objects(map);
    const TUpToThree<TSymmetryImage> images = ImagesOf(mode, centre);
    TAsymmetry found;
    terrain.ForEachLandCell([&](const TMapCell& cell) {
        if (!LandMatches(terrain, images, centre, cell))
            found.LandCells.push_back(cell);
    });
    for (const TObjectCells::TObject& object : objects.Objects())
        if (!ObjectMatches(objects, images, centre, object))
            found.Objects.push_back(object.Cell);
    std::sort(found.Objects.begin(), found.Objects.end(),
              [](const TMapCell& a, const TMapCell& b) { return std::tie(a.Y, a.X) < std::tie(b.Y, b.X); });
    return found;
}
