#include <gtest/gtest.h>

#include <QApplication>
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
        Dialog.Map = &Map;
        Dialog.show();
        QApplication::setActiveWindow(&Dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    }

    void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void SaveAs(int filterIndex, const QString& name)
    {
        Prompts.SaveAnswer = TPrompts::TFileChoice{Dir.filePath(name), filterIndex};
        Dialog.btnSaveAs->click();
    }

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
    EXPECT_EQ(Prompts.SaveCalls, 1);
    EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(ThumbnailDialog, EscapeClosesEvenWithTheFocusOnSaveAs)
{
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Prompts.SaveCalls, 0);
}

TEST_F(ThumbnailDialog, TheChosenFilterDecidesTheFormatNotTheName)
{
    SaveAs(1, "named.bmp");
    EXPECT_TRUE(ReadBytes(Dir.filePath("named.bmp")).startsWith("\xFF\xD8"));
    EXPECT_EQ(Prompts.LastSaveSettings.Filters, QStringList({"BMP File (*.bmp)", "Jpg File (*.jpg)"}));
    EXPECT_EQ(Prompts.LastSaveSettings.DefaultSuffix, "bmp");
    EXPECT_FALSE(Prompts.LastSaveSettings.ConfirmOverwrite);

    SaveAs(0, "named.jpg");
    EXPECT_TRUE(ReadBytes(Dir.filePath("named.jpg")).startsWith("BM"));
    EXPECT_EQ(Prompts.LastSaveSettings.FileName, Dir.filePath("named.bmp"));

    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_TRUE(Reported.empty());
}

TEST_F(ThumbnailDialog, CancellingTheSaveDialogWritesNothing)
{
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
    SaveAs(0, "missing/picture.bmp");
    EXPECT_EQ(Reported, std::vector<std::string>{"Cannot create file " + Dir.filePath("missing/picture.bmp").toStdString()});
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Map.SaveToBuffer(), mapBefore);

    SaveAs(0, "picture.bmp");
    EXPECT_TRUE(ReadBytes(Dir.filePath("picture.bmp")).startsWith("BM"));
    EXPECT_EQ(Reported.size(), 1u);
}

} // namespace
