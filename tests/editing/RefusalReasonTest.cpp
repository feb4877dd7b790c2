/*
 * Drives the editing commands straight on a TMap and checks that each refuses with the exact
 * sentence expected. Every case pairs an Arrange step, which sets up the terrain and objects that
 * stand in the way, with a Command that runs on that same map. The returned TEditResult must count
 * as a refusal, and its Reason must match word for word.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "FlipRotate.h"
#include "Objects.h"

namespace {

// Lays row 20 from column 20 to 40 with one terrain, then places a full set of one kind from
// column 20 rightwards. With 16 objects they fill columns 20 to 35, so (40, 20) stays empty on
// terrain that suits the kind, and the count is the only thing left to refuse.
void FillRow(TMap& map, uint8_t code, void (*add)(TMap&, int, int))
{
    Fill(map, {20, 20, 40, 20}, code);
    for (int i = 0; i < MaxObjectsPerKind; ++i)
        add(map, 20 + i, 20);
}

// FillRow takes a plain function pointer with exactly these parameters; AddBase is passed to it
// directly, while pills and starts go through these wrappers.
void AddPillAt(TMap& map, int x, int y) { AddPill(map, x, y); }
void AddStartAt(TMap& map, int x, int y) { AddStart(map, x, y); }

} // namespace

// Every refusal says why, in the sentence the status bar shows; the first test that fails names it.
TEST(RefusalReason, EachRefusalNamesItsCause)
{
    // Each arrangement leaves one cause, except the pill on forest, which has two and so fixes the
    // order: terrain is named before the object. The flips start at column 9 and end at row 246,
    // one cell past the editable 10 to 245. The rotated strip lies inside the area, but it is 30
    // cells long and a turn needs 30 rows around row 240.
    const struct {
        const char* Name;
        std::function<void(TMap&)> Arrange;
        std::function<TEditResult(TMap&)> Command;
        std::string Reason;
    } cases[] = {
        {"pill on forest", [](TMap& map) { map.Cells[50][50] = Forest; },
         [](TMap& map) { return TogglePill(map, 50, 50); }, "A pill cannot stand on Forest"},
        {"base on mined grass", [](TMap& map) { map.Cells[50][50] = MinedGrass; },
         [](TMap& map) { return ToggleBase(map, 50, 50); }, "A base cannot stand on mined Grass"},
        {"start on grass", [](TMap& map) { map.Cells[50][50] = Grass; },
         [](TMap& map) { return ToggleStart(map, 50, 50); }, "A start cannot stand on Grass"},
        {"file's pill on forest: terrain first", [](TMap& map) { map.Cells[50][50] = Forest; AddPill(map, 50, 50); },
         [](TMap& map) { return TogglePill(map, 50, 50); }, "A pill cannot stand on Forest"},
        {"pill over base", [](TMap& map) { map.Cells[50][50] = Road; AddBase(map, 50, 50); },
         [](TMap& map) { return TogglePill(map, 50, 50); }, "A base already stands on this cell"},
        {"base over pill", [](TMap& map) { map.Cells[50][50] = Road; AddPill(map, 50, 50); },
         [](TMap& map) { return ToggleBase(map, 50, 50); }, "A pill already stands on this cell"},
        {"start over file's pill", [](TMap& map) { AddPill(map, 50, 50); },
         [](TMap& map) { return ToggleStart(map, 50, 50); }, "A pill already stands on this cell"},
        {"pill over start", [](TMap& map) { map.Cells[50][50] = Grass; AddStart(map, 50, 50); },
         [](TMap& map) { return TogglePill(map, 50, 50); }, "A start already stands on this cell"},
        {"seventeenth pill", [](TMap& map) { FillRow(map, Grass, AddPillAt); },
         [](TMap& map) { return TogglePill(map, 40, 20); }, "All 16 pills are placed"},
        {"seventeenth base", [](TMap& map) { FillRow(map, Grass, AddBase); },
         [](TMap& map) { return ToggleBase(map, 40, 20); }, "All 16 bases are placed"},
        {"seventeenth start", [](TMap& map) { FillRow(map, DeepSea, AddStartAt); },
         [](TMap& map) { return ToggleStart(map, 40, 20); }, "All 16 starts are placed"},
        {"flip x into the band", [](TMap&) {}, [](TMap& map) { return FlipX(map, {9, 20, 30, 30}); },
         "Flip would reach outside the editable area"},
        {"flip y into the band", [](TMap&) {}, [](TMap& map) { return FlipY(map, {20, 20, 30, 246}); },
         "Flip would reach outside the editable area"},
        {"rotate whose square reaches the band", [](TMap&) {},
         [](TMap& map) { return RotateSelection(map, {100, 240, 129, 240}, true); },
         "Rotate would reach outside the editable area"},
    };
    for (const auto& c : cases) {
        // A new map for each case keeps one arrangement's objects from causing the next refusal.
        TMap map;
        c.Arrange(map);
        const TEditResult result = c.Command(map);
        EXPECT_TRUE(IsRefusal(result)) << c.Name;
        EXPECT_EQ(result.Reason, c.Reason) << c.Name;
    }
}
