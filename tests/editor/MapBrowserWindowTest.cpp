/*
 * Drives the map browser through the main window's menu, with the folder, save paths and answers
 * queued in the fake prompts. A test writes its map files first, opens the browser on their
 * folder, waits until loading has ended, and then works the cards with keys and mouse. Results are
 * read from the filter's rows, the recorded prompts, the main window's document and the files on
 * disk.
 */
#include <algorithm>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

#include "CardFilter.h"
#include "MainFormFixture.h"
#include "MapBrowser.h"

namespace {

// The browser's cache goes to a folder of the test's own, never the user's.
class MapBrowserWindow : public TMainFormTest {
protected:
    // The old value is saved by the initialiser before the body replaces it. The main window
    // already exists by then, but the browser is made later, in BrowseAndWait, when the variable
    // points to CacheHome.
    MapBrowserWindow() : FOldCacheHome(qgetenv("XDG_CACHE_HOME")) { qputenv("XDG_CACHE_HOME", CacheHome.path().toUtf8()); }
    // This body runs before the members are destroyed, so the variable stops naming CacheHome
    // while that folder still exists.
    ~MapBrowserWindow() override { qputenv("XDG_CACHE_HOME", FOldCacheHome); }

    void BrowseAndWait()
    {
        // Queued before the trigger, because the command asks for the folder at once and would
        // take an empty queue for Cancel.
        Prompts.FolderChoices.push_back(Folder.path());
        Form.Menu.miFileBrowse->trigger();
        ASSERT_NE(Form.Browser, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Browser));
        // Runs the event loop until loading ends, for ten seconds at the longest, so that the
        // tests see the full set of cards.
        QTRY_VERIFY_WITH_TIMEOUT(!Form.Browser->Collection.Loading(), 10000);
    }

    // Reads the rows through the filter, so the names come in the order shown and without those
    // filtered out.
    QStringList Shown() const
    {
        QStringList names;
        for (int row = 0; row < Form.Browser->Filter->rowCount(); ++row)
            names << Form.Browser->Filter->index(row, 0).data().toString();
        return names;
    }

    QTemporaryDir CacheHome;

private:
    QByteArray FOldCacheHome;
};

