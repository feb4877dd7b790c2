/*
 * Runs the map tool as a separate process and checks that its thumbnail command writes byte for
 * byte what the thumbnail dialog saves. The fixture stores a mixed map in a temporary folder, and
 * both sides load it from there. The dialog runs inside the test with scripted prompts in place of
 * a real file dialog. A second test covers failures, comparing exit codes and error text.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "ScriptedPrompts.h"
#include "ThumbnailFixture.h"
#include "thumbd.h"

namespace {

struct TRun {
    int ExitCode;
    QString Errors;
};

// Waits up to ten seconds for the tool to end. A timeout is recorded as a failure but does not
// stop the caller, and the exit code then says nothing.
TRun RunMapTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(GRIDMOOR_MAP_EXE, arguments);
    EXPECT_TRUE(tool.waitForFinished(10000));
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

class ThumbnailCommand : public ::testing::Test {
protected:
    ThumbnailCommand()
    {
        TMap map = MixedMap();
        map.SaveToFile(MapPath.toStdString());
    }

    // The file the thumbnail dialog's Save As writes for this filter.
    QByteArray SavedByDialog(int filterIndex)
    {
        TMap map;
        map.LoadFromFile(MapPath.toStdString());
        TScriptedPrompts prompts;
        // An error the dialog reports through this handler becomes a test failure.
        TThumbNailDlg dialog(nullptr, prompts, [](QWidget*, const std::exception& e) { ADD_FAILURE() << e.what(); });
        dialog.Map = &map;
        dialog.show();
        const QString path = Dir.filePath(filterIndex == 1 ? "dialog.jpg" : "dialog.bmp");
        // The answer must be set before the click, because the save prompt returns it while the
        // click is being handled.
        prompts.SaveAnswer = TPrompts::TFileChoice{path, filterIndex};
        dialog.btnSaveAs->click();
        return ReadBytes(path);
    }

    // Must stay above MapPath, whose initialiser calls it; members are initialised in the order
    // they are declared.
    QTemporaryDir Dir;
    QString MapPath = Dir.filePath("mixed.map");
};

TEST_F(ThumbnailCommand, WritesTheSameFileAsTheDialog)
{
    struct TCase {
        QStringList Output;
        int Filter;
    };
    // Filter 1 stands for JPEG and 0 for BMP. The rows cover the extension in either case and the
    // flag before or after the file name.
    const TCase cases[] = {
        {{"out.bmp"}, 0},
        {{"OUT.Bmp"}, 0},
        {{"out.jpg", "--jpeg"}, 1},
        {{"--jpeg", "out.jpeg"}, 1},
        {{"out.jpg"}, 1},
        {{"out.JPEG"}, 1},
    };
    const QByteArray bmp = SavedByDialog(0), jpeg = SavedByDialog(1);
    // Checks the dialog's files by their first bytes, since two empty files would also compare
    // equal below.
    ASSERT_TRUE(bmp.startsWith("BM"));
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    for (const TCase& test : cases) {
        QStringList arguments{"thumbnail", MapPath};
        QString output;
        // Flags pass unchanged; a file name is placed in the temporary folder and remembered as
        // the output to read, so each case names just one.
        for (const QString& argument : test.Output)
            arguments << (argument.startsWith("--") ? argument : (output = Dir.filePath(argument)));
        const TRun run = RunMapTool(arguments);
        EXPECT_EQ(run.ExitCode, 0) << arguments.join(' ').toStdString() << ": " << run.Errors.toStdString();
        EXPECT_EQ(ReadBytes(output), test.Filter == 1 ? jpeg : bmp) << arguments.join(' ').toStdString();
    }
}

TEST_F(ThumbnailCommand, FailuresAndWrongUsageHaveTheirExitCodes)
{
    struct TCase {
        QStringList Arguments;
        int ExitCode;
        QString Error;
    };
    const QString missingMap = Dir.filePath("missing.map"), unwritable = Dir.filePath("no/out.bmp");
    // Exit code 1 is for work that failed, with the file named in the message, and 2 for wrong
    // arguments, answered with the usage text.
    const TCase cases[] = {
        {{missingMap, Dir.filePath("out.bmp")}, 1, "Cannot open file " + missingMap},
        {{MapPath, unwritable}, 1, "Cannot create file " + unwritable},
        {{MapPath}, 2, "usage:"},
        {{MapPath, Dir.filePath("a.bmp"), Dir.filePath("b.bmp")}, 2, "usage:"},
        {{MapPath, Dir.filePath("a.bmp"), "--png"}, 2, "usage:"},
    };
    for (const TCase& test : cases) {
        const TRun run = RunMapTool(QStringList{"thumbnail"} + test.Arguments);
        EXPECT_EQ(run.ExitCode, test.ExitCode) << test.Arguments.join(' ').toStdString();
        EXPECT_TRUE(run.Errors.contains(test.Error)) << run.Errors.toStdString();
    }
    // Neither a map that cannot be opened nor wrong usage may leave an output file behind.
    EXPECT_FALSE(QFile::exists(Dir.filePath("out.bmp")));
    EXPECT_FALSE(QFile::exists(Dir.filePath("a.bmp")));
}

} // namespace
