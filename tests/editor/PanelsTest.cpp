/*
 * Drives the check panel and the overview panel inside a main window, mostly through the menu
 * items, keys and clicks a user has. TCheckPanelInWindowTest reads the finding list as text rows
 * and looks for parts of sentences in them. TOverviewInWindowTest grabs the overview as an image
 * and compares pixels at places worked out from cells. An edit reaches a visible finding list when
 * the event loop next runs, so the tests call processEvents between such an edit and the check of
 * its result.
 */
#include <functional>

#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>

#include "CheckPanel.h"
#include "DoubleClick.h"
#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "Overview.h"
#include "baseD.h"
#include "Thumbnail.h"

namespace {

class TCheckPanelInWindowTest : public TMainFormTest {
protected:
    QTreeWidget& List() const { return *Form.CheckPanel->FindingList(); }

    // The cells and sentences the list shows, in its order.
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < List().topLevelItemCount(); ++i)
            rows << List().topLevelItem(i)->text(0) + " " + List().topLevelItem(i)->text(1);
        return rows;
    }

    // Matches part of a whole row, so the part may span both columns: "(3, 3) " with its last
    // space finds the cell text "(3, 3)" and the space that Rows puts after it.
    bool Lists(const QString& sentencePart) const { return !Rows().filter(sentencePart).isEmpty(); }

    // A map of one base on Grass, and its findings shown.
    void CheckBaseOnGrassAt(int x, int y)
    {
        TMap map;
        map.Cells[x][y] = Grass;
        map.Bases.SetCount(1);
        // The casts are needed because braces do not allow an int variable to narrow to uint8_t.
        // They also limit x and y to 0..255.
        map.Base(0) = {uint8_t(x), uint8_t(y), 255, 90, 90, 90};
        ReplaceMap(map);
        Form.Menu.miViewCheckMap->trigger();
    }

    void PlaceStartAt(int x, int y)
    {
        Form.Tools.sbStart->click();
        // Nothing is scrolled here, so the cell has to be in view already.
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(x, y));
    }
};

TEST_F(TCheckPanelInWindowTest, CtrlKShowsTheFindingsAndTheListFollowsEveryStepOnce)
{
    EXPECT_FALSE(Form.CheckPanel->isVisible());
    EXPECT_EQ(Form.Menu.miViewCheckMap->text(), "Chec&k Map...");
    // Qt matches a shortcut only in an active window; without this wait the key press below could
    // go unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(Form.grdTiles, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(Form.CheckPanel->isVisible());
    EXPECT_TRUE(Lists("no start positions"));

    // Each refill of the list resets its model, so the count of resets is the count of checks run.
    QSignalSpy refreshes(List().model(), &QAbstractItemModel::modelReset);
    PlaceStartAt(20, 12);
    PlaceStartAt(22, 12);
    EXPECT_TRUE(Lists("no start positions")) << "not before the event loop comes round";
    QCoreApplication::processEvents();
    EXPECT_FALSE(Lists("no start positions"));
    EXPECT_EQ(refreshes.count(), 1) << "two steps, one check";

    Form.Menu.miEditUndo->trigger();
    Form.Menu.miEditUndo->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Lists("no start positions")) << "undo is a step back for the list too";

    // A new document, and the band that only Paste reaches.
    ReplaceMap(TMap());
    Select({0, 0, 0, 0});
    Edit([](TMap& map) { map.Cells[3][3] = Grass; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(Lists("(3, 3) ")) << Rows().join('\n').toStdString();
}

// Closed, or behind the overview's tab: a panel out of sight checks nothing until it is in sight again.
TEST_F(TCheckPanelInWindowTest, APanelOutOfSightChecksNothingUntilItIsInSightAgain)
{
    struct TCase {
        const char* Name;
        std::function<void()> PutAway;
        std::function<void()> BringBack;
    };
    const TCase cases[] = {
        {"closed", [this] { Form.CheckPanel->close(); }, [this] { Form.Menu.miViewCheckMap->trigger(); }},
        {"behind the overview", [this] { Form.OverviewDock->raise(); }, [this] { Form.CheckPanel->raise(); }},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // Starts over without the start position that the case before this one placed; otherwise
        // the assertion below would fail in the second round.
        ReplaceMap(TMap());
        Form.Menu.miViewCheckMap->trigger();
        ASSERT_TRUE(Lists("no start positions"));
        test.PutAway();
        QCoreApplication::processEvents();

        // Made only after the events of putting the panel away are handled, so that a count of 0
        // speaks for the edit alone.
        QSignalSpy refreshes(List().model(), &QAbstractItemModel::modelReset);
        PlaceStartAt(20, 12);
        QCoreApplication::processEvents();
        EXPECT_EQ(refreshes.count(), 0);

        test.BringBack();
        QCoreApplication::processEvents();
        EXPECT_FALSE(Lists("no start positions")) << "shown on the map as it is now";
    }
}

// The base's picture does not show its values: its dialog changes no cell, only the record.
TEST_F(TCheckPanelInWindowTest, AnEditedBaseRecordIsCheckedAgain)
{
    CheckBaseOnGrassAt(30, 20);
    ASSERT_FALSE(Lists("owner"));

    // Set up before the item is triggered, because a modal dialog holds up the code that opens it
    // until it closes. The cast is unchecked and relies on the base's dialog being the one that
    // comes up.
    WhenDialogIsUp(&Form, [](QDialog& dialog) {
        auto& base = static_cast<TBaseDlg&>(dialog);
        base.edtOwner->setText("20");
        base.btnOk->click();
    });
    Select({30, 20, 30, 20});
    Form.Menu.miEditProperties->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Lists("owner 20")) << Rows().join('\n').toStdString();
}

