/*
 * Follows start-up from the command line to an open document: the arguments are parsed, dialogs
 * choose their starting folder, and a named file is opened once the window is up. ParseCommandLine
 * is called directly on a table of arguments, and the built program is also run as a child process
 * to check what it really prints and returns. The window tests share a fixture that moves the
 * whole process into a temporary folder, so relative names and dialog folders are judged against a
 * known place. Fake prompts record the dialogs and errors that a user would have seen.
 */
#include <optional>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QUndoStack>

#include "CommandLine.h"
#include "DialogFolder.h"
#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "thumbd.h"

namespace {

TEST(ParseCommandLine, TakesOneFileAndAnswersHelpVersionAndWrongUsage)
{
    const QString here = QDir::currentPath();
    struct TCase {
        QStringList Arguments;
        std::optional<int> ExitStatus;
        QString FileName;
        const char* Output; // a part of standard output, or "" for nothing
        const char* Errors; // likewise for standard error
    };
    // A file name comes back absolute and cleaned, so "../maps/island.map" loses its "..", and
    // "--" ends the options, so "-x.map" after it is a file. An empty ExitStatus means that the
    // program goes on to open its window; 0 and 2 mean that it prints and ends.
    const TCase cases[] = {
        {{}, std::nullopt, "", "", ""},
        {{"island.map"}, std::nullopt, here + "/island.map", "", ""},
        {{"../maps/island.map"}, std::nullopt, QDir::cleanPath(here + "/../maps/island.map"), "", ""},
        {{"/maps/island.map"}, std::nullopt, "/maps/island.map", "", ""},
        {{"--", "-x.map"}, std::nullopt, here + "/-x.map", "", ""},
        {{"--help"}, 0, "", " [options] [FILE]\nA map editor", ""},
        {{"-h"}, 0, "", "--version", ""},
        {{"--version"}, 0, "", "Gridmoor " GRIDMOOR_VERSION "\n", ""},
        {{"--bogus", "island.map"}, 2, "", "", "Unknown option 'bogus'."},
        {{"-x"}, 2, "", "", "Unknown option 'x'.\n\nUsage: "},
        {{"one.map", "two.map"}, 2, "", "", "Only one file can be opened."},
    };
    for (const TCase& test : cases) {
        const TCommandLine line = ParseCommandLine(QStringList{"gridmoor"} + test.Arguments);
        const std::string trace = test.Arguments.join(' ').toStdString();
        EXPECT_EQ(line.ExitStatus, test.ExitStatus) << trace;
        EXPECT_EQ(line.FileName, test.FileName) << trace;
        // A search for "" succeeds in any text, so the contains() check alone would pass on
        // unexpected output. Comparing emptiness first is what makes "" in the table mean that
        // nothing was printed.
        EXPECT_EQ(line.Output.isEmpty(), *test.Output == '\0') << trace;
        EXPECT_TRUE(line.Output.contains(test.Output)) << trace << ": " << line.Output.toStdString();
        EXPECT_EQ(line.Errors.isEmpty(), *test.Errors == '\0') << trace;
        EXPECT_TRUE(line.Errors.contains(test.Errors)) << trace << ": " << line.Errors.toStdString();
    }
}

// The program itself, where no display can be reached (a terminal over ssh).
TEST(ProgramWithoutDisplay, AnswersHelpVersionAndWrongUsage)
{
    // The rest of the environment is kept because the child may need it to run. QT_QPA_PLATFORM
    // goes too, since it could name a platform plugin that needs no display and so hide a failure
    // to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    struct TCase {
        const char* Argument;
        int ExitStatus;
        const char* Output;
        const char* Errors;
    };
    for (const TCase& test : {TCase{"--help", 0, "Usage: ", ""}, TCase{"--version", 0, "Gridmoor " GRIDMOOR_VERSION, ""},
                              TCase{"--bogus", 2, "", "Unknown option 'bogus'."}}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(GRIDMOOR_EXE, {test.Argument});
        // This is also false when the program could not be started, and the exit code and output
        // read below would then mean nothing.
        ASSERT_TRUE(program.waitForFinished(10000)) << test.Argument;
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        // A crash has to be told apart here, because exitCode() is only valid after a normal exit.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << test.Argument;
        EXPECT_EQ(program.exitCode(), test.ExitStatus) << test.Argument << ": " << errors.toStdString();
        EXPECT_EQ(output.isEmpty(), *test.Output == '\0') << test.Argument << ": " << output.toStdString();
        EXPECT_TRUE(output.isEmpty() || output.startsWith(test.Output)) << test.Argument << ": " << output.toStdString();
        EXPECT_TRUE(errors.contains(test.Errors)) << test.Argument << ": " << errors.toStdString();
        if (test.ExitStatus != 0) {
            EXPECT_TRUE(errors.contains("Usage: ")) << "wrong usage shows the usage";
        }
    }
}

