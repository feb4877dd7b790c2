/*
 * Drives the main form through new, open, save, drop and close, and checks what becomes of the
 * document. A test puts the document in a known state, queues replies in Prompts (Answers for
 * questions, OpenChoices and SaveChoices for file dialogs), runs a command, then reads the
 * questions, dialogs and errors that were recorded, along with the map, caption and status panels.
 * Replies must be queued before the command, because it asks while it runs. Files that a test
 * writes go under PathIn, so the disk can be checked as well as the window.
 */
#include <cstring>

#include <QFile>
#include <QImage>
#include <QWindow>

#include "MainFormFixture.h"
#include "MapFixtures.h"

namespace {

using TAnswer = TPrompts::TAnswer;

class TDocumentTest : public TMainFormTest {
protected:
    // A named document with an unsaved change.
    void MakeNamedAndModified()
    {
        // With a real name set, a later save writes straight to this path and needs no save
        // dialog.
        Form.SetFileName(PathIn("named.map"));
        Edit([](TMap& map) { map.Cells[100][100] = Forest; });
    }
};

TEST_F(TDocumentTest, StartsUntitledAndEmpty)
{
    EXPECT_EQ(Form.windowTitle(), "Gridmoor - Untitled");
    EXPECT_TRUE(Form.IsUntitled());
    EXPECT_FALSE(Modified());
    EXPECT_EQ(Map().Bases.Count() + Map().Pills.Count() + Map().Starts.Count(), 0);
    EXPECT_EQ(Panel(0), "(0, 0)");
    EXPECT_EQ(Panel(1), " Bases: 0   Starts: 0   Pills: 0");
    EXPECT_EQ(Panel(2), "");
}

TEST_F(TDocumentTest, UnchangedDocumentIsDiscardedWithoutAsking)
{
    Form.miFileNewClick();
    // The dropped file does not exist, which does not matter: the test looks at the questions
    // asked, not at what the load reports.
    Drop({PathIn("missing.map")});
    EXPECT_TRUE(Form.close());
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(TDocumentTest, CheckSaveFollowsTheAnswer)
{
    struct TCase {
        TAnswer Answer;
        bool MayGoOn;
        bool Saved;
    };
    for (const TCase& test : {TCase{TAnswer::Yes, true, true}, TCase{TAnswer::No, true, false},
                              TCase{TAnswer::Cancel, false, false}}) {
        // Without the file at the start of a pass, its existence afterwards tells whether this
        // pass saved. No and Cancel both leave no file and a modified document; they differ in
        // what CheckSave returns.
        QFile::remove(PathIn("named.map"));
        MakeNamedAndModified();
        Prompts.Answers = {test.Answer};
        EXPECT_EQ(Form.CheckSave(), test.MayGoOn);
        // takeLast also removes the question, so a pass cannot match one left over from the pass
        // before.
        EXPECT_EQ(Prompts.Questions.takeLast(), PathIn("named.map") + " has been changed.  Save?");
        EXPECT_EQ(QFile::exists(PathIn("named.map")), test.Saved);
        EXPECT_EQ(Modified(), !test.Saved);
    }
}

TEST_F(TDocumentTest, CancellingTheSaveDialogOfAnUntitledDocumentCancelsTheWholeCommand)
{
    Edit([](TMap& map) { map.Cells[100][100] = Forest; });
    const QString droppedMap = PathIn("dropped.map");
    WriteMapWithOneBase(droppedMap);

    // One Yes for each of the four commands below. SaveChoices stays empty, so each Yes leads to a
    // save dialog that ends as cancelled.
    Prompts.Answers = {TAnswer::Yes, TAnswer::Yes, TAnswer::Yes, TAnswer::Yes};
    Form.miFileNewClick();
    Form.miFileOpenClick();
    Drop({droppedMap});
    EXPECT_FALSE(Form.close());

    EXPECT_EQ(Prompts.Questions, QStringList(4, "Untitled has been changed.  Save?"));
    ASSERT_EQ(Prompts.SaveDialogs.size(), 4u);
    EXPECT_EQ(Prompts.SaveDialogs[0].FileName, "Untitled");
    // Open gives up at the cancelled save, before it reaches its own dialog.
    EXPECT_TRUE(Prompts.OpenDialogs.empty());
    EXPECT_EQ(Map().Cells[100][100], Forest);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Form.IsUntitled());
    EXPECT_TRUE(Form.isVisible());
}

TEST_F(TDocumentTest, FailedLoadLeavesTheDocumentAsItWas)
{
    MakeNamedAndModified();
    Edit([](TMap& map) {
        map.Pills.SetCount(1);
        map.Pill(0) = {100, 100, 1, 2, 3};
    });
    // A successful load puts Select down, so finding Pill still down at the end shows that the
    // failed loads left the tool alone too.
    Form.Tools.sbPill->click();
    const TMap before = Map();
    const QString title = Form.windowTitle();

    WriteBytes(PathIn("short.map"), "BMAP");
    // 108 bytes with the wrong opening letters, against four bytes in short.map: both get the same
    // message, while a file that cannot be opened is reported with its path.
    WriteBytes(PathIn("wrong.map"), QByteArray("NOTABOLO") + QByteArray(100, '\0'));
    struct TCase {
        QString Path;
        QString Message;
    };
    for (const TCase& test : {TCase{PathIn("short.map"), "Invalid bmap file"},
                              TCase{PathIn("wrong.map"), "Invalid bmap file"},
                              TCase{PathIn("absent.map"), "Cannot open file " + PathIn("absent.map")}}) {
        EXPECT_FALSE(Form.LoadMap(test.Path));
        ASSERT_FALSE(Prompts.Errors.empty());
        EXPECT_EQ(Prompts.Errors.back(), (TFakePrompts::TMessage{"Error", test.Message}));
    }
    // Raw bytes are compared, so a load that had overwritten part of the map before failing would
    // show.
    EXPECT_EQ(std::memcmp(&before.Header, &Map().Header, sizeof before.Header), 0);
    EXPECT_EQ(std::memcmp(before.Cells, Map().Cells, sizeof before.Cells), 0);
    EXPECT_EQ(Map().Pills.Count(), 1);
    EXPECT_EQ(Form.windowTitle(), title);
    EXPECT_EQ(Form.Document.FileName(), PathIn("named.map"));
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Form.Tools.sbPill->isChecked());
}

