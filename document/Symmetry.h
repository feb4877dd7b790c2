#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Map.h"

// How the halves or quarters of a map answer each other.
enum class TSymmetryMode : uint8_t {
    Off,
    MirrorLeftRight,
    MirrorTopBottom,
    MirrorBothWays, // four copies
    HalfTurn,       // two copies
    QuarterTurns,   // four copies
};

// Every mode but Off, in menu order.
constexpr TSymmetryMode SymmetricModes[] = {TSymmetryMode::MirrorLeftRight, TSymmetryMode::MirrorTopBottom,
                                            TSymmetryMode::MirrorBothWays, TSymmetryMode::HalfTurn,
                                            TSymmetryMode::QuarterTurns};

// "Off", "Mirror Left–Right", "Mirror Top–Bottom", "Mirror Both Ways", "Half Turn", "Quarter Turns".
std::string_view SymmetryModeName(TSymmetryMode mode);
// "off", "mirror-left-right", ..., "quarter-turns": stable, for scripts.
std::string_view SymmetryModeCode(TSymmetryMode mode);

// A point on the half-cell grid, doubled so that it stays whole: (255, 255)
// is (127.5, 127.5), the middle of the grid, which maps the editable area onto itself.
struct TSymmetryCentre {
    int DoubledX = 255;
    int DoubledY = 255;

    // A quarter turn keeps cells on cells only when both coordinates are whole or both half.
    bool AllowsQuarterTurns() const { return (DoubledX + DoubledY) % 2 == 0; }
    bool operator==(const TSymmetryCentre& other) const
    {
        return DoubledX == other.DoubledX && DoubledY == other.DoubledY;
    }
    bool operator!=(const TSymmetryCentre& other) const { return !(*this == other); }
};

// A mode about a centre: what the open document mirrors its edits by.
struct TSymmetry {
    TSymmetryMode Mode = TSymmetryMode::Off;
    TSymmetryCentre Centre;

    bool IsOn() const { return Mode != TSymmetryMode::Off; }
    bool operator==(const TSymmetry& other) const { return Mode == other.Mode && Centre == other.Centre; }
    bool operator!=(const TSymmetry& other) const { return !(*this == other); }
};

// "127.5", "128": a doubled half-cell coordinate as a number.
std::string HalfCellText(int doubled);
// "(127.5, 128)".
std::string SymmetryCentreText(const TSymmetryCentre& centre);
// "Half Turn about (127.5, 128)".
std::string SymmetryText(const TSymmetry& symmetry);

struct TMapCell {
    int X;
    int Y;

    bool operator==(const TMapCell& other) const { return X == other.X && Y == other.Y; }
    bool operator!=(const TMapCell& other) const { return !(*this == other); }
};

inline bool IsOnGrid(const TMapCell& cell)
{
    return IsOnGrid(cell.X, cell.Y);
}

// At most three items, kept in place: no mode makes more than three images of a cell,
// and a brush stroke asks for them at every cell it paints.
template <typename T>
class TUpToThree {
public:
    TUpToThree() = default;
    TUpToThree(std::initializer_list<T> items)
    {
        for (const T& item : items)
            push_back(item);
    }
    void push_back(const T& item) { FItems[FCount++] = item; }
    const T* begin() const { return FItems.data(); }
    const T* end() const { return FItems.data() + FCount; }
    size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    const T& operator[](size_t i) const { return FItems[i]; }
    bool operator==(const TUpToThree& other) const
    {
        return FCount == other.FCount && std::equal(begin(), end(), other.begin());
    }

private:
    std::array<T, 3> FItems{};
    size_t FCount = 0;
};

// One way a cell is carried onto a partner. The turns are anticlockwise as
// the map is seen, which is the way start directions count.
enum class TSymmetryImage : uint8_t {
    MirroredLeftRight,
    MirroredTopBottom,
    HalfTurned,
    QuarterTurned,
    ThreeQuartersTurned,
};

// The images a mode makes of each cell, the cell itself not counted; none for Off.
// Under Quarter Turns about a centre that does not allow them, only the half turn.
TUpToThree<TSymmetryImage> ImagesOf(TSymmetryMode mode, const TSymmetryCentre& centre);
// Possibly beyond the grid.
TMapCell ImageOf(TSymmetryImage image, const TSymmetryCentre& centre, const TMapCell& cell);
// A start's direction (0 to 15, d x 22.5 degrees anticlockwise from +X) on the partner.
uint8_t ImageDirection(TSymmetryImage image, uint8_t direction);

struct TPartner {
    TMapCell Cell;
    TSymmetryImage Image;
};
// Every image of cell but the cell itself, each once, possibly beyond the grid.
TUpToThree<TPartner> PartnersOf(TSymmetryMode mode, const TSymmetryCentre& centre, const TMapCell& cell);
// The partner cells an edit of cell reaches: each inside the editable area,
// each once, the cell itself left out.
TUpToThree<TPartner> EditablePartners(TSymmetryMode mode, const TSymmetryCentre& centre, const TMapCell& cell);

// How well a map keeps a mode about a centre. A land cell (any but Deep Sea)
// matches when every image of it lies on the grid and holds the same terrain,
// mines ignored; an object matches when an object of its kind stands on every image.
struct TSymmetryScore {
    TSymmetryMode Mode = TSymmetryMode::Off;
    TSymmetryCentre Centre;
    int LandCells = 0;
    int MatchingLand = 0;
    int Objects = 0;
    int MatchingObjects = 0;

    // 100 when there is nothing to match.
    double LandPercent() const;
    double ObjectPercent() const;
};

// "99.6 %", "100 %": rounded down to a tenth, so that only a full match reads 100.
std::string PercentText(double percent);
// "Half Turn about (127.5, 128), 99.6 %": the mode, its centre and its share of matching land.
std::string SymmetryScoreText(const TSymmetryScore& score);

TSymmetryScore ScoreSymmetry(const TMap& map, TSymmetryMode mode, const TSymmetryCentre& centre);
// Every mode but Off with its best centre, best first: by matching land, then
// matching objects, then the modes with more copies. The centres tried lie
// within 4 cells each way of the middle of the land's bounding box (the grid's middle without land);
// among equal centres the one nearest that middle wins.
std::vector<TSymmetryScore> MeasureSymmetry(const TMap& map);
TSymmetryScore BestSymmetry(const TMap& map);

// What breaks a mode about a centre: the land cells and the objects that do
// not match, each by Y, then X.
struct TAsymmetry {
    std::vector<TMapCell> LandCells;
    std::vector<TMapCell> Objects;
};
TAsymmetry FindAsymmetry(const TMap& map, TSymmetryMode mode, const TSymmetryCentre& centre);