TEST_F(TCheckPanelInWindowTest, DoubleClickingAFindingShowsAndSelectsItsCell)
{
    CheckBaseOnGrassAt(7, 200);
    QTest::qWait(20);
    const QList<QTreeWidgetItem*> rows = List().findItems("(7, 200)", Qt::MatchExactly, 0);
    ASSERT_FALSE(rows.isEmpty()) << Rows().join('\n').toStdString();
    // The click below goes to viewport coordinates, and a row scrolled out of sight has its
    // rectangle outside the viewport.
    List().scrollToItem(rows.first());

    const QPoint centre = List().visualItemRect(rows.first()).center();
    // An item view reports a double click only on the item that was pressed before it, so a plain
    // click goes first.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, centre);

    // A TGridRect holds its first and last cells, both included, so one cell repeats its
    // coordinates. The outer parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Selection(), (TGridRect{7, 200, 7, 200}));
    EXPECT_EQ(Panel(0), "(7, 200)");
    EXPECT_TRUE(Viewport()->rect().contains(Form.grdTiles->CellRect(QPoint(7, 200))));
}

TEST_F(TCheckPanelInWindowTest, SavingAMapTheGameRefusesSavesItAndShowsWhy)
{
    struct TCase {
        const char* Name;
        int Version;
        bool Shown;
    };
    for (const TCase& test : {TCase{"only notes", 1, false}, TCase{"version 2", 2, true}}) {
        SCOPED_TRACE(test.Name);
        // The panel, the file and the modified mark are all set to the opposite of what a save
        // should leave, so nothing from the round before can make the checks pass.
        Form.CheckPanel->hide();
        QFile::remove(PathIn("saved.map"));
        ChangeMap([&](TMap& map) { map.Header.Version = uint8_t(test.Version); });
        MarkModified();
        Prompts.SaveChoices = {PathIn("saved.map")};
        Form.Menu.miFileSaveAs->trigger();

        EXPECT_TRUE(QFile::exists(PathIn("saved.map")));
        EXPECT_FALSE(Modified());
        EXPECT_EQ(Form.CheckPanel->isVisible(), test.Shown);
        if (test.Shown) {
            EXPECT_TRUE(Lists("version")) << Rows().join('\n').toStdString();
        }
    }
}

