/*
 * Drives symmetric editing through the real window and checks the map, the undo history, the
 * status message and the marks that result. A test usually picks a mode from the menu, edits with
 * an ordinary tool or command, and then looks at the partner cells. The mode and its centre are
 * held by the document, while the menu items and marks are reached through the form's command
 * object. On the default centre a mirrored or half-turned coordinate c becomes 255 - c, which
 * gives most of the expected cells.
 */
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "SymmetryCommands.h"
#include "startD.h"

namespace {

// Symmetric editing driven through the window: the Symmetry menu, the tools under a mode, the marks.
class TSymmetryWindowTest : public TMainFormTest {
protected:
    void Click(int x, int y) { QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(x, y)); }
    void ChooseMode(TSymmetryMode mode) { Commands().ModeItems.at(mode)->trigger(); }
    TSymmetryCommands& Commands() { return *Form.Symmetry; }
    TSymmetryMode Mode() const { return Form.Document.Symmetry().Mode; }
    QString Said() { return Form.StatusBar->Message(); }
    // The menu measures the map as it opens.
    void OpenMenu() { emit Commands().Menu->aboutToShow(); }
};

TEST_F(TSymmetryWindowTest, TheMenuFollowsViewAndItsModesAreExclusive)
{
    QStringList titles;
    for (QAction* menu : Form.menuWidget()->findChild<QMenuBar*>()->actions())
        titles << menu->text();
    EXPECT_EQ(titles.indexOf("&Symmetry"), titles.indexOf("&View") + 1);
    EXPECT_TRUE(Commands().ModeItems.at(TSymmetryMode::Off)->isChecked()) << "off at start";
    EXPECT_FALSE(Commands().miSymmetryCopyToPartners->isEnabled());

    ChooseMode(TSymmetryMode::HalfTurn);
    EXPECT_FALSE(Commands().ModeItems.at(TSymmetryMode::Off)->isChecked());
    EXPECT_EQ(Said(), "Half Turn about (127.5, 127.5)");
    EXPECT_TRUE(Commands().miSymmetryCopyToPartners->isEnabled());

    // Nothing has been edited, so no answer to a save question is queued here.
    Form.miFileNewClick();
    EXPECT_EQ(Mode(), TSymmetryMode::Off) << "the mode belongs to the document, not the window";
}

TEST_F(TSymmetryWindowTest, QuarterTurnsNeedACentreBothWholeOrBothHalf)
{
    ChooseMode(TSymmetryMode::HalfTurn);
    Select({100, 100, 101, 100}); // (100.5, 100)
    Commands().miSymmetrySetCentre->trigger();
    // The centre is stored doubled, which keeps half cells in whole numbers: columns 100 and 101
    // give 201 for 100.5, and row 100 twice gives 200 for 100.
    EXPECT_EQ(Form.Document.Symmetry().Centre, (TSymmetryCentre{201, 200}));
    EXPECT_EQ(Prompts.Beeps, 0);

    // A quarter turn swaps the offsets of the two axes. About (100.5, 100) a column offset is a
    // half and a row offset is whole, so a turned cell would fall between cells; the mode is
    // refused and the old one stays.
    ChooseMode(TSymmetryMode::QuarterTurns);
    EXPECT_EQ(Prompts.Beeps, 1);
    EXPECT_EQ(Mode(), TSymmetryMode::HalfTurn);
    EXPECT_TRUE(Commands().ModeItems.at(TSymmetryMode::HalfTurn)->isChecked()) << "the item goes back";
    EXPECT_TRUE(Said().contains("both whole or both half")) << Said().toStdString();

    Select({100, 100, 101, 101});
    Commands().miSymmetrySetCentre->trigger();
    ChooseMode(TSymmetryMode::QuarterTurns);
    EXPECT_EQ(Mode(), TSymmetryMode::QuarterTurns);
    // This selection would give the doubled centre (200, 201), one whole and one half, which the
    // quarter turns now in force cannot accept.
    Select({100, 100, 100, 101});
    Commands().miSymmetrySetCentre->trigger();
    EXPECT_EQ(Prompts.Beeps, 2);
    EXPECT_EQ(Form.Document.Symmetry().Centre, (TSymmetryCentre{201, 201})) << "the centre stays";
}

