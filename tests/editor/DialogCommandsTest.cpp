/*
 * Triggers menu commands that open modal dialogs and checks which dialog came up and what closing
 * it did to the document. What to do in the dialog is registered with WhenDialogIsUp before the
 * command is triggered, and the results are read after the trigger returns. Opened collects the
 * captions in order, so an empty list also proves that no dialog appeared. The tests then look at
 * the modified flag, the cells waiting for a repaint and the prompts.
 */
#include <functional>

#include <QLineEdit>
#include <QPushButton>

#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "pillD.h"
#include "thumbd.h"

namespace {

class TDialogCommandsTest : public TMainFormTest {
protected:
    TDialogCommandsTest() { QCoreApplication::processEvents(); }

    // Runs act on the modal dialog once the command has it up, and notes its caption.
    void WhenDialogIsUp(const std::function<void(QDialog&)>& act)
    {
        ::WhenDialogIsUp(&Form, [this, act](QDialog& dialog) {
            // The caption is noted first, because act usually closes the dialog. act is captured
            // by value since it runs after this function has returned.
            Opened << dialog.windowTitle();
            act(dialog);
        });
    }

    static void Cancel(QDialog& dialog) { dialog.reject(); }

    // The command works on the selection, so the cell is selected alone first.
    void PropertiesAt(int x, int y)
    {
        Select({x, y, x, y});
        Form.Menu.miEditProperties->trigger();
    }

    // Adds a pill with armour 15 on Grass. The list grows by one before the new last record is
    // written.
    void PlacePill(int x, int y)
    {
        ChangeMap([&](TMap& map) {
            map.Cells[x][y] = Grass;
            map.Pills.SetCount(map.Pills.Count() + 1);
            map.Pill(map.Pills.Count() - 1) = {uint8_t(x), uint8_t(y), 255, 15, 50};
        });
    }

    QStringList Opened;
};

// Cell (40, 40) holds a base and a pill, (60, 60) a pill and a start, and (80, 80) a start alone,
// so each step shows which kind wins. Every dialog is cancelled, which must leave the document
// unmodified.
TEST_F(TDialogCommandsTest, BaseComesBeforePillAndPillBeforeStart)
{
    ChangeMap([](TMap& map) {
        map.Bases.SetCount(1);
        map.Base(0) = {40, 40, 255, 90, 90, 90};
        map.Pills.SetCount(2);
        map.Pill(0) = {40, 40, 255, 15, 50};
        map.Pill(1) = {60, 60, 255, 15, 50};
        map.Starts.SetCount(2);
        map.Start(0) = {60, 60, 0};
        map.Start(1) = {80, 80, 0};
    });

    for (const QPoint cell : {QPoint(40, 40), QPoint(60, 60), QPoint(80, 80)}) {
        WhenDialogIsUp(Cancel);
        PropertiesAt(cell.x(), cell.y());
    }
    EXPECT_EQ(Opened, (QStringList{"Base Properties", "Pill Properties", "Start Properties"}));
    EXPECT_FALSE(Modified());
}

TEST_F(TDialogCommandsTest, EmptyCellOnlyShrinksTheSelectionToItsTopLeft)
{
    Select({20, 30, 40, 50});
    // Registered although no dialog is expected: one that did open would be cancelled and show up
    // in Opened.
    WhenDialogIsUp(Cancel);
    Form.Menu.miEditProperties->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(Opened.isEmpty());
    EXPECT_EQ(Selection(), (TGridRect{20, 30, 20, 30}));
    EXPECT_FALSE(Form.Document.RangeSelect());
    EXPECT_TRUE(Form.Tools.sbSelect->isChecked()) << "no tool button moves";
    EXPECT_EQ(Panel(0), "(20, 30)");
}

TEST_F(TDialogCommandsTest, OnlyAChangedRecordMarksTheDocumentModified)
{
    PlacePill(50, 50);
    // The cast relies on the selected cell holding a pill and no base, so that the dialog is a
    // TPillDlg.
    const auto pressOk = [](QDialog& dialog) { static_cast<TPillDlg&>(dialog).btnOk->click(); };

    WhenDialogIsUp(pressOk);
    PropertiesAt(50, 50);
    EXPECT_FALSE(Modified()) << "OK with the values as they were";
    EXPECT_EQ(Form.grdTiles->PendingDirtyCells(), QRect(50, 50, 1, 1)) << "the pill's cell is repainted anyway";

    // Changes armour from 15 to 3 before pressing OK, the one difference from the first round.
    WhenDialogIsUp([&](QDialog& dialog) {
        static_cast<TPillDlg&>(dialog).edtArmour->setText("3");
        pressOk(dialog);
    });
    PropertiesAt(50, 50);
    EXPECT_EQ(Map().Pill(0).Armour, 3);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(Panel(2), "  Modified");
}

TEST_F(TDialogCommandsTest, BaseDialogRepaintsNothing)
{
    ChangeMap([](TMap& map) {
        map.Cells[50][50] = Grass;
        map.Bases.SetCount(1);
        map.Base(0) = {50, 50, 255, 90, 90, 90};
    });
    WhenDialogIsUp(Cancel);
    PropertiesAt(50, 50);
    EXPECT_EQ(Opened, QStringList{"Base Properties"});
    // Unlike the pill dialog, which leaves its cell waiting for a repaint, this one leaves no cell
    // waiting.
    EXPECT_TRUE(Form.grdTiles->PendingDirtyCells().isNull());
}

TEST_F(TDialogCommandsTest, ThumbnailOpensOnTheMapAndIsFreedAfterClosing)
{
    ChangeMap([](TMap& map) { map.Cells[10][200] = Grass; });
    QImage shown;
    WhenDialogIsUp([&](QDialog& dialog) {
        auto& thumbnail = static_cast<TThumbNailDlg&>(dialog);
        // The picture is copied out while the dialog exists, because the dialog is gone once the
        // command returns.
        shown = thumbnail.Picture();
        thumbnail.btnClose->click();
    });
    Form.Menu.miViewThumbnail->trigger();

    EXPECT_EQ(Opened, QStringList{"Thumbnail"});
    // The thumbnail has one pixel per cell, so the Grass at (10, 200) shows at that same pixel.
    EXPECT_EQ(shown.pixelColor(10, 200), QColor(0, 128, 0));
    EXPECT_TRUE(Form.findChildren<TThumbNailDlg*>().isEmpty());
}

TEST_F(TDialogCommandsTest, FailedThumbnailSaveReachesTheTopLevelReport)
{
    // The folder does not exist, so writing the picture fails. The choice is queued before the
    // dialog opens, ready for its save prompt.
    Prompts.SaveChoices.push_back(PathIn("no such folder/picture.bmp"));
    WhenDialogIsUp([](QDialog& dialog) {
        auto& thumbnail = static_cast<TThumbNailDlg&>(dialog);
        thumbnail.btnSaveAs->click();
        thumbnail.btnClose->click();
    });
    Form.Menu.miViewThumbnail->trigger();

    // The failed save gives exactly one report, and the dialog can still be closed and is freed
    // afterwards.
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_EQ(Prompts.Errors[0].Title, "Gridmoor");
    EXPECT_TRUE(Form.findChildren<TThumbNailDlg*>().isEmpty());
}

} // namespace
