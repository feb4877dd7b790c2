/*
 * Opens the balance panel in the main window on a small map whose distances can be counted by
 * hand, then checks its table, the ramp and route drawn for the chosen start, and the pill
 * circles. The fixture replaces the map and centres the view before each test. Edits reach the
 * table only when the event loop runs, so the tests call processEvents between acting and reading,
 * or leave it out to show that nothing has changed yet.
 */
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDockWidget>
#include <QTableView>

#include "BalancePanel.h"
#include "BalanceView.h"
#include "MainFormFixture.h"
#include "Overview.h"
#include "TravelRamp.h"

namespace {

// Two starts in the sea, each beside a road to a base: (30, 30) one road cell from the base
// at (32, 30), (60, 30) three from the one at (64, 30); a pill on Grass at (40, 40).
TMap TwoStarts()
{
    // Each list gets its count before its records are written, because the records are reached by
    // index.
    TMap map;
    for (int x = 31; x <= 32; ++x)
        map.Cells[x][30] = Road;
    for (int x = 61; x <= 64; ++x)
        map.Cells[x][30] = Road;
    map.Cells[40][40] = Grass;
    map.Bases.SetCount(2);
    map.Base(0) = {32, 30, 255, 9, 9, 9};
    map.Base(1) = {64, 30, 255, 9, 9, 9};
    map.Starts.SetCount(2);
    map.Start(0) = {30, 30, 0};
    map.Start(1) = {60, 30, 0};
    map.Pills.SetCount(1);
    map.Pill(0) = {40, 40, 255, 15, 0};
    return map;
}

// Loads the two-start map and gives the tests short ways to the panel, its table and the pixels of
// the view.
class TBalanceInWindowTest : public TMainFormTest {
protected:
    TBalanceInWindowTest()
    {
        ReplaceMap(TwoStarts());
        // Puts the cells that ViewPixel samples, (31, 30) and (40, 32), inside the viewport.
        Form.grdTiles->CentreOn(QPoint(45, 32));
    }

    TBalancePanel& Panel() const { return *Form.Balance->Panel(); }
    QAbstractItemModel& Table() const { return *Panel().Table()->model(); }
    QString Text(int row, int column) const { return Table().index(row, column).data().toString(); }
    // Columns 0 and 1 hold the start and its nearest base, so the figures begin at column 2 in the
    // order of the enumeration.
    int ColumnOf(TBalanceFigure figure) const { return 2 + int(figure); }

    void Open()
    {
        Form.Menu.miViewBalance->trigger();
        QCoreApplication::processEvents();
    }
    // As a click on the row does.
    void ChooseRow(int row)
    {
        Panel().Table()->selectRow(row);
        QCoreApplication::processEvents();
    }
    // Grabs the viewport anew on each call, so a value taken earlier can be compared with the view
    // after a change.
    QRgb ViewPixel(int x, int y) const { return Viewport()->grab().toImage().pixel(CellCentre(x, y)); }
};

TEST_F(TBalanceInWindowTest, HiddenAtStartTheMenuItemShowsOneRowPerStartThenTheSpread)
{
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_EQ(Form.Menu.miViewBalance->text(), "&Balance");
    EXPECT_FALSE(Form.Menu.miViewBalance->isChecked());
    Open();
    ASSERT_TRUE(Panel().isVisible());
    EXPECT_TRUE(Form.Menu.miViewBalance->isChecked());
    EXPECT_EQ(Panel().windowTitle(), "Balance");

    // Two starts and the three spread rows make five.
    ASSERT_EQ(Table().rowCount(), 5);
    const QStringList firstColumn = {Text(0, 0), Text(1, 0), Text(2, 0), Text(3, 0), Text(4, 0)};
    EXPECT_EQ(firstColumn, (QStringList{"(30, 30)", "(60, 30)", "Lowest", "Median", "Highest"}));
    EXPECT_EQ(Text(0, 1), "(32, 30)");
    // The time counts the road cells entered, the base's own included: columns 31 and 32 give 2.0,
    // columns 61 to 64 give 4.0. The median of the two is 3.0.
    EXPECT_EQ(Text(0, ColumnOf(TBalanceFigure::BaseTime)), "2.0");
    EXPECT_EQ(Text(1, ColumnOf(TBalanceFigure::BaseTime)), "4.0");
    EXPECT_EQ(Text(3, ColumnOf(TBalanceFigure::BaseTime)), "3.0");

    Panel().close();
    EXPECT_FALSE(Form.Menu.miViewBalance->isChecked()) << "closing the panel unchecks its item";
}

// The two starts trade rows 0 and 1 as the order turns, while Lowest, Median and Highest hold rows
// 2 to 4 in both directions.
TEST_F(TBalanceInWindowTest, SortingKeepsTheSpreadLast)
{
    Open();
    const int baseTime = ColumnOf(TBalanceFigure::BaseTime);
    for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
        SCOPED_TRACE(order);
        Panel().Table()->sortByColumn(baseTime, order);
        EXPECT_EQ(Text(0, 0), order == Qt::DescendingOrder ? "(60, 30)" : "(30, 30)");
        EXPECT_EQ(Text(2, 0), "Lowest");
        EXPECT_EQ(Text(4, 0), "Highest");
    }
}

