#include "Clipboard.h"

#include <charconv>

#include "ClipboardReader.h"
#include "NumberText.h"
#include "TerrainPaint.h"

namespace {

constexpr std::string_view LineBreak = "\r\n";

std::string ClipboardText(const TMap& map, const TGridRect& selection)
{
    std::string text;
    // At most three digits and a separator per cell.
    text.reserve(ClipboardHeader.size() + LineBreak.size() +
                 static_cast<size_t>(selection.Height()) * (selection.Width() * 4 + LineBreak.size()));
    text += ClipboardHeader;
    text += LineBreak;
    for (int y = selection.Top; y <= selection.Bottom; ++y) {
        for (int x = selection.Left; x <= selection.Right; ++x) {
            if (x > selection.Left)
                text += ',';
            char digits[3];
            const auto written = std::to_chars(digits, digits + sizeof digits, map.Cells[x][y]);
            text.append(digits, written.ptr);
        }
        text += LineBreak;
    }
    return text;
}

// Writes the usable items of one line into row y from column left on, widening right
// to the rightmost of them. Items past column 255 cannot change anything and are not read.
void PasteRow(TMap& map, std::string_view line, int left, int y, int& right, std::vector<TCell>& changed)
{
    TClipboardItems items(line);
    std::string_view item;
    for (int x = left; x < MapSize && items.Next(item); ++x) {
        const std::optional<int64_t> value = ParseInteger(item);
        if (!value || *value < 0 || *value > DeepSea)
            continue;
        uint8_t& cell = map.Cells[x][y];
        if (cell != *value) {
            cell = static_cast<uint8_t>(*value);
            changed.push_back(CellAt(x, y));
        }
        if (x > right)
            right = x;
    }
}

} // namespace

TCopyResult CopySelection(TMap& map, const TGridRect& selection, bool cut)
{
    TCopyResult result{ClipboardText(map, selection), {}};
    if (cut)
        result.Edit = ClearSelection(map, selection);
    return result;
}

TEditResult PasteText(TMap& map, const TGridRect& selection, std::string_view text)
{
    TClipboardLines lines(text);
    std::string_view line;
    if (!lines.Next(line) || line != ClipboardHeader || !lines.Next(line))
        return {};

    TEditResult result;
    TGridRect pasted{selection.Left, selection.Top, selection.Left, selection.Top};
    // Lines for rows past 255 cannot change anything and are not read.
    for (int y = selection.Top;; ++y) {
        PasteRow(map, line, selection.Left, y, pasted.Right, result.TerrainCells);
        pasted.Bottom = y;
        if (y == MapSize - 1 || !lines.Next(line))
            break;
    }
    if (!result.TerrainCells.empty())
        result.MarkTerrainEdited();
    result.Selection = pasted;
    result.RefreshStatus = true;
    return result;
}