TEST(FileDialogFolder, OpenFileElseAWritableStartFolderElseHome)
{
    QTemporaryDir start;
    struct TCase {
        const char* Name;
        QString OpenFile;
        QString StartFolder;
        QString Expected;
    };
    // The first case expects the directory part of the document's path, although the test never
    // creates that folder. The last names a folder that is never made, which for the function is
    // the same as one that was removed.
    const TCase cases[] = {
        {"a named document", "/maps/collection/island.map", start.path(), "/maps/collection"},
        {"untitled, started in a writable folder", "", start.path(), start.path()},
        {"untitled, started in a folder since removed", "", start.filePath("gone"), QDir::homePath()},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(FileDialogFolder(test.OpenFile, test.StartFolder), test.Expected) << test.Name;
}

TEST(FileDialogFolder, AReadOnlyStartFolderGivesHome)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write to any folder: run as another user to check a read-only one";
    QTemporaryDir start;
    // Read and search permission stay, so the folder still exists and can be entered; the missing
    // write permission alone must send the dialog to the home folder.
    ASSERT_TRUE(QFile::setPermissions(start.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(FileDialogFolder("", start.path()), QDir::homePath());
    // Write permission is given back before QTemporaryDir removes the folder at the end of the
    // test.
    QFile::setPermissions(start.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A window created in a folder of its own, as the program started there.
class TStartFolderTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so Before already holds the old folder when
    // the process moves. The destructor body runs before the members are destroyed, so the process
    // has left Start by the time that folder is deleted.
    TStartFolderTest() { QDir::setCurrent(Start.path()); }
    ~TStartFolderTest() override { QDir::setCurrent(Before); }

    const QString Before = QDir::currentPath();
    QTemporaryDir Start;
    QTemporaryDir Elsewhere;
    TFakePrompts Prompts;
};

TEST_F(TStartFolderTest, EveryDialogStartsInTheStartFolderUntilAFileIsOpen)
{
    TMainForm form(Prompts);
    EXPECT_EQ(QDir::currentPath(), Start.path()) << "the working folder stays where the program started";
    // One pass asks for one Open dialog and two Save dialogs, the second of them from the
    // thumbnail window.
    const auto showAllDialogs = [&] {
        form.miFileOpenClick();
        form.miFileSaveAsClick();
        // The handler is set up before the thumbnail item is clicked, because it has to act while
        // that dialog is up, and it must close the dialog for the pass to go on.
        WhenDialogIsUp(&form, [](QDialog& dialog) {
            auto& thumbnail = static_cast<TThumbNailDlg&>(dialog);
            thumbnail.btnSaveAs->click();
            thumbnail.btnClose->click();
        });
        form.miViewThumbnailClick();
    };
    showAllDialogs();
    const QString opened = Elsewhere.filePath("opened.map");
    WriteMapWithOneBase(opened);
    ASSERT_TRUE(form.LoadMap(opened));
    showAllDialogs();

    // Two passes give 2 Open and 4 Save dialogs, so Open 0 and Save 0 and 1 belong to the untitled
    // map, and Open 1 and Save 2 and 3 to the opened one. The sizes are asserted because the loops
    // index into these lists.
    ASSERT_EQ(Prompts.OpenDialogs.size(), 2u);
    ASSERT_EQ(Prompts.SaveDialogs.size(), 4u);
    for (const auto* dialog : {&Prompts.OpenDialogs[0], &Prompts.SaveDialogs[0], &Prompts.SaveDialogs[1]})
        EXPECT_EQ(dialog->Folder, Start.path());
    for (const auto* dialog : {&Prompts.OpenDialogs[1], &Prompts.SaveDialogs[2], &Prompts.SaveDialogs[3]})
        EXPECT_EQ(dialog->Folder, Elsewhere.path());
    EXPECT_EQ(Prompts.OpenDialogs[1].FileName, opened) << "the Open dialog offers the open file";
}

TEST_F(TStartFolderTest, AFileOnTheCommandLineOpensOnceTheWindowIsUp)
{
    // The land is a square of 21 by 21 cells whose middle is ((180 + 200) / 2, (40 + 60) / 2) =
    // (190, 50), the cell expected at the centre of the view below.
    TMap land;
    for (int x = 180; x <= 200; ++x)
        for (int y = 40; y <= 60; ++y)
            land.Cells[x][y] = Grass;
    land.SaveToFile(QFile::encodeName(Start.filePath("island.map")).toStdString());
    const TCommandLine line = ParseCommandLine({"gridmoor", "island.map"});
    ASSERT_EQ(line.FileName, Start.filePath("island.map")) << "taken from the folder the program started in";

    TMainForm form(Prompts);
    // Another tool is put down first, so that finding Select down afterwards shows that opening
    // the file chose it.
    form.Tools.sbPill->click();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OpenAtStart(line.FileName);
    EXPECT_TRUE(form.IsUntitled()) << "queued behind the window's first fitting";
    QCoreApplication::processEvents();

    EXPECT_EQ(form.windowTitle(), "Gridmoor - " + Start.filePath("island.map"));
    EXPECT_TRUE(form.Tools.sbSelect->isChecked());
    EXPECT_EQ(form.Document.History().count(), 0);
    EXPECT_FALSE(form.Document.Modified());
    EXPECT_EQ(form.grdTiles->CellAt(form.grdTiles->viewport()->rect().center()), QPoint(190, 50))
        << "the land is in the middle of the view";
    EXPECT_TRUE(Prompts.Errors.empty());

    // Both windows share Prompts, so the one error counted below is this window's: the list was
    // empty just before.
    TMainForm failing(Prompts);
    failing.show();
    failing.OpenAtStart(Start.filePath("absent.map"));
    QCoreApplication::processEvents();
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_EQ(Prompts.Errors[0].Text, "Cannot open file " + Start.filePath("absent.map"));
    EXPECT_TRUE(failing.IsUntitled());
}

} // namespace