TEST_F(TBalanceInWindowTest, ChoosingAStartDrawsItsRampAndRouteInTheViewAndTheOverview)
{
    Open();
    const QRgb before = ViewPixel(31, 30);
    const QImage overviewBefore = Form.Overview->grab().toImage();
    ChooseRow(0);
    EXPECT_EQ(Panel().ChosenStart(), 0);

    EXPECT_NE(ViewPixel(31, 30), before);
    EXPECT_FALSE(Form.Balance->Ramp().Ramp().isNull());
    // From near at the start to far at the farthest land, the other base's road.
    EXPECT_EQ(Form.Balance->Ramp().Ramp().pixel(30, 30), TravelRampColour(0));
    // The ramp picture has one pixel per map cell, so cell coordinates serve as pixel coordinates.
    EXPECT_EQ(Form.Balance->Ramp().Ramp().pixel(64, 30), TravelRampColour(1));
    EXPECT_EQ(Panel().FarLabel(), "Far: 34.8 road cells");
    // The route includes both ends, the start's cell and the base's.
    EXPECT_EQ(Form.Balance->Route().Route(), (std::vector<QPoint>{{30, 30}, {31, 30}, {32, 30}}));
    EXPECT_NE(Form.Overview->grab().toImage(), overviewBefore);

    ChooseRow(3); // the median row: no start
    EXPECT_EQ(Panel().ChosenStart(), -1);
    EXPECT_TRUE(Form.Balance->Ramp().Ramp().isNull());
    // Dropping the choice must give back the very pixel seen before it, so nothing of the ramp or
    // route stays in the view.
    EXPECT_EQ(ViewPixel(31, 30), before);
}

TEST_F(TBalanceInWindowTest, AnEditThatWallsOffABaseChangesTheRowOnce)
{
    Open();
    ChooseRow(0);
    // The three edits put Building on column 31, rows 29 to 31, which closes the base's side
    // towards the start. They run without a pass of the event loop between them, so the old time
    // must still show.
    Edit([](TMap& map) { map.Cells[31][30] = Building; });
    Edit([](TMap& map) { map.Cells[31][31] = Building; });
    Edit([](TMap& map) { map.Cells[31][29] = Building; });
    EXPECT_EQ(Text(0, ColumnOf(TBalanceFigure::BaseTime)), "2.0") << "not before the event loop's next pass";
    QCoreApplication::processEvents();
    // Round by the sea to the base's open side, then on to it.
    EXPECT_EQ(Text(0, 1), "(32, 30)");
    EXPECT_NE(Text(0, ColumnOf(TBalanceFigure::BaseTime)), "2.0");

    // Builds on all eight neighbours of (32, 30) and leaves the base's own cell alone. With no way
    // in, the nearest base becomes the one at (64, 30), and the route has to end there.
    Edit([](TMap& map) {
        for (int x = 31; x <= 33; ++x)
            for (int y = 29; y <= 31; ++y)
                if (x != 32 || y != 30)
                    map.Cells[x][y] = Building;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(0, 1), "(64, 30)") << "the other base is nearest now";
    EXPECT_EQ(Panel().ChosenStart(), 0) << "the chosen start stays chosen";
    ASSERT_FALSE(Form.Balance->Route().Route().empty());
    EXPECT_EQ(Form.Balance->Route().Route().back(), QPoint(64, 30));
}

TEST_F(TBalanceInWindowTest, PillRangesDrawEveryPillsFiringCircle)
{
    Open();
    // Sampled before the box is clicked, at a cell in the pill's own column where the circle
    // should cross.
    const QRgb before = ViewPixel(40, 32);
    Panel().PillRangesBox()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form.Balance->PillRanges().Pills(), (std::vector<QPoint>{{40, 40}}));
    EXPECT_NE(ViewPixel(40, 32), before) << "the circle passes 8 cells above the pill";

    Panel().close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form.Balance->PillRanges().Pills().empty()) << "a closed panel leaves the map clear";
}

} // namespace
