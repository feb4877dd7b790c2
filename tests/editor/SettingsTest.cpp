/*
 * Checks what the main window keeps from one run to the next: its place, its panels, the grid
 * lines and the recent files. Reopen stands for a second run by closing the fixture's window and
 * then building another one, which reads what the first one stored. The expected places come from
 * KeptInside, tested on its own first, or from the screen the test runs on, so they do not depend
 * on one screen size.
 */
#include <algorithm>
#include <memory>

#include <QDockWidget>
#include <QMenu>
#include <QScreen>

#include "CheckPanel.h"
#include "MainFormFixture.h"
#include "WindowPlacement.h"

namespace {

TEST(WindowPlacement, TheFrameIsMovedAndShrunkOntoTheAvailableArea)
{
    const QRect screen(0, 0, 1920, 1040);
    const QRect rightScreen(1920, 30, 1280, 994); // a second screen, under a top panel
    // A frame that fits is only moved: 1500 + 724 passes 1920, so x becomes 1920 - 724 = 1196, and
    // y becomes 1040 - 514 = 526. A side that is too long is cut to the area's length and starts
    // at its edge, while the other side stays as it was: 2500 x 300 at (100, 100) becomes 1920 x
    // 300 at (0, 100).
    const struct {
        const char* Name;
        QRect Frame;
        QRect Available;
        QRect Kept;
    } cases[] = {
        {"inside: left as it is", {251, 290, 724, 514}, screen, {251, 290, 724, 514}},
        {"past the right and the bottom", {1500, 900, 724, 514}, screen, {1196, 526, 724, 514}},
        {"above and left of it", {-40, -10, 724, 514}, screen, {0, 0, 724, 514}},
        {"doubled by a scale factor", {502, 580, 1448, 1028}, {0, 0, 960, 540}, {0, 0, 960, 540}},
        {"wider only", {100, 100, 2500, 300}, screen, {0, 100, 1920, 300}},
        {"on a screen to the right", {1800, 0, 724, 514}, rightScreen, {1920, 30, 724, 514}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptInside(c.Frame, c.Available), c.Kept) << c.Name;
}

class TSettingsTest : public TMainFormTest {
protected:
    // A second run: a new window that reads what the first one left.
    std::unique_ptr<TMainForm> Reopen()
    {
        // Closing has to come before the new window is made, or that window would read settings
        // from before the test's changes. The old Form object lives on and shares Prompts with the
        // new one.
        EXPECT_TRUE(Form.close());
        auto next = std::make_unique<TMainForm>(Prompts);
        next->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(next.get()));
        QCoreApplication::processEvents();
        return next;
    }

    QStringList RecentItems(const TMainForm& form) const
    {
        QStringList files;
        // The menu also holds the item that clears the list; it carries no path and is skipped.
        for (const QAction* item : form.Menu.miFileRecent->actions())
            if (!item->data().toString().isEmpty())
                files << item->data().toString();
        return files;
    }

    QString WriteMap(const QString& name)
    {
        WriteMapWithOneBase(PathIn(name));
        return PathIn(name);
    }
};

TEST_F(TSettingsTest, TheWindowItsPanelsAndTheGridLinesComeBack)
{
    // Handles what is still pending from the first show, so that it cannot move the window after
    // the test has placed it.
    QCoreApplication::processEvents();
    const QRect available = Form.screen()->availableGeometry();
    const QRect placed(available.topLeft() + QPoint(30, 20), QSize(760, 450));
    Form.setGeometry(placed);
    // The overview is shown and the check panel hidden in a new window, so each is switched to the
    // other state. A window that merely opened with its defaults would fail.
    Form.OverviewDock->hide();
    Form.CheckPanel->show();
    Form.Menu.miViewGrid->trigger();
    QCoreApplication::processEvents();
    // Read only after the events above, when the dock layout has given the panel its width.
    const int panelWidth = Form.CheckPanel->width();

    const std::unique_ptr<TMainForm> next = Reopen();
    EXPECT_EQ(next->geometry(), placed);
    EXPECT_FALSE(next->OverviewDock->isVisible());
    EXPECT_FALSE(next->Menu.miViewOverview->isChecked());
    EXPECT_TRUE(next->CheckPanel->isVisible());
    EXPECT_EQ(next->CheckPanel->width(), panelWidth);
    EXPECT_TRUE(next->grdTiles->GridLines());
    EXPECT_TRUE(next->Menu.miViewGrid->isChecked());
}

// A place saved on a larger screen, or before a scale factor, is brought back inside.
TEST_F(TSettingsTest, ASavedPlaceLargerThanTheScreenIsKeptOnIt)
{
    QCoreApplication::processEvents();
    const QRect available = Form.screen()->availableGeometry();
    Form.setGeometry(QRect(available.topLeft() + QPoint(500, 400), available.size() * 2));

    const std::unique_ptr<TMainForm> next = Reopen();
    // The frame counts, not just the geometry set above: the title bar and borders have to fit on
    // the screen as well.
    EXPECT_TRUE(available.contains(next->frameGeometry())) << "frame " << next->frameGeometry().width() << " x "
                                                           << next->frameGeometry().height();
}

TEST_F(TSettingsTest, AFirstRunOpensWhereItFitsOnTheScreen)
{
    QCoreApplication::processEvents();
    const QRect available = Form.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(Form.frameGeometry()));
    // As wide as the status bar's panels, unless the screen is narrower.
    const QRect today(QPoint(251, 290), QSize(std::max(724, Form.StatusBar->minimumSizeHint().width()), 514));
    EXPECT_EQ(Form.frameGeometry(), KeptInside(today, available));
}

