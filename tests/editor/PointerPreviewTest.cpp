#include "EditingTestSupport.h"
#include "MainFormFixture.h"
#include "PointerPreviewOverlays.h"

namespace {

class TPointerPreviewTest : public TMainFormTest {
protected:
    TPointerPreviewTest()
    {
        // A sea with a Forest ring around (40..44, 40..44), a mined Grass patch inside it and
        // a Grass strip that runs into the band.
        ChangeMap([](TMap& map) {
            for (int i = 38; i <= 46; ++i) {
                map.Cells[i][38] = map.Cells[i][46] = map.Cells[38][i] = map.Cells[46][i] = Forest;
            }
            for (int x = 40; x <= 42; ++x)
                map.Cells[x][41] = MinedGrass;
            for (int x = 0; x <= 30; ++x)
                map.Cells[x][100] = Grass;
        });
    }

    const TPointerPreviewOverlays& Preview() const
    {
        return *Form.grdTiles->findChild<TPointerPreviewOverlays*>();
    }
    // Scrolls the cell into sight first when it is out of it.
    void Hover(int x, int y)
    {
        if (!Viewport()->rect().contains(CellCentre(x, y)))
            Form.grdTiles->CentreOn({x, y});
        QTest::mouseMove(Viewport(), CellCentre(x, y));
    }

};

// What the tint shows before the click is exactly what the click then fills.
TEST_F(TPointerPreviewTest, FillPreviewIsWhatTheClickFills)
{
    const struct {
        const char* Name;
        QToolButton* TToolStrip::*Choice;
        QPoint Cell;
        size_t Cells;
        // Shown under the still pointer once the click has filled: the same choice again.
        size_t CellsAfter;
    } cases[] = {
        {"the open sea, up to the band", &TToolStrip::sbGrass, {100, 200}, 236 * 236 - 9 * 9 - 21, 0},
        {"the sea inside the ring", &TToolStrip::sbRoad, {43, 43}, 7 * 7 - 3, 0},
        {"the mine toggle on mined Grass", &TToolStrip::sbMine, {41, 41}, 3, 3},
        {"a strip cut off at the band", &TToolStrip::sbRubble, {20, 100}, 21, 0},
        {"Forest on Forest", &TToolStrip::sbForest, {38, 40}, 0, 0},
        {"the band", &TToolStrip::sbBuilding, {5, 100}, 0, 0},
    };
    Form.Tools.sbFill->click();
    for (const auto& c : cases) {
        (Form.Tools.*c.Choice)->click();
        Hover(c.Cell.x() + 1, c.Cell.y());
        Hover(c.Cell.x(), c.Cell.y());
        const TCellSet shown = CellSet(Preview().ShownRegion());
        EXPECT_EQ(shown.size(), c.Cells) << c.Name;

        const TMap before = Map();
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(c.Cell.x(), c.Cell.y()));
        EXPECT_EQ(ChangedCells(before, Map()), shown) << c.Name;
        EXPECT_EQ(Preview().ShownRegion().size(), c.CellsAfter) << c.Name << ": the preview follows the map";
        Form.Menu.miEditUndo->trigger();
    }
}

// Under a symmetry the tint takes in the regions the partner seeds fill too.
TEST_F(TPointerPreviewTest, FillPreviewTakesInThePartnersRegions)
{
    Form.Tools.sbFill->click();
    Form.Tools.sbRoad->click();
    // Inside the ring; its partner (212, 212) lies in the open sea.
    Hover(44, 43);
    Hover(43, 43);
    EXPECT_EQ(Preview().ShownRegion().size(), 7u * 7 - 3u) << "the ring alone";
    Form.Document.SetSymmetry({TSymmetryMode::HalfTurn, {}});
    const TCellSet shown = CellSet(Preview().ShownRegion());
    EXPECT_EQ(shown.size(), (7 * 7 - 3) + (236 * 236 - 9 * 9 - 21));

    const TMap before = Map();
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(43, 43));
    EXPECT_EQ(ChangedCells(before, Map()), shown);
}

TEST_F(TPointerPreviewTest, PreviewFollowsThePaletteAndTheTool)
{
    Form.Tools.sbFill->click();
    Form.Tools.sbGrass->click();
    Hover(20, 100);
    EXPECT_TRUE(Preview().ShownRegion().empty()) << "Grass on Grass";
    Form.Tools.sbRoad->click();
    EXPECT_EQ(Preview().ShownRegion().size(), 21u) << "a new choice, the pointer still";

    Form.Tools.sbBrush->click();
    EXPECT_TRUE(Preview().ShownRegion().empty());
    EXPECT_EQ(Preview().ShownOutline(), (TGridRect{20, 100, 20, 100})) << "Brush outlines its cell";
    Form.Tools.sbDraw->click();
    Hover(21, 100);
    EXPECT_EQ(Preview().ShownOutline(), (TGridRect{21, 100, 21, 100})) << "and so does Draw";
    Hover(9, 100);
    EXPECT_FALSE(Preview().ShownOutline()) << "painting does not reach the band";
    Hover(21, 100);
    Form.Tools.sbSelect->click();
    EXPECT_FALSE(Preview().ShownOutline()) << "Select paints nothing";
}

} // namespace
