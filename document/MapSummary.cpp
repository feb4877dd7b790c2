/*
 * Boils a map down to plain figures: one scan finds how far the land reaches, and the summary
 * gathers object counts, check findings by severity and the best symmetry.
 */
#include "MapSummary.h"

#include <algorithm>

#include "MapCheck.h"

TLandSurvey SurveyLand(const TMap& map)
{
    // Without land the bounds keep their starting values, Left above Right and Top above Bottom.
    TLandSurvey land;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            if (map.Cells[x][y] == DeepSea)
                continue;
            ++land.Cells;
            // Both ends are inclusive: land at x 3 and x 7 alone gives Left 3 and Right 7, five
            // columns.
            land.Left = std::min(land.Left, x);
            land.Right = std::max(land.Right, x);
            land.Top = std::min(land.Top, y);
            land.Bottom = std::max(land.Bottom, y);
        }
    return land;
}

TMapSummary SummarizeMap(const TMap& map)
{
    TMapSummary summary;
    summary.Pills = map.Pills.Count();
    summary.Bases = map.Bases.Count();
    summary.Starts = map.Starts.Count();
    for (const TFinding& finding : CheckMap(map)) {
        switch (finding.Severity) {
        case TSeverity::Error:
            ++summary.Errors;
            break;
        case TSeverity::Warning:
            ++summary.Warnings;
            break;
        case TSeverity::Note:
            ++summary.Notes;
            break;
        }
    }
    // The symmetry measure counts the land on its way: every cell that is not Deep Sea.
    const TSymmetryScore best = BestSymmetry(map);
    summary.LandCells = best.LandCells;
    summary.Symmetry = best.Mode;
    summary.SymmetryPercent = best.LandPercent();
    return summary;
}
