#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Map.h"

// How the game takes what a finding describes.
enum class TSeverity : uint8_t {
    Error,   // the game refuses or misreads the file
    Warning, // the game reads it, but not as the editor shows it
    Note,    // legal, but probably a slip
};

// "error", "warning" or "note".
const char* SeverityName(TSeverity severity);

struct TFindingCell {
    int X;
    int Y;

    bool operator==(const TFindingCell& other) const { return X == other.X && Y == other.Y; }
};

struct TFinding {
    TSeverity Severity;
    std::optional<TFindingCell> Cell;
    std::string_view Code; // stable, for scripts: "pill-terrain", "terrain-in-band", ...
    std::string Text;      // one sentence in plain words
};

// What the game will refuse or misread in the map, and what looks like a slip: errors,
// then warnings, then notes; within each, the findings about the whole map first, then
// the others by Y and X. One finding per offending object or shared cell; terrain in the
// border band, and terrain in column 255, each give one finding at their first cell that
// counts the others. The balance report's warnings about starts far from every base join
// them.
std::vector<TFinding> CheckMap(const TMap& map);
