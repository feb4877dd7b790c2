#include "CellChanges.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "Map.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);

static_assert(sizeof(TCell) == 2, "a cell list is read as pairs of bytes");

// The least and greatest X and Y over a list of cells.
struct TCellSpan {
    int Left = MapSize;
    int Top = MapSize;
    int Right = -1;
    int Bottom = -1;

    static TCellSpan Of(const TGridRect& rect) { return {rect.Left, rect.Top, rect.Right, rect.Bottom}; }

    bool IsEmpty() const { return Right < 0; }
    // A terrain change reaches one cell beyond its own each way.
    TCellSpan Widened(int reach) const
    {
        return IsEmpty() ? *this : TCellSpan{Left - reach, Top - reach, Right + reach, Bottom + reach};
    }
    TCellSpan Joined(const TCellSpan& other) const
    {
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
};

// Fills report cells by the ten thousand. The list is read as bytes, X and Y by turns,
// into lanes of fixed width, which the compiler takes a vector at a time.
TCellSpan SpanOf(const std::vector<TCell>& cells)
{
    constexpr size_t Lanes = 128;
    uint8_t least[Lanes], greatest[Lanes];
    std::fill(least, least + Lanes, UINT8_MAX);
    std::fill(greatest, greatest + Lanes, 0);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(cells.data());
    const size_t size = cells.size() * sizeof(TCell);
    size_t start = 0;
    const auto take = [&](size_t lane, uint8_t value) {
        // Compared by value: std::min's references keep the compiler from taking a vector.
        least[lane] = value < least[lane] ? value : least[lane];
        greatest[lane] = value > greatest[lane] ? value : greatest[lane];
    };
    for (; start + Lanes <= size; start += Lanes)
        for (size_t lane = 0; lane < Lanes; ++lane)
            take(lane, bytes[start + lane]);
    for (size_t lane = 0; start + lane < size; ++lane)
        take(lane, bytes[start + lane]);
    TCellSpan span;
    if (cells.empty())
        return span;
    for (size_t lane = 0; lane < Lanes; lane += 2) {
        span.Left = std::min<int>(span.Left, least[lane]);
        span.Top = std::min<int>(span.Top, least[lane + 1]);
        span.Right = std::max<int>(span.Right, greatest[lane]);
        span.Bottom = std::max<int>(span.Bottom, greatest[lane + 1]);
    }
    return span;
}

} // namespace

TCellChanges::TCellChanges(std::vector<TCell> blocks, const std::optional<TGridRect>& blockBounds,
                           std::vector<TCell> cells, bool wholeMap)
    : Blocks(std::move(blocks)), Cells(std::move(cells)), WholeMap(wholeMap)
{
    if (WholeMap) {
        FBounds = WholeGrid;
        return;
    }
    const TCellSpan blockSpan = blockBounds ? TCellSpan::Of(*blockBounds) : SpanOf(Blocks);
    const TCellSpan span = blockSpan.Widened(1).Joined(SpanOf(Cells));
    if (!span.IsEmpty())
        FBounds = QRect(QPoint(span.Left, span.Top), QPoint(span.Right, span.Bottom)) & WholeGrid;
}
