/*
 * Drives the thumbnail dialog with real clicks and key presses, while scripted prompts stand in
 * for the file dialogs. Each test gets its own map, prompt script, error list, temporary directory
 * and visible dialog from the fixture. A save runs from the scripted answer through the button
 * click to a file on disk. The tests then read back what the prompts recorded, which exceptions
 * reached the callback and which bytes were written.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedPrompts.h"
#include "Thumbnail.h"
#include "ThumbnailFixture.h"
#include "thumbd.h"

namespace {

class ThumbnailDialog : public ::testing::Test {
protected:
    ThumbnailDialog()
        : Dialog(nullptr, Prompts, [this](QWidget* parent, const std::exception& e) {
              EXPECT_EQ(parent, &Dialog);
              Reported.push_back(e.what());
          })
    {
        // The dialog gets a pointer to the fixture's map, so the map has to outlive it.
        Dialog.Map = &Map;
        Dialog.show();
        // Qt reports no focus widget until a window of the application is active, and both
        // PressKey and the focus checks need one.
        QApplication::setActiveWindow(&Dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    }

    // The key goes to whichever widget has the focus, so a test chooses the target by moving the
    // focus first.
    void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void SaveAs(int filterIndex, const QString& name)
    {
        // The answer has to be in place before the click, because click() runs the save before it
        // returns.
        Prompts.SaveAnswer = TPrompts::TFileChoice{Dir.filePath(name), filterIndex};
        Dialog.btnSaveAs->click();
    }

    // Members are destroyed in reverse order, so the map, prompts and error list declared above
    // Dialog outlive it.
    TMap Map = MixedMap();
    TScriptedPrompts Prompts;
    std::vector<std::string> Reported;
    TThumbNailDlg Dialog;
    QTemporaryDir Dir;
};

TEST_F(ThumbnailDialog, ShowsTheMapsPictureInItsFixedLayout)
{
    EXPECT_EQ(Dialog.windowTitle(), "Thumbnail");
    EXPECT_EQ(Dialog.minimumSize(), QSize(270, 310));
    EXPECT_EQ(Dialog.maximumSize(), QSize(270, 310));
    EXPECT_EQ(Dialog.Panel1->geometry(), QRect(0, 0, 270, 270));
    EXPECT_EQ(Dialog.btnSaveAs->text(), "Save &As");
    EXPECT_EQ(Dialog.btnSaveAs->geometry(), QRect(4, 276, 92, 30));
    EXPECT_EQ(Dialog.btnClose->text(), "Close");
    EXPECT_EQ(Dialog.btnClose->geometry(), QRect(173, 276, 93, 30));

    EXPECT_EQ(Dialog.Picture(), BuildThumbnail(Map));
    EXPECT_EQ(Dialog.Image->pixmap().size(), QSize(256, 256));
    // An override cursor applies to the whole application, so one left behind would outlast the
    // work that set it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ThumbnailDialog, EnterPressesSaveAsOnlyWhileItHasTheFocus)
{
    EXPECT_EQ(QApplication::focusWidget(), Dialog.btnSaveAs);

    PressKey(Qt::Key_Return);
    EXPECT_EQ(Prompts.SaveCalls, 1);
    EXPECT_TRUE(Dialog.isVisible());

    Dialog.btnClose->setFocus();
    PressKey(Qt::Key_Return);
    // The count is still 1 from the first Return, so this second one closed the dialog without
    // saving.
    EXPECT_EQ(Prompts.SaveCalls, 1);
    EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(ThumbnailDialog, EscapeClosesEvenWithTheFocusOnSaveAs)
{
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Prompts.SaveCalls, 0);
}

// The typed extension decides the format; without one the filter adds its own; any other
// name is refused, so no file holds another format than its name says.
TEST_F(ThumbnailDialog, TheNameDecidesTheFormatAndTheFilterOnlyAddsAMissingExtension)
{
    // These index the filter list checked below, where BMP comes first and JPG second.
    constexpr int Bmp = 0;
    constexpr int Jpg = 1;
    const QByteArray map = "BMAPBOLO a map that stays";
    QFile existing(Dir.filePath("pic3.map"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write(map) == map.size());
    // Closing flushes the bytes, so the later comparison reads the complete file.
    existing.close();
    const struct {
        int Filter;
        const char* Typed;
        const char* Written; // empty: refused
        const char* Start;   // the format's first bytes
    } cases[] = {
        {Bmp, "pic.jpg", "pic.jpg", "\xFF\xD8"}, {Jpg, "pic.BMP", "pic.BMP", "BM"},
        {Bmp, "pic.JPEG", "pic.JPEG", "\xFF\xD8"}, {Bmp, "plain", "plain.bmp", "BM"},
        {Jpg, "plain", "plain.jpg", "\xFF\xD8"}, {Bmp, "pic3.map", "", ""},
        {Jpg, "pic.png", "", ""},                 {Bmp, "pic.", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // All cases share one prompt script, so old errors must go before the count of one can
        // refer to this case.
        Prompts.Errors.clear();
        SaveAs(c.Filter, c.Typed);
        if (*c.Written == '\0') {
            // Stops here if there is no message, since the next check indexes the list.
            ASSERT_EQ(Prompts.Errors.size(), 1);
            EXPECT_EQ(Prompts.Errors[0], "Cannot save the thumbnail as " + Dir.filePath(c.Typed) +
                                             ": it is saved as a .bmp, .jpg or .jpeg file.");
        } else {
            EXPECT_TRUE(Prompts.Errors.empty());
            EXPECT_TRUE(ReadBytes(Dir.filePath(c.Written)).startsWith(c.Start));
            EXPECT_EQ(Prompts.LastSaveSettings.Filters, QStringList({"BMP File (*.bmp)", "Jpg File (*.jpg)"}));
        }
    }
    EXPECT_EQ(ReadBytes(Dir.filePath("pic3.map")), map);
    // Written are pic.jpg, pic.BMP, pic.JPEG, plain.bmp and plain.jpg; with pic3.map that makes 6,
    // so the refused names left no file.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 6) << "the five thumbnails and the map";
    EXPECT_TRUE(Prompts.LastSaveSettings.DefaultSuffix.isEmpty()) << "the filter, not the dialog, adds it";
    EXPECT_FALSE(Prompts.LastSaveSettings.ConfirmOverwrite);

    // The settings are recorded when the prompt opens, before its answer is used. This call
    // therefore shows the last refused name, "pic.", and only the next one shows again.jpg.
    SaveAs(Jpg, "again");
    EXPECT_EQ(Prompts.LastSaveSettings.FileName, Dir.filePath("pic."))
        << "a refused name is offered again to be mended";
    SaveAs(Jpg, "again");
    EXPECT_EQ(Prompts.LastSaveSettings.FileName, Dir.filePath("again.jpg"));
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_TRUE(Reported.empty());
}

TEST_F(ThumbnailDialog, CancellingTheSaveDialogWritesNothing)
{
    // An empty answer stands for the user cancelling.
    Prompts.SaveAnswer.reset();
    Dialog.btnSaveAs->click();
    EXPECT_EQ(Prompts.SaveCalls, 1);
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_TRUE(Reported.empty());
}

TEST_F(ThumbnailDialog, AFailedWriteGoesToTheTopLevelReportAndTheDialogStaysOpen)
{
    const std::vector<uint8_t> mapBefore = Map.SaveToBuffer();
    // The extension is acceptable but the directory does not exist, so the failure comes from
    // creating the file and not from the name check.
    SaveAs(0, "missing/picture.bmp");
    EXPECT_EQ(Reported, std::vector<std::string>{"Cannot create file " + Dir.filePath("missing/picture.bmp").toStdString()});
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Map.SaveToBuffer(), mapBefore);

    SaveAs(0, "picture.bmp");
    EXPECT_TRUE(ReadBytes(Dir.filePath("picture.bmp")).startsWith("BM"));
    // The count stays at 1, so the second save worked in the same dialog without another report.
    EXPECT_EQ(Reported.size(), 1u);
}

} // namespace