TEST_F(MapBrowserWindow, OpensAFolderFiltersItAndOpensACardIntoTheEditorAskingToSaveFirst)
{
    WriteMapWithOneBase(PathIn("alpha.map"));
    WriteMapWithOneBase(PathIn("beta.map"));
    // A file that cannot be read as a map still gets a card.
    WriteBytes(PathIn("broken.map"), "BMAPBOLO");
    BrowseAndWait();
    EXPECT_EQ(Prompts.FolderDialogs, QStringList{Form.DialogFolder()});
    EXPECT_EQ(Shown(), QStringList({"alpha.map", "beta.map", "broken.map"}));

    // Capitals find beta.map, so the match ignores case.
    QTest::keyClicks(Form.Browser->edtFilter, "BET");
    ASSERT_EQ(Shown(), QStringList{"beta.map"});

    MarkModified();
    QListView& cards = *Form.Browser->lvCards;
    cards.setCurrentIndex(Form.Browser->Filter->index(0, 0));
    // Cancel answers the Return key below and No answers the double click. The single click must
    // ask nothing, or the count of two questions would not hold.
    Prompts.Answers = {TPrompts::TAnswer::Cancel, TPrompts::TAnswer::No};
    QTest::keyClick(&cards, Qt::Key_Return);
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Modified()) << "Cancel keeps the document";
    EXPECT_TRUE(Form.IsUntitled());
    const QPoint card = cards.visualRect(cards.currentIndex()).center();
    QTest::mouseClick(cards.viewport(), Qt::LeftButton, {}, card);
    QTest::mouseDClick(cards.viewport(), Qt::LeftButton, {}, card);
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Form.Document.FileName(), PathIn("beta.map"));
    EXPECT_FALSE(Modified());
    // The one base comes from WriteMapWithOneBase and shows that the map itself was loaded, not
    // just its name.
    EXPECT_EQ(Map().Bases.Count(), 1);

    QDirIterator entries(CacheHome.path(), {"*.card"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_TRUE(entries.hasNext()) << "the cards are cached under the cache home";
}

// The offscreen screen, 800 pixels wide, is narrower than the browser's own 900: it takes
// the screen's width, or its least width where that is more.
TEST_F(MapBrowserWindow, TheBrowserIsNoWiderThanTheScreen)
{
    BrowseAndWait();
    const QRect available = Form.screen()->availableGeometry();
    const QWidget& browser = *Form.Browser;
    // width() leaves out the window frame, so the frame's share is taken off the screen's width: a
    // frame of 4 pixels in all on an 800-pixel screen leaves 796.
    const int frame = browser.frameGeometry().width() - browser.width();
    EXPECT_EQ(browser.width(), std::max(available.width() - frame, browser.minimumSizeHint().width()));
    EXPECT_LE(browser.frameGeometry().height(), available.height());
}

TEST_F(MapBrowserWindow, ACardThatCannotBeReadReportsWhyWhenOpenedAndTheMapStays)
{
    WriteBytes(PathIn("broken.map"), "BMAPBOLO");
    BrowseAndWait();
    QListView& cards = *Form.Browser->lvCards;
    cards.setCurrentIndex(Form.Browser->Filter->index(0, 0));
    QTest::keyClick(&cards, Qt::Key_Return);
    // An ASSERT, since the next line indexes the first error.
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_EQ(Prompts.Errors[0].Title, "Error");
    EXPECT_TRUE(Form.IsUntitled());
}

// The browser's Save As offers BMP first; the typed name decides as in View > Thumbnail.
TEST_F(MapBrowserWindow, ExportPictureWritesTheFormatItsNameSays)
{
    WriteMapWithOneBase(PathIn("alpha.map"));
    BrowseAndWait();
    QListView& cards = *Form.Browser->lvCards;
    const QPoint card = cards.visualRect(Form.Browser->Filter->index(0, 0)).center();
    const auto exportAs = [&](const QString& name) {
        Prompts.SaveChoices.push_back(PathIn(name));
        // The timer is set before the menu is asked for, because the emit returns only once the
        // menu has closed. The key is sent from the menu's own event loop, where E picks Export
        // Picture.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E); });
        emit cards.customContextMenuRequested(card);
    };
    // Typed is the name given in the dialog, Written the file expected on disk, and Start its
    // first bytes: FF D8 opens a JPEG and BM a bitmap. A case with an empty Written expects an
    // error and no file.
    const struct {
        const char* Typed;
        const char* Written;
        QByteArray Start;
    } cases[] = {{"pic.jpg", "pic.jpg", "\xFF\xD8"}, {"plain", "plain.bmp", "BM"}, {"pic3.map", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Prompts.Errors.clear();
        exportAs(c.Typed);
        // The dialogs add up over the cases while the errors are cleared for each, so the case at
        // index 1 expects two dialogs. The loop must take c by reference for this subtraction to
        // give the index.
        ASSERT_EQ(Prompts.SaveDialogs.size(), size_t(&c - cases + 1)) << "the menu's Export Picture was chosen";
        if (*c.Written == '\0') {
            ASSERT_EQ(Prompts.Errors.size(), 1u);
            EXPECT_EQ(Prompts.Errors[0].Text,
                      "Cannot save the thumbnail as " + PathIn(c.Typed) + ": it is saved as a .bmp, .jpg or .jpeg file.");
            EXPECT_FALSE(QFileInfo::exists(PathIn(c.Typed)));
        } else {
            EXPECT_TRUE(Prompts.Errors.empty());
            QFile written(PathIn(c.Written));
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.readAll().startsWith(c.Start));
        }
    }
    EXPECT_TRUE(Prompts.SaveDialogs.back().DefaultSuffix.isEmpty()) << "the filter, not the dialog, adds it";
}

} // namespace
