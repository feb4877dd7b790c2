/*
 * Writes a whole map as text: a line of counts, a line for each pill, base and start, then the
 * terrain as a grid of numbers. RunDump builds the text in memory and writes it only after a
 * successful load, so a failed one puts nothing on out.
 */
#include <initializer_list>
#include <string>

#include "Commands.h"

namespace {

// The word, then every value in decimal after a single blank; the line ends with LF.
void PutLine(std::string& text, const char* word, std::initializer_list<int> values)
{
    text += word;
    for (int value : values) {
        text += ' ';
        text += std::to_string(value);
    }
    text += '\n';
}

// The counts come first, so a reader knows how many lines of each kind follow. A pill at 12, 40
// starts its line with "pill 12 40", then owner, armour and speed.
void PutObjects(std::string& text, const TMap& map)
{
    text += "version " + std::to_string(map.Header.Version) + " pills " + std::to_string(map.Pills.Count()) +
            " bases " + std::to_string(map.Bases.Count()) + " starts " + std::to_string(map.Starts.Count()) + '\n';
    for (int i = 0; i < map.Pills.Count(); ++i) {
        const TPillInfo& pill = map.Pill(i);
        PutLine(text, "pill", {pill.X, pill.Y, pill.Owner, pill.Armour, pill.Speed});
    }
    for (int i = 0; i < map.Bases.Count(); ++i) {
        const TBaseInfo& base = map.Base(i);
        PutLine(text, "base", {base.X, base.Y, base.Owner, base.Armour, base.Shells, base.Mines});
    }
    for (int i = 0; i < map.Starts.Count(); ++i) {
        const TStartInfo& start = map.Start(i);
        PutLine(text, "start", {start.X, start.Y, start.Direction});
    }
}

void PutTerrain(std::string& text, const TMap& map)
{
    // Cells is indexed by x first, but y is the outer loop, so each text line is one row of
    // MapSize values.
    for (int y = 0; y < MapSize; ++y)
        for (int x = 0; x < MapSize; ++x) {
            text += std::to_string(map.Cells[x][y]);
            text += x == MapSize - 1 ? '\n' : ' ';
        }
}

} // namespace

int RunDump(const TParsedArgs& args, std::ostream& out, std::ostream& err)
{
    TMap map;
    if (!LoadMapFile(args.Files[0], map, err))
        return ExitFileFailed;

    std::string text;
    PutObjects(text, map);
    PutTerrain(text, map);
    out << text;
    return 0;
}