// The window is fitted again only to a new frame, so it does not fight the user's moves.
TEST_F(TSettingsTest, TheUserMayMoveAndSizeTheWindowPartlyOffTheScreen)
{
    QCoreApplication::processEvents();
    const QRect available = Form.screen()->availableGeometry();
    // Subtracting -40 moves the window down. It starts 300 pixels left of the right edge and is
    // 900 wide, so about 600 pixels hang over on the right, and 40 at the bottom.
    const QRect placed(available.topRight() - QPoint(300, -40), QSize(900, available.height()));
    Form.setGeometry(placed);
    // Activation is a moment at which the window could be fitted again; it has to leave the place
    // alone.
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&Form, &activated);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form.geometry(), placed);
}

TEST_F(TSettingsTest, RecentFilesPutTheLatestFirstOnceAndKeepTen)
{
    QStringList files;
    for (int i = 0; i < 12; ++i)
        files << WriteMap(QString("map%1.map").arg(i));
    for (const QString& file : files)
        ASSERT_TRUE(Form.LoadMap(file));
    // Loading 0 to 11 leaves 11 down to 2, as 0 and 1 fall off. Loading 5 again moves it to the
    // front without a second entry, and the saved file then pushes out 2, which leaves ten.
    ASSERT_TRUE(Form.LoadMap(files[5]));
    Prompts.SaveChoices.push_back(PathIn("saved & kept.map"));
    Form.Menu.miFileSaveAs->trigger();

    const QStringList expected{PathIn("saved & kept.map"), files[5], files[11], files[10], files[9],
                               files[8],  files[7], files[6], files[4], files[3]};
    EXPECT_EQ(RecentItems(Form), expected);
    const QList<QAction*> items = Form.Menu.miFileRecent->actions();
    // A single & in a menu text marks the shortcut letter, so one in a file name is doubled. The
    // tenth item takes 0 as its key, hence "1&0".
    EXPECT_EQ(items.first()->text(), "&1 " + PathIn("saved && kept.map"));
    EXPECT_EQ(items[9]->text(), "1&0 " + files[3]);
    EXPECT_EQ(items.last(), Form.Menu.miFileClearRecent);

    const std::unique_ptr<TMainForm> next = Reopen();
    EXPECT_EQ(RecentItems(*next), expected) << "kept for the next run";
    next->Menu.miFileClearRecent->trigger();
    EXPECT_EQ(RecentItems(*next), QStringList());
    EXPECT_FALSE(next->Menu.miFileClearRecent->isEnabled());
}

TEST_F(TSettingsTest, ChoosingARecentFileOpensItAndAMissingOneComesOff)
{
    const QString kept = WriteMap("kept.map"), gone = WriteMap("gone.map");
    ASSERT_TRUE(Form.LoadMap(kept));
    ASSERT_TRUE(Form.LoadMap(gone));
    // Leaves neither file open, so the name checked below can only come from the menu item.
    Form.Document.New();
    ASSERT_TRUE(QFile::remove(gone));

    Form.Menu.miFileRecent->actions()[1]->trigger();
    EXPECT_EQ(Form.Document.FileName(), kept);
    EXPECT_EQ(Map().Bases.Count(), 1);
    EXPECT_EQ(RecentItems(Form), (QStringList{kept, gone}));

    // The same index now means the other file: opening kept moved it to the front and gone to
    // second place.
    Form.Menu.miFileRecent->actions()[1]->trigger();
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_EQ(Prompts.Errors[0].Text, "Cannot open file " + gone);
    EXPECT_EQ(Form.Document.FileName(), kept) << "the open map stays";
    EXPECT_EQ(RecentItems(Form), QStringList{kept});
}

TEST_F(TSettingsTest, ARecentFileAsksAboutUnsavedChangesFirst)
{
    const QString other = WriteMap("other.map");
    ASSERT_TRUE(Form.LoadMap(other));
    Form.Document.New();
    MarkModified();
    // Queued before the trigger, since the question is asked while the item is being handled.
    Prompts.Answers.push_back(TPrompts::TAnswer::Cancel);
    Form.Menu.miFileRecent->actions()[0]->trigger();
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Form.IsUntitled());
    // Cancelling leaves the entry in the list, unlike a file that cannot be opened.
    EXPECT_EQ(RecentItems(Form), QStringList{other});
}

} // namespace
