#include "FlipRotate.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Map.h"

namespace {

bool InsideEditableArea(const TGridRect& rect)
{
    return IsEditable(rect.Left, rect.Top) && IsEditable(rect.Right, rect.Bottom);
}

TEditResult ReachesOutside(const char* command)
{
    return TEditResult::Refusal(std::string(command) + " would reach outside the editable area");
}

// Swaps each cell of the region with its mirror image; mirror(x, y) names the partner
// of a cell in the region's first half. Both cells of every pair are repainted.
template <class TMirror>
TEditResult SwapHalves(TMap& map, int left, int top, int right, int bottom, TMirror mirror)
{
    TEditResult result;
    // Filled through a plain pointer: byte writes to the grid could alias the vector's own fields.
    result.TerrainCells.resize(2 * static_cast<size_t>(right - left + 1) * (bottom - top + 1));
    TCell* repaint = result.TerrainCells.data();
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            const TCell partner = mirror(x, y);
            std::swap(map.Cells[x][y], map.Cells[partner.X][partner.Y]);
            *repaint++ = CellAt(x, y);
            *repaint++ = partner;
        }
    }
    result.MarkTerrainEdited();
    return result;
}

} // namespace

TEditResult FlipX(TMap& map, const TGridRect& s)
{
    if (!InsideEditableArea(s))
        return ReachesOutside("Flip");
    const int lastOfLeftHalf = s.Left + s.Width() / 2 - 1;
    return SwapHalves(map, s.Left, s.Top, lastOfLeftHalf, s.Bottom,
                      [&s](int x, int y) { return CellAt(s.Right - (x - s.Left), y); });
}

TEditResult FlipY(TMap& map, const TGridRect& s)
{
    if (!InsideEditableArea(s))
        return ReachesOutside("Flip");
    const int lastOfTopHalf = s.Top + s.Height() / 2 - 1;
    return SwapHalves(map, s.Left, s.Top, s.Right, lastOfTopHalf,
                      [&s](int x, int y) { return CellAt(x, s.Bottom - (y - s.Top)); });
}

TGridRect SquaredSelection(const TGridRect& selection)
{
    TGridRect square = selection;
    const int excess = selection.Height() - selection.Width();
    if (excess > 0) {
        square.Left -= excess / 2;
        square.Right += excess - excess / 2;
    } else if (excess < 0) {
        const int shortfall = -excess;
        square.Top -= shortfall / 2;
        square.Bottom += shortfall - shortfall / 2;
    }
    return square;
}

TEditResult RotateSelection(TMap& map, const TGridRect& selection, bool clockwise)
{
    const TGridRect square = SquaredSelection(selection);
    // The square is what turns, so it is the square that must fit.
    if (!InsideEditableArea(square))
        return ReachesOutside("Rotate");

    const int n = square.Width();
    // Every new value comes from the content before the turn; before[x * n + y] is old (x, y).
    std::vector<uint8_t> before(static_cast<size_t>(n) * n);
    for (int x = 0; x < n; ++x)
        std::memcpy(&before[x * n], &map.Cells[square.Left + x][square.Top], n);

    TEditResult result;
    result.TerrainCells.resize(before.size());
    TCell* repaint = result.TerrainCells.data();
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const int oldX = clockwise ? y : n - 1 - y;
            const int oldY = clockwise ? n - 1 - x : x;
            map.Cells[square.Left + x][square.Top + y] = before[oldX * n + oldY];
            *repaint++ = CellAt(square.Left + x, square.Top + y);
        }
    }
    result.MarkTerrainEdited();
    result.Selection = square;
    return result;
}
