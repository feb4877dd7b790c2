/*
 * Checks which cells a brush stroke paints when the pointer jumps. A TBrushStroke keeps state
 * between PaintTo calls: each call goes on from the position of the last one, and the mine toggle
 * skips cells the stroke has toggled before, so the order of calls matters. Where the painted
 * cells are judged as a set, they are found by comparing the map with a fresh one.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>

#include "Brush.h"
#include "EditingTestSupport.h"

namespace {

// Whether every cell of the set is reached from start through cells of the set sharing a side.
bool SideConnected(const TCellSet& cells, std::pair<int, int> start)
{
    // start goes in unchecked, so it must be one of the cells. Then reached stays a subset of
    // cells, and equal sizes mean that every cell was reached.
    TCellSet reached{start};
    std::queue<std::pair<int, int>> next;
    next.push(start);
    while (!next.empty()) {
        const auto [x, y] = next.front();
        next.pop();
        for (const auto& neighbour : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (cells.count(neighbour) && reached.insert(neighbour).second)
                next.push(neighbour);
    }
    return reached.size() == cells.size();
}

// The cross product over the length of the line, so the two ends must differ. For cell (61, 60)
// and the line from (60, 60) to (61, 61) it gives 1 / 1.41, about 0.71.
double DistanceFromLine(std::pair<int, int> cell, int x0, int y0, int x1, int y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    return std::abs(dy * (cell.first - x0) - dx * (cell.second - y0)) / std::hypot(dx, dy);
}

} // namespace

// Two pointer events far apart: the cells between them form an unbroken path of side
// neighbours, as short as such a path can be and hugging the straight line.
TEST(BrushStroke, FastMovesLeaveNoGaps)
{
    const struct {
        int X0, Y0, X1, Y1;
    } moves[] = {
        {20, 20, 120, 120}, // the diagonal
        {200, 30, 40, 90},  // shallow, leftwards
        {50, 200, 70, 20},  // steep, upwards
        {30, 40, 180, 40},  // along a row
        {60, 60, 61, 61},   // one diagonal step
    };
    for (const auto& m : moves) {
        TMap map;
        TBrushStroke stroke(TPaintChoice::Road);
        // This call paints only the pressed cell. The next one starts from there without reporting
        // it again, hence the + 1 in the count below.
        const TEditResult first = stroke.PaintTo(map, m.X0, m.Y0);
        const TEditResult result = stroke.PaintTo(map, m.X1, m.Y1);
        const TCellSet painted = ChangedCells(TMap(), map);
        const auto name = testing::Message() << m.X0 << "," << m.Y0 << " to " << m.X1 << "," << m.Y1;

        EXPECT_EQ(CellSet(first.TerrainCells), (TCellSet{{m.X0, m.Y0}})) << name;
        EXPECT_EQ(CellSet(result.TerrainCells).size(), result.TerrainCells.size()) << name << ": a cell reported twice";
        EXPECT_EQ(result.TerrainCells.size() + 1, painted.size()) << name;
        // A path of side steps takes one cell for each column and row it moves, plus the first:
        // 160 + 60 + 1 = 221 from (200, 30) to (40, 90).
        EXPECT_EQ(painted.size(), size_t(std::abs(m.X1 - m.X0) + std::abs(m.Y1 - m.Y0) + 1)) << name;
        EXPECT_TRUE(painted.count({m.X1, m.Y1})) << name;
        EXPECT_TRUE(SideConnected(painted, {m.X0, m.Y0})) << name;
        for (const auto& cell : painted)
            EXPECT_LT(DistanceFromLine(cell, m.X0, m.Y0, m.X1, m.Y1), 1.0) << name << ": cell " << cell.first << ","
                                                                           << cell.second;
        EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus) << name;
        EXPECT_FALSE(result.Selection || result.WholeView || result.Refused) << name;
    }
}

// Back and forth over the same cells: each keeps the mine it got the first time.
TEST(BrushStroke, MineTogglesEachCellOncePerStroke)
{
    TMap map;
    Fill(map, {20, 20, 40, 40}, Grass);
    TBrushStroke stroke(TPaintChoice::MineToggle);
    stroke.PaintTo(map, 20, 30);
    stroke.PaintTo(map, 40, 30);
    const TEditResult back = stroke.PaintTo(map, 25, 30);
    // Starts at (25, 30), where the last call ended. Of the 11 cells up to row 20 the first is
    // toggled already, which leaves 10.
    const TEditResult across = stroke.PaintTo(map, 25, 20);
    for (int x = 20; x <= 40; ++x)
        EXPECT_EQ(map.Cells[x][30], MinedGrass) << x;
    EXPECT_TRUE(DoesNothing(back)) << "the way back crosses only toggled cells";
    EXPECT_EQ(across.TerrainCells.size(), 10u) << "the crossing starts on a toggled cell";

    TBrushStroke next(TPaintChoice::MineToggle);
    next.PaintTo(map, 20, 30);
    next.PaintTo(map, 40, 30);
    EXPECT_EQ(map.Cells[30][30], Grass) << "a new stroke toggles again";
}

TEST(BrushStroke, PaintsOnlyTheEditableArea)
{
    TMap map;
    TBrushStroke stroke(TPaintChoice::Grass);
    EXPECT_TRUE(DoesNothing(stroke.PaintTo(map, -40, 100))) << "off the grid";
    EXPECT_TRUE(DoesNothing(stroke.PaintTo(map, 5, 100))) << "in the band";
    // The stroke remembers (5, 100) although it painted nothing there, so this line crosses the
    // editable area along row 100 from edge to edge.
    stroke.PaintTo(map, 300, 100);
    // Both ends lie outside, yet the line from (300, 100) enters at the right edge and leaves
    // through row 10.
    stroke.PaintTo(map, 100, 3);
    const TCellSet painted = ChangedCells(TMap(), map);
    for (const auto& [x, y] : painted)
        ASSERT_TRUE(IsEditable(x, y)) << x << ", " << y;
    EXPECT_TRUE(painted.count({EditableMin, 100}) && painted.count({EditableMax, 100}));
    EXPECT_TRUE(std::any_of(painted.begin(), painted.end(), [](const auto& cell) { return cell.second == EditableMin; }))
        << "the slanted line reaches row 10";

    TBrushStroke same(TPaintChoice::Grass);
    // Row 100 is Grass from edge to edge by now, so the stroke finds nothing to change.
    same.PaintTo(map, EditableMin, 100);
    EXPECT_TRUE(DoesNothing(same.PaintTo(map, EditableMax, 100))) << "Grass over Grass";
}