TEST_F(TSymmetryWindowTest, AHalfTurnEditIsSavedAndReloadedWithBothCells)
{
    ChooseMode(TSymmetryMode::HalfTurn);
    Form.Tools.sbBrush->click();
    Form.Tools.sbForest->click();
    Press(20, 30);
    Release(20, 30);
    EXPECT_EQ(Form.Document.History().undoText(), "Brush");
    EXPECT_EQ(Steps(), 1);

    Prompts.SaveChoices.push_back(PathIn("turned.map"));
    ASSERT_TRUE(Form.SaveMapAs());
    // The map is emptied between saving and loading, so the cells checked below can only have come
    // from the file.
    Form.miFileNewClick();
    ASSERT_TRUE(Form.LoadMap(PathIn("turned.map")));
    EXPECT_EQ(Map().Cells[20][30], Forest);
    // The half turn takes (20, 30) to (255 - 20, 255 - 30) = (235, 225).
    EXPECT_EQ(Map().Cells[235][225], Forest);
}

TEST_F(TSymmetryWindowTest, UndoOfAFourCopyStrokeRestoresEveryCopy)
{
    ChooseMode(TSymmetryMode::MirrorBothWays);
    Form.Tools.sbBrush->click();
    Form.Tools.sbGrass->click();
    Press(20, 20);
    MoveTo(24, 20);
    Release(24, 20);
    // The stroke's end (24, 20) has the copies 255 - 24 = 231 across and 255 - 20 = 235 down, and
    // both together.
    for (const auto& [x, y] : {std::pair{24, 20}, {231, 20}, {24, 235}, {231, 235}})
        EXPECT_EQ(Map().Cells[x][y], Grass) << x << ", " << y;
    EXPECT_EQ(Steps(), 1);

    Form.Menu.miEditUndo->trigger();
    // The whole map is compared, not just the four strokes, so a stray cell left by the undo is
    // found as well. The assertion stops at the first wrong cell instead of reporting thousands.
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            ASSERT_EQ(Map().Cells[x][y], DeepSea) << x << ", " << y;
}

TEST_F(TSymmetryWindowTest, ARefusedFourCopyPlacementBeepsOnceAndChangesNothing)
{
    // The grass reaches from 20 to 235 both ways, and 20 + 235 = 255, so it maps onto itself and
    // the single Forest cell is the sole obstacle.
    ChangeMap([](TMap& map) {
        for (int x = 20; x <= 235; ++x)
            for (int y = 20; y <= 235; ++y)
                map.Cells[x][y] = Grass;
        map.Cells[225][30] = Forest; // no pill stands on Forest
    });
    ChooseMode(TSymmetryMode::QuarterTurns);
    Form.Tools.sbPill->click();
    // Quarter turns take (30, 30) to (225, 30), (225, 225) and (30, 225). One refused partner must
    // stop all four pills, the one under the pointer included.
    Click(30, 30);
    EXPECT_EQ(Prompts.Beeps, 1);
    EXPECT_EQ(Said(), "The partner cell (225, 30) refuses it: A pill cannot stand on Forest");
    EXPECT_EQ(Map().Pills.Count(), 0);
    EXPECT_EQ(Steps(), 0);

    // The copies of (30, 40) are (215, 30), (225, 215) and (40, 225), all on Grass, so the same
    // tool now succeeds.
    Click(30, 40);
    EXPECT_EQ(Map().Pills.Count(), 4);
    EXPECT_EQ(Form.Document.History().undoText(), "Place Pill");
}

TEST_F(TSymmetryWindowTest, DetectedOffersTheBestModeOfAnOpenedMapAndFindMarksWhatBreaksIt)
{
    TMap map;
    // Row 60 gets 31 cells and row 195 their 31 half-turn partners. With the lone Road that makes
    // 63 land cells, of which 62 match: 62 / 63 = 98.4 %.
    for (int x = 50; x <= 80; ++x)
        map.Cells[x][60] = map.Cells[255 - x][195] = Grass;
    map.Cells[60][61] = Road; // without a partner
    map.SaveToFile(QFile::encodeName(PathIn("turn.map")).toStdString());
    ASSERT_TRUE(Form.LoadMap(PathIn("turn.map")));
    EXPECT_EQ(Mode(), TSymmetryMode::Off) << "nothing turns on by itself";
    Form.Tools.sbGrass->click();
    // Painting these cells upsets the symmetry on purpose, since their partners are Deep Sea. The
    // percentage offered must still be that of the map as loaded.
    Select({60, 195, 80, 195});
    ClickOverSelection();
    OpenMenu();
    ASSERT_TRUE(Commands().miSymmetryDetected->isVisible());
    EXPECT_EQ(Commands().miSymmetryDetected->text(), "Detected: Half Turn about (127.5, 127.5), 98.4 %")
        << "the map as it was opened, not as edited since";
    // The search below looks at the current map, so the painted row has to go first or it would be
    // marked too.
    Form.Menu.miEditUndo->trigger();

    Commands().miSymmetryDetected->trigger();
    EXPECT_EQ(Mode(), TSymmetryMode::HalfTurn);
    Commands().miSymmetryFindAsymmetric->trigger();
    // The Road is marked, but not its empty partner cell (195, 194).
    EXPECT_EQ(Commands().Marks().Cells(), (std::vector<TMapCell>{{60, 61}}));
    EXPECT_EQ(Said(), "Asymmetric: 1 cells, 0 objects");

    Form.Tools.sbGrass->click();
    Select({10, 10, 10, 10});
    ClickOverSelection();
    EXPECT_TRUE(Commands().Marks().Cells().empty()) << "the next edit clears the marks";

    // The map has been edited, so File New asks about saving; the queued answer lets it go on
    // without a file.
    Prompts.Answers.push_back(TPrompts::TAnswer::No);
    Form.miFileNewClick();
    OpenMenu();
    EXPECT_FALSE(Commands().miSymmetryDetected->isVisible()) << "a map without land offers nothing";
}