class TOverviewInWindowTest : public TMainFormTest {
protected:
    // RGB32 reads back every pixel with full alpha, which lets pixels be compared as plain colour
    // values.
    QImage Shot() const { return Form.Overview->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The overview pixels at the top-left and the bottom-right corner of a cell.
    QPoint PixelOf(const QPoint& cell) const { return Form.Overview->CellPixels(QRect(cell, QSize(1, 1))).topLeft(); }
    QPoint LastPixelOf(const QPoint& cell) const
    {
        // QRect's bottomRight is the last pixel inside the rectangle, not the one after it, so it
        // can be read from the image directly.
        return Form.Overview->CellPixels(QRect(cell, QSize(1, 1))).bottomRight();
    }
};

TEST_F(TOverviewInWindowTest, IsOnAtStartBesideAMapViewThatStaysUsable)
{
    EXPECT_TRUE(Form.Menu.miViewOverview->isChecked());
    EXPECT_EQ(Form.Menu.miViewOverview->text(), "O&verview");
    EXPECT_TRUE(Form.OverviewDock->isVisible());
    EXPECT_EQ(Form.dockWidgetArea(Form.OverviewDock), Qt::RightDockWidgetArea);
    EXPECT_GE(Viewport()->width(), 400);
    EXPECT_GE(Viewport()->height(), 300);

    Form.Menu.miViewOverview->trigger();
    EXPECT_FALSE(Form.OverviewDock->isVisible());
    Form.Menu.miViewOverview->trigger();
    EXPECT_TRUE(Form.OverviewDock->isVisible());
    // Goes the other way from the triggers above: here the panel changes first and the menu item
    // has to follow.
    Form.OverviewDock->close();
    EXPECT_FALSE(Form.Menu.miViewOverview->isChecked()) << "closing the panel unchecks its item";
}

// The white frame lies on the outer pixels of the cells the viewport shows, cut to the grid.
TEST_F(TOverviewInWindowTest, FramesTheCellsTheViewShowsAtEveryZoomLevel)
{
    while (Form.grdTiles->CanZoomOut())
        Form.Menu.miViewZoomOut->trigger();
    // The exit is tested after the checks and before zooming in, so both the smallest and the
    // largest zoom level are covered.
    for (;;) {
        SCOPED_TRACE(testing::Message() << Form.grdTiles->ZoomPercent() << " %");
        QScrollBar& across = *Form.grdTiles->horizontalScrollBar();
        QScrollBar& down = *Form.grdTiles->verticalScrollBar();
        across.setValue(across.maximum() / 3);
        down.setValue(down.maximum() / 2);
        // CellAt may give cells beyond the map when the view is larger than it; the intersection
        // drops them.
        const QRect shown = QRect(Form.grdTiles->CellAt(QPoint(0, 0)),
                                  Form.grdTiles->CellAt(Viewport()->rect().bottomRight())) &
                            QRect(0, 0, MapSize, MapSize);
        const QImage shot = Shot();
        const QPoint first = PixelOf(shown.topLeft());
        const QPoint last = LastPixelOf(shown.bottomRight());
        EXPECT_EQ(shot.pixel(first), TOverview::ViewFrame);
        EXPECT_EQ(shot.pixel(last), TOverview::ViewFrame);
        EXPECT_EQ(shot.pixel(first.x(), last.y()), TOverview::ViewFrame);
        // A frame at the map's left edge has no cell beside it to compare with. The same goes for
        // the bottom edge below.
        if (shown.left() > 0) {
            EXPECT_NE(shot.pixel(first - QPoint(1, 0)), TOverview::ViewFrame);
        }
        if (shown.bottom() < MapSize - 1) {
            EXPECT_NE(shot.pixel(last + QPoint(0, 1)), TOverview::ViewFrame);
        }
        if (!Form.grdTiles->CanZoomIn())
            break;
        Form.Menu.miViewZoomIn->trigger();
    }
}

TEST_F(TOverviewInWindowTest, AClickCentresTheViewThere)
{
    const QPoint cell(150, 100);
    QTest::mouseClick(Form.Overview, Qt::LeftButton, {}, PixelOf(cell));
    EXPECT_EQ(Form.grdTiles->CellAt(Viewport()->rect().center()), cell);
}

TEST_F(TOverviewInWindowTest, ADoubleClickFitsTheViewToTheLand)
{
    ChangeMap([](TMap& map) {
        for (int x = 100; x < 110; ++x)
            for (int y = 100; y < 108; ++y)
                map.Cells[x][y] = Grass;
    });
    // Far from the land, so a view that was merely centred on the clicked cell would fail the
    // checks below.
    SendDoubleClick(*Form.Overview, PixelOf({20, 30}));
    const QPoint middle = Form.grdTiles->CellAt(Viewport()->rect().center());
    // The land covers columns 100 to 109 and rows 100 to 107, so its middle lies on the border at
    // 105 and 104. The cell on either side of a border will do.
    EXPECT_LE(std::abs(middle.x() - 105), 1);
    EXPECT_LE(std::abs(middle.y() - 104), 1);
    // At 32 pixels a cell the land takes 320 x 256 pixels.
    EXPECT_EQ(Form.grdTiles->ZoomPercent(), 200) << "10 x 8 cells at 32 pixels fill the view";
}

TEST_F(TOverviewInWindowTest, FollowsEditsAndTheSelection)
{
    Select({40, 40, 44, 42});
    ApplyTool(Form.Tools.sbGrass);
    const QImage shot = Shot();
    // Cell (42, 41) is the middle of the 5 x 3 selection, clear of the frame around it. The
    // thumbnail has one pixel for each cell, so cell coordinates serve as pixel coordinates.
    EXPECT_EQ(shot.pixel(PixelOf({42, 41})), BuildThumbnail(Map()).pixel(42, 41));
    // Guards the line above: if Grass looked like the empty map, an overview that missed the edit
    // would pass too.
    EXPECT_NE(BuildThumbnail(Map()).pixel(42, 41), BuildThumbnail(TMap()).pixel(42, 41));
    EXPECT_EQ(shot.pixel(PixelOf({40, 40})), TOverview::SelectionFrame);
    EXPECT_EQ(shot.pixel(LastPixelOf({44, 42})), TOverview::SelectionFrame);
}

} // namespace