TEST_F(TDocumentTest, LoadingChoosesSelectAndClearsModified)
{
    WriteMapWithOneBase(PathIn("one base.map"));
    Form.Tools.sbPill->click();
    MarkModified();
    // No lets the open go on without saving the change made above.
    Prompts.Answers = {TAnswer::No};
    Prompts.OpenChoices = {PathIn("one base.map")};

    Form.Tools.sbFileOpen->click();

    EXPECT_EQ(Form.windowTitle(), "Gridmoor - " + PathIn("one base.map"));
    EXPECT_EQ(Map().Bases.Count(), 1);
    EXPECT_TRUE(Form.Tools.sbSelect->isChecked());
    EXPECT_TRUE(Form.Document.RangeSelect());
    EXPECT_FALSE(Modified());
    EXPECT_EQ(Panel(1), " Bases: 1   Starts: 0   Pills: 0");
    EXPECT_EQ(Panel(2), "");
}

// Below 25 % the view keeps a picture of the map: another document must replace it there too.
TEST_F(TDocumentTest, AnotherDocumentIsDrawnAfreshAtAReducedLevel)
{
    while (Form.grdTiles->CanZoomOut())
        Form.Menu.miViewZoomOut->trigger();
    // Renders the viewport and reads the pixel at the cell's centre, so the test sees what the
    // view draws and not what the map holds.
    const auto shownAt = [this](int x, int y) {
        QImage shown(Viewport()->size(), QImage::Format_RGB32);
        Viewport()->render(&shown);
        return shown.pixel(CellCentre(x, y));
    };
    // The test relies on the two maps looking different at (50, 50): sea in the empty one,
    // something else in the loaded one.
    const QRgb sea = shownAt(50, 50);
    WriteMapWithOneBase(PathIn("one base.map"));
    ASSERT_TRUE(Form.LoadMap(PathIn("one base.map")));
    EXPECT_NE(shownAt(50, 50), sea);
    Form.miFileNewClick();
    EXPECT_EQ(shownAt(50, 50), sea);
}

TEST_F(TDocumentTest, FileDialogsOfferMapFilesAndRememberTheirNames)
{
    WriteMapWithOneBase(PathIn("first.map"));
    Prompts.OpenChoices = {PathIn("first.map")};
    Form.miFileOpenClick();
    // The first call opens first.map; this one is made for its dialog, which should now suggest
    // that name.
    Form.miFileOpenClick();
    ASSERT_EQ(Prompts.OpenDialogs.size(), 2u);
    const TPrompts::TFileDialogSettings& open = Prompts.OpenDialogs[1];
    EXPECT_EQ(open.Filters, QStringList{"Bolo Map File (*.map)"});
    EXPECT_EQ(open.DefaultSuffix, "map");
    EXPECT_TRUE(open.MustExist);
    EXPECT_EQ(open.FileName, PathIn("first.map"));

    Form.miFileSaveAsClick();
    ASSERT_EQ(Prompts.SaveDialogs.size(), 1u);
    const TPrompts::TFileDialogSettings& save = Prompts.SaveDialogs[0];
    EXPECT_EQ(save.Filters, QStringList{"Bolo Map File (*.map)"});
    EXPECT_EQ(save.DefaultSuffix, "map");
    EXPECT_TRUE(save.ConfirmOverwrite);
    EXPECT_EQ(save.FileName, PathIn("first.map"));
}

TEST_F(TDocumentTest, CancelledSaveAsKeepsTheNameAndRefreshesTheStatus)
{
    MarkModified();
    // No SaveChoices are queued, so the dialog ends as cancelled.
    Form.Menu.miFileSaveAs->trigger();
    EXPECT_TRUE(Form.IsUntitled());
    EXPECT_EQ(Panel(2), "  Modified");
}

