#include <QDockWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>

#include "CheckPanel.h"
#include "MainFormFixture.h"
#include "Overview.h"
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

    bool Lists(const QString& sentencePart) const { return !Rows().filter(sentencePart).isEmpty(); }

    void PlaceStartAt(int x, int y)
    {
        Form.Tools.sbStart->click();
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(x, y));
    }
};

TEST_F(TCheckPanelInWindowTest, CtrlKShowsTheFindingsAndTheListFollowsEveryStepOnce)
{
    EXPECT_FALSE(Form.CheckPanel->isVisible());
    EXPECT_EQ(Form.Menu.miViewCheckMap->text(), "Chec&k Map...");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(Form.grdTiles, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(Form.CheckPanel->isVisible());
    EXPECT_TRUE(Lists("no start positions"));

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

TEST_F(TCheckPanelInWindowTest, AHiddenPanelChecksNothingUntilItIsShownAgain)
{
    Form.Menu.miViewCheckMap->trigger();
    Form.CheckPanel->close();
    QSignalSpy refreshes(List().model(), &QAbstractItemModel::modelReset);
    PlaceStartAt(20, 12);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 0);

    Form.Menu.miViewCheckMap->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Lists("no start positions")) << "shown on the map as it is now";
}

TEST_F(TCheckPanelInWindowTest, DoubleClickingAFindingShowsAndSelectsItsCell)
{
    ReplaceMap([] {
        TMap map;
        map.Cells[7][200] = Grass;
        map.Bases.SetCount(1);
        map.Base(0) = {7, 200, 255, 90, 90, 90};
        return map;
    }());
    Form.Menu.miViewCheckMap->trigger();
    QTest::qWait(20);
    const QList<QTreeWidgetItem*> rows = List().findItems("(7, 200)", Qt::MatchExactly, 0);
    ASSERT_FALSE(rows.isEmpty()) << Rows().join('\n').toStdString();
    List().scrollToItem(rows.first());

    const QPoint centre = List().visualItemRect(rows.first()).center();
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, centre);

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
    QImage Shot() const { return Form.Overview->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The overview pixels at the top-left and the bottom-right corner of a cell.
    QPoint PixelOf(const QPoint& cell) const { return Form.Overview->Origin() + cell * Form.Overview->Scale(); }
    QPoint LastPixelOf(const QPoint& cell) const { return PixelOf(cell + QPoint(1, 1)) - QPoint(1, 1); }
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
    Form.OverviewDock->close();
    EXPECT_FALSE(Form.Menu.miViewOverview->isChecked()) << "closing the panel unchecks its item";
}

// The white frame lies on the outer pixels of the cells the viewport shows, cut to the grid.
TEST_F(TOverviewInWindowTest, FramesTheCellsTheViewShowsAtEveryZoomLevel)
{
    while (Form.grdTiles->CanZoomOut())
        Form.Menu.miViewZoomOut->trigger();
    for (;;) {
        SCOPED_TRACE(testing::Message() << Form.grdTiles->ZoomPercent() << " %");
        QScrollBar& across = *Form.grdTiles->horizontalScrollBar();
        QScrollBar& down = *Form.grdTiles->verticalScrollBar();
        across.setValue(across.maximum() / 3);
        down.setValue(down.maximum() / 2);
        const QRect shown = QRect(Form.grdTiles->CellAt(QPoint(0, 0)),
                                  Form.grdTiles->CellAt(Viewport()->rect().bottomRight())) &
                            QRect(0, 0, MapSize, MapSize);
        const QImage shot = Shot();
        const QPoint first = PixelOf(shown.topLeft());
        const QPoint last = LastPixelOf(shown.bottomRight());
        EXPECT_EQ(shot.pixel(first), TOverview::ViewFrame);
        EXPECT_EQ(shot.pixel(last), TOverview::ViewFrame);
        EXPECT_EQ(shot.pixel(first.x(), last.y()), TOverview::ViewFrame);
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

TEST_F(TOverviewInWindowTest, FollowsEditsAndTheSelection)
{
    Select({40, 40, 44, 42});
    ApplyTool(Form.Tools.sbGrass);
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixel(PixelOf({42, 41})), BuildThumbnail(Map()).pixel(42, 41));
    EXPECT_NE(BuildThumbnail(Map()).pixel(42, 41), BuildThumbnail(TMap()).pixel(42, 41));
    EXPECT_EQ(shot.pixel(PixelOf({40, 40})), TOverview::SelectionFrame);
    EXPECT_EQ(shot.pixel(LastPixelOf({44, 42})), TOverview::SelectionFrame);
}

} // namespace
