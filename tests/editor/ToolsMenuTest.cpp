/*
 * Checks that the Tools menu, its shortcut keys and the tool buttons all lead to the same state,
 * and that the Edit commands flip and turn a square of cells. The fixture reads that state back
 * through object names, so table rows can hold plain strings. Each table row is driven through the
 * real widgets, then the checked item, the button that is down and the map's pointer are compared.
 * The map is changed only through ChangeMap and the commands under test.
 */
#include <vector>

#include <QActionGroup>
#include <QButtonGroup>
#include <QImage>
#include <QMenu>

#include "MainFormFixture.h"

namespace {

class TToolsMenuTest : public TMainFormTest {
protected:
    // Gives null when the form has no action of that name, so the table loop asserts on it before
    // use.
    QAction* Item(const char* name) const { return Form.findChild<QAction*>(name); }

    // The item checked in the Tools menu, or none.
    QString CheckedItem() const
    {
        // Any item of the group would do to reach it; the group knows which one is checked.
        const QAction* checked = Item("miToolsSelect")->actionGroup()->checkedAction();
        return checked ? checked->objectName() : QString();
    }
    QString DownButton() const { return Form.Tools.ToolGroup->checkedButton()->objectName(); }
    // A cursor of a standard shape has no pixmap and gives a null image, which is how the test
    // tells a pointer of our own.
    QImage MapCursor() const { return Viewport()->cursor().pixmap().toImage(); }

    // Both edges are included: {40, 40, 41, 41} fills four cells.
    void Fill(const TGridRect& cells, uint8_t code)
    {
        ChangeMap([&](TMap& map) {
            for (int x = cells.Left; x <= cells.Right; ++x)
                for (int y = cells.Top; y <= cells.Bottom; ++y)
                    map.Cells[x][y] = code;
        });
    }
};

// Every way of choosing a tool leaves the item and the button of that tool, and only
// those, checked; the button's own handler runs whichever way it was chosen.
TEST_F(TToolsMenuTest, ItemsKeysAndButtonsChooseTheSameTool)
{
    const struct {
        const char* Item;
        const char* Button;
        Qt::Key Key;
        const char* Text;
        bool RangeSelect;
    } tools[] = {
        {"miToolsSelect", "sbSelect", Qt::Key_S, "&Select", true}, {"miToolsDraw", "sbDraw", Qt::Key_D, "&Draw", true},
        {"miToolsBrush", "sbBrush", Qt::Key_B, "&Brush", true},    {"miToolsFill", "sbFill", Qt::Key_F, "&Fill", true},
        {"miToolsBase", "sbBase", Qt::Key_A, "B&ase", false},     {"miToolsStart", "sbStart", Qt::Key_T, "S&tart", false},
        {"miToolsPill", "sbPill", Qt::Key_P, "&Pill", false},
    };
    // Keeps the table complete: an item added to the menu fails here until it has a row.
    ASSERT_EQ(Form.Menu.Tools->actions().size(), static_cast<qsizetype>(std::size(tools)));
    EXPECT_EQ(CheckedItem(), "miToolsSelect") << "Select is down at start";
    Form.grdTiles->setFocus();
    std::vector<QImage> cursors;
    for (const auto& tool : tools) {
        QAction* item = Item(tool.Item);
        ASSERT_NE(item, nullptr) << tool.Item;
        EXPECT_EQ(item->text(), tool.Text);
        EXPECT_EQ(item->shortcut(), QKeySequence(tool.Key)) << tool.Item;

        Select({20, 20, 22, 22});
        QTest::keyClick(Form.grdTiles, tool.Key);
        EXPECT_EQ(DownButton(), tool.Button) << "key " << tool.Item;
        EXPECT_EQ(CheckedItem(), tool.Item) << "key";
        EXPECT_EQ(Form.Document.RangeSelect(), tool.RangeSelect) << tool.Item << ": the button's handler ran";
        const QImage cursor = MapCursor();
        EXPECT_FALSE(cursor.isNull()) << tool.Item << ": a pointer of our own";
        // Compares with the pointers of the rows before, so seven tools make 21 pairs, each
        // compared once.
        for (const QImage& other : cursors)
            EXPECT_NE(cursor, other) << tool.Item << ": each tool its own pointer";
        cursors.push_back(cursor);

        // Back to Select first: the key has already chosen this tool, and an item that did nothing
        // would otherwise pass.
        Form.Tools.sbSelect->click();
        item->trigger();
        EXPECT_EQ(DownButton(), tool.Button) << "item " << tool.Item;
        EXPECT_EQ(CheckedItem(), tool.Item) << "item";
        EXPECT_EQ(MapCursor(), cursor) << tool.Item << ": the same pointer by item as by key";

        Form.Tools.sbSelect->click();
        Form.findChild<QToolButton*>(tool.Button)->click();
        EXPECT_EQ(CheckedItem(), tool.Item) << "button";
        EXPECT_EQ(MapCursor(), cursor) << tool.Item << ": and by button";
    }

    // A right press goes back to Select without any button being clicked.
    QTest::mousePress(Viewport(), Qt::RightButton, {}, CellCentre(30, 30));
    QTest::mouseRelease(Viewport(), Qt::RightButton, {}, CellCentre(30, 30));
    // The loop ended with Pill chosen, so Select can be checked here only because of the right
    // press.
    EXPECT_EQ(CheckedItem(), "miToolsSelect");
}

TEST_F(TToolsMenuTest, EditItemsFlipAndTurnTheSelection)
{
    // One Grass cell in the top-left corner of a 2 x 2 square shows where each turn takes it.
    const struct {
        // A pointer to member, so the table can name the item and Form.Menu supplies it in the
        // loop.
        QAction* TMainMenu::*Item;
        QKeySequence Key;
        QPoint GrassAfter;
    } commands[] = {
        {&TMainMenu::miEditFlipX, QKeySequence(Qt::Key_X), {41, 40}},
        {&TMainMenu::miEditFlipY, QKeySequence(Qt::Key_Y), {40, 41}},
        {&TMainMenu::miEditRotateACW, QKeySequence(Qt::SHIFT | Qt::Key_Z), {40, 41}},
        {&TMainMenu::miEditRotateCW, QKeySequence(Qt::Key_Z), {41, 40}},
    };
    Form.grdTiles->setFocus();
    for (const auto& command : commands) {
        QAction* item = Form.Menu.*command.Item;
        EXPECT_EQ(item->shortcut(), command.Key) << item->objectName().toStdString();
        // The last command has moved the Grass, so the square is laid afresh. DeepSea goes first,
        // as it covers the corner too.
        Fill({40, 40, 41, 41}, DeepSea);
        Fill({40, 40, 40, 40}, Grass);
        Select({40, 40, 41, 41});
        QTest::keySequence(Form.grdTiles, command.Key);
        EXPECT_EQ(Map().Cells[command.GrassAfter.x()][command.GrassAfter.y()], Grass) << item->objectName().toStdString();
    }

    // Column 5 lies outside the editable area, so the flip is refused with one beep.
    Select({5, 40, 41, 41});
    Form.Menu.miEditFlipX->trigger();
    EXPECT_EQ(Prompts.Beeps, 1);
    EXPECT_EQ(Form.StatusBar->Message(), "Flip would reach outside the editable area");
}

} // namespace