TEST_F(TSymmetryWindowTest, ADragOutlinesThePartnersOfTheSelectionAndOfTheBlock)
{
    ChangeMap([](TMap& map) { map.Cells[40][40] = Grass; });
    ChooseMode(TSymmetryMode::MirrorLeftRight);
    Select({40, 40, 41, 41});
    Press(40, 40);
    MoveTo(45, 43);
    // The selection's columns 40 to 41 mirror to 214 to 215. The dragged block now covers (45, 43)
    // to (46, 44), which mirrors to columns 209 to 210 with the rows unchanged.
    EXPECT_EQ(Commands().PartnerOutlines().Partners(),
              (std::vector<QRect>{QRect(QPoint(214, 40), QPoint(215, 41)), QRect(QPoint(209, 43), QPoint(210, 44))}));
    Release(45, 43);
    EXPECT_TRUE(Commands().PartnerOutlines().Partners().empty());
    EXPECT_EQ(Map().Cells[45][43], Grass) << "a move says nothing of symmetry";
    EXPECT_EQ(Map().Cells[210][43], DeepSea);
}

TEST_F(TSymmetryWindowTest, CopySelectionToPartnersIsOneStep)
{
    ChangeMap([](TMap& map) { map.Cells[30][30] = Road; });
    ChooseMode(TSymmetryMode::MirrorTopBottom);
    // The top half, rows 0 to 127, is the source; row 30 lands on 255 - 30 = 225.
    Select({0, 0, 255, 127});
    Commands().miSymmetryCopyToPartners->trigger();
    EXPECT_EQ(Map().Cells[30][225], Road);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Form.Document.History().undoText(), "Copy Selection to Partners");
}

TEST_F(TSymmetryWindowTest, APropertyEditOffersToEditThePartnersToo)
{
    ChooseMode(TSymmetryMode::MirrorLeftRight);
    Form.Tools.sbStart->click();
    Click(30, 40);
    // The click at (30, 40) also placed the partner start at (225, 40), in one undo step.
    ASSERT_EQ(Map().Starts.Count(), 2);
    Form.Tools.sbSelect->click();

    const auto setDirection = [](const QString& direction, bool partnersToo) {
        // The handler runs later, while the dialog is up, so it captures copies: the arguments of
        // setDirection may be gone by then.
        return [=](QDialog& dialog) {
            auto& start = static_cast<TStartDlg&>(dialog);
            EXPECT_TRUE(start.chkPartners->isChecked()) << "on by default";
            EXPECT_EQ(start.chkPartners->text(), "Edit its &partner too");
            start.chkPartners->setChecked(partnersToo);
            start.edtDirection->setText(direction);
            start.btnOk->click();
        };
    };
    WhenDialogIsUp(&Form, setDirection("3", true));
    Select({30, 40, 30, 40});
    Form.Menu.miEditProperties->trigger();
    EXPECT_EQ(Map().Start(Map().FindStart(225, 40)).Direction, 5) << "mirrored as the start is";
    // One step placed the pair and one changed both directions, so a single undo takes back the
    // edit of both starts.
    EXPECT_EQ(Steps(), 2);

    // With the box cleared, the start at (30, 40) changes and its partner keeps the 5 from the
    // first edit. The selection is still on the same start.
    WhenDialogIsUp(&Form, setDirection("6", false));
    Form.Menu.miEditProperties->trigger();
    EXPECT_EQ(Map().Start(Map().FindStart(30, 40)).Direction, 6);
    EXPECT_EQ(Map().Start(Map().FindStart(225, 40)).Direction, 5);
}

} // namespace
