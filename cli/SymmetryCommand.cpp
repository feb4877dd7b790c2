/*
 * Scores how symmetric each given map is and prints the result as text lines or as one JSON object
 * per file. RunSymmetry hands RunOverMapFiles a callback that measures one map and, with --cells,
 * also finds the cells that break the first score's mode. Both output forms are fed from the same
 * scores and cells, so they report the same findings.
 */
#include <cstdio>

#include "CheckCommand.h"
#include "Commands.h"
#include "Symmetry.h"

namespace {

std::string Rounded(double percent)
{
    // Sixteen bytes are ample for a percentage: 97.456 becomes "97.46". snprintf would cut a
    // longer text rather than overrun the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", percent);
    return text;
}

void PrintScoreLines(std::ostream& out, const std::string& fileName, const std::vector<TSymmetryScore>& scores)
{
    for (const TSymmetryScore& score : scores)
        out << fileName << ": " << SymmetryScoreText(score) << " of land, " << PercentText(score.ObjectPercent())
            << " of objects\n";
}

void PrintBreakingLines(std::ostream& out, const std::string& fileName, const TSymmetryScore& best,
                        const TAsymmetry& breaking)
{
    const std::string_view mode = SymmetryModeName(best.Mode);
    for (const TMapCell& cell : breaking.LandCells)
        out << fileName << ':' << cell.X << ',' << cell.Y << ": land breaks " << mode << '\n';
    for (const TMapCell& cell : breaking.Objects)
        out << fileName << ':' << cell.X << ',' << cell.Y << ": object breaks " << mode << '\n';
}

std::string CellsJson(const std::vector<TMapCell>& cells)
{
    // The comma goes before every cell but the first: (3,4) and (5,6) give [[3,4],[5,6]], and no
    // cells give [].
    std::string json = "[";
    for (size_t i = 0; i < cells.size(); ++i)
        json += (i > 0 ? ",[" : "[") + std::to_string(cells[i].X) + ',' + std::to_string(cells[i].Y) + ']';
    return json + ']';
}

void PrintJson(std::ostream& out, const std::string& fileName, const std::vector<TSymmetryScore>& scores,
               const TAsymmetry* breaking)
{
    std::string json = "{\"file\":" + JsonString(fileName) + ",\"modes\":[";
    for (size_t i = 0; i < scores.size(); ++i) {
        const TSymmetryScore& score = scores[i];
        if (i > 0)
            json += ',';
        json += "{\"mode\":" + JsonString(SymmetryModeCode(score.Mode)) +
                ",\"name\":" + JsonString(SymmetryModeName(score.Mode)) + ",\"centre\":[" +
                HalfCellText(score.Centre.DoubledX) + ',' + HalfCellText(score.Centre.DoubledY) +
                "],\"land_percent\":" + Rounded(score.LandPercent()) +
                ",\"object_percent\":" + Rounded(score.ObjectPercent()) +
                ",\"land_cells\":" + std::to_string(score.LandCells) +
                ",\"matching_land\":" + std::to_string(score.MatchingLand) +
                ",\"objects\":" + std::to_string(score.Objects) +
                ",\"matching_objects\":" + std::to_string(score.MatchingObjects) + '}';
    }
    json += ']';
    // A null pointer leaves the key out, so a consumer can tell "not asked for" from "nothing
    // breaks the symmetry", which gives the key with two empty lists.
    if (breaking)
        json += ",\"breaking\":{\"land\":" + CellsJson(breaking->LandCells) +
                ",\"objects\":" + CellsJson(breaking->Objects) + '}';
    out << json << "}\n";
}

} // namespace

// Measures and prints only: no result counts as a finding, so the status tells of unread files alone.
int RunSymmetry(const TParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const bool cells = args.Has("--cells");
    return RunOverMapFiles(args, out, err, [&out, cells](const std::string& file, const TMap& map, bool json) {
        const std::vector<TSymmetryScore> scores = MeasureSymmetry(map);
        TAsymmetry breaking;
        // front() needs at least one score. The breaking cells belong to that first score alone,
        // which is also the one PrintBreakingLines names.
        if (cells)
            breaking = FindAsymmetry(map, scores.front().Mode, scores.front().Centre);
        if (json) {
            PrintJson(out, file, scores, cells ? &breaking : nullptr);
        } else {
            PrintScoreLines(out, file, scores);
            if (cells)
                PrintBreakingLines(out, file, scores.front(), breaking);
        }
        return false;
    });
}
