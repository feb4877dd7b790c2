#include "EditingTestSupport.h"

#include <cstring>

#include "Objects.h"

void Fill(TMap& map, const TGridRect& rect, uint8_t code)
{
    for (int x = rect.Left; x <= rect.Right; ++x)
        for (int y = rect.Top; y <= rect.Bottom; ++y)
            map.Cells[x][y] = code;
}

void AddPill(TMap& map, uint8_t x, uint8_t y)
{
    map.Pills.SetCount(map.Pills.Count() + 1);
    map.Pill(map.Pills.Count() - 1) = {x, y, 1, 2, 3};
}

void AddBase(TMap& map, uint8_t x, uint8_t y)
{
    map.Bases.SetCount(map.Bases.Count() + 1);
    map.Base(map.Bases.Count() - 1) = {x, y, 1, 2, 3, 4};
}

void AddStart(TMap& map, uint8_t x, uint8_t y)
{
    map.Starts.SetCount(map.Starts.Count() + 1);
    map.Start(map.Starts.Count() - 1) = {x, y, 5};
}

void RunObjectCheck(TMap& map, const TEditResult& result)
{
    if (result.CheckObjects)
        RemoveInvalidObjects(map);
}

namespace {

bool SameList(const TStaticList& a, const TStaticList& b)
{
    return a.Count() == b.Count() &&
           (a.Count() == 0 || std::memcmp(a.List(), b.List(), static_cast<size_t>(a.Count()) * a.ItemSize()) == 0);
}

} // namespace

::testing::AssertionResult SameContent(const TMap& expected, const TMap& actual)
{
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            if (expected.Cells[x][y] != actual.Cells[x][y])
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") is " << +actual.Cells[x][y]
                                                     << ", expected " << +expected.Cells[x][y];
    if (!SameList(expected.Pills, actual.Pills))
        return ::testing::AssertionFailure() << "pills differ";
    if (!SameList(expected.Bases, actual.Bases))
        return ::testing::AssertionFailure() << "bases differ";
    if (!SameList(expected.Starts, actual.Starts))
        return ::testing::AssertionFailure() << "starts differ";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DoesNothing(const TEditResult& result)
{
    if (result.Refused || !result.TerrainCells.empty() || !result.ObjectCells.empty() || result.Modified ||
        result.CheckObjects || result.Selection || result.WholeView || result.RefreshStatus)
        return ::testing::AssertionFailure() << "the result asks the window to act";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsRefusal(const TEditResult& result)
{
    if (!result.Refused)
        return ::testing::AssertionFailure() << "not refused";
    TEditResult rest = result;
    rest.Refused = false;
    return DoesNothing(rest);
}