TEST_F(TDocumentTest, FailedSaveIsReportedAtTopLevelAndKeepsModified)
{
    // The folder is not there, so creating the file fails whatever rights the user has.
    const QString unwritable = PathIn("no such folder/saved.map");
    MarkModified();
    // Moves the selection away from the (0, 0) that the status bar shows, so a refresh after the
    // failure would change panel 0.
    Select({3, 4, 3, 4});
    Prompts.SaveChoices = {unwritable};

    Form.Menu.miFileSaveAs->trigger();
    Form.Menu.miFileSave->trigger();

    const TFakePrompts::TMessage report{"Gridmoor", "Cannot create file " + unwritable + "."};
    EXPECT_EQ(Prompts.Errors, (std::vector<TFakePrompts::TMessage>{report, report}));
    EXPECT_EQ(Prompts.SaveDialogs.size(), 1u) << "the second Save tries the new name again";
    EXPECT_EQ(Form.windowTitle(), "Gridmoor - " + unwritable);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(Panel(2), "  Modified");
    EXPECT_EQ(Panel(0), "(0, 0)") << "the status bar is not refreshed after the failure";
}

// A file at the reader's limit that this writer would spell longer is never cut short.
TEST_F(TDocumentTest, ASaveTheReaderWouldRefuseIsReportedAndTheFileStays)
{
    // 16 << 20 is 16777216 bytes, and the message expected below speaks of 16777217: written
    // again, the same map comes out one byte over.
    const std::vector<uint8_t> bytes = FileThatSavesLonger(16 << 20);
    const QByteArray file(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    const QString path = PathIn("full.map");
    WriteBytes(path, file);
    Prompts.OpenChoices = {path};
    Form.miFileOpenClick();
    ASSERT_EQ(Form.Document.FileName(), path);
    MarkModified();

    Form.Menu.miFileSave->trigger();
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_TRUE(Prompts.Errors[0].Text.startsWith("Cannot save " + path + ": the map would take 16777217 bytes"))
        << Prompts.Errors[0].Text.toStdString();
    EXPECT_TRUE(Modified());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, so a mismatch does not print two arrays of 16 MB.
    EXPECT_TRUE(saved.readAll() == file);
}

TEST_F(TDocumentTest, FailedSaveWhileClosingKeepsTheWindowOpen)
{
    MakeNamedAndModified();
    // Replaces the writable name, so the Yes leads to a save that fails. Closing after that would
    // lose the change.
    Form.SetFileName(PathIn("no such folder/named.map"));
    Prompts.Answers = {TAnswer::Yes};
    EXPECT_FALSE(Form.close());
    EXPECT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_TRUE(Form.isVisible());
}

TEST_F(TDocumentTest, OnlyTheExactWordUntitledIsUntitled)
{
    // The names differ from the exact word in case, suffix, folder, a trailing space or by being
    // empty, and all of them count as ordinary file names.
    for (const char* name : {"untitled", "UNTITLED", "Untitled.map", "/tmp/Untitled", "Untitled ", ""}) {
        Form.SetFileName(name);
        EXPECT_FALSE(Form.IsUntitled()) << name;
    }
    Form.SetFileName("Untitled");
    EXPECT_TRUE(Form.IsUntitled());
}

TEST_F(TDocumentTest, DroppingFilesOpensOnlyTheFirst)
{
    // The missing suffix is deliberate: a dropped file is opened whatever it is called.
    WriteMapWithOneBase(PathIn("first"));
    WriteMapWithOneBase(PathIn("second.map"));
    // Opening this one would leave an error, so the empty error list below shows that it was not
    // tried.
    WriteBytes(PathIn("third.map"), "junk");

    Drop({PathIn("first"), PathIn("second.map"), PathIn("third.map")});

    EXPECT_EQ(Form.Document.FileName(), PathIn("first"));
    EXPECT_EQ(Map().Bases.Count(), 1);
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(TDocumentTest, DropAnsweredWithCancelLoadsNothing)
{
    WriteMapWithOneBase(PathIn("dropped.map"));
    MakeNamedAndModified();
    Prompts.Answers = {TAnswer::Cancel};
    Drop({PathIn("dropped.map")});
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Form.Document.FileName(), PathIn("named.map"));
    EXPECT_EQ(Map().Bases.Count(), 0);
}

TEST_F(TDocumentTest, CaptionShowsAFileNameWithBracketedStarAsWritten)
{
    Form.SetFileName("/maps/[*]odd.map");
    EXPECT_EQ(Form.Document.FileName(), "/maps/[*]odd.map");
    // Qt reads [*] in a widget's title as the place for the modified star and removes it from the
    // native caption unless it is escaped. The window handle is asked because windowTitle()
    // returns the text before that processing.
    EXPECT_EQ(Form.windowHandle()->title(), "Gridmoor - /maps/[*]odd.map");
}

} // namespace
