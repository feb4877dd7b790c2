/*
 * Runs the render command in-process on a small map in a temporary folder and checks the exit
 * status, the error text and the picture written. SetUp saves the map to MapFile and keeps it in
 * memory, so a picture can be compared with what RenderMap draws from that same map. Run puts the
 * command word before the arguments and leaves the error text of that one run in Err.
 */
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <sstream>

#include <gtest/gtest.h>

#include "Commands.h"
#include "Map.h"
#include "MapFixtures.h"
#include "MapRender.h"

namespace {

class RenderCommand : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Map.Cells[50][50] = Road;
        AddBase(Map, 60, 60);
        AddStart(Map, 70, 70, 3);
        Map.SaveToFile(MapFile);
    }

    std::string PathOf(const char* name) const { return QDir(Dir.path()).filePath(name).toStdString(); }

    int Run(TCommandArgs args)
    {
        // Err lives as long as the fixture, so it is emptied first; otherwise a check for an exact
        // message would also see the text of earlier runs.
        Err.str("");
        args.insert(args.begin(), "render");
        return RunGridmoorMap(args, Out, Err);
    }

    // Dir stands before MapFile because members are initialised in this order and MapFile calls
    // PathOf, which needs the folder's path.
    QTemporaryDir Dir;
    TMap Map;
    const std::string MapFile = PathOf("in.map");
    std::ostringstream Out;
    std::ostringstream Err;
};

TEST_F(RenderCommand, WritesTheWholeMapInTheFormatOfTheExtension)
{
    struct TCase {
        const char* Name;
        bool Grid;
        const char* Format;
        TGridGeometry Geometry;
    };
    const TCase cases[] = {
        {"plain.png", false, "png", GridLinesOff},
        {"upper.BMP", false, "bmp", GridLinesOff},
        {"grid.bmp", true, "bmp", GridLinesOn},
        {"grid.Png", true, "png", GridLinesOn},
        {".png", false, "png", GridLinesOff},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string out = PathOf(c.Name);
        TCommandArgs args = {MapFile, out};
        if (c.Grid)
            args.push_back("--grid");
        ASSERT_EQ(Run(args), 0) << Err.str();
        QImageReader reader(QString::fromStdString(out));
        EXPECT_EQ(reader.format(), QByteArray(c.Format));
        const QImage written = reader.read();
        EXPECT_EQ(written.format(), QImage::Format_Indexed8) << "the program's pictures fit a colour table";
        // QImage equality needs the same pixel format on both sides, so the indexed picture is
        // turned to RGB32 before it is compared.
        EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == RenderMap(Map, LoadMapPictures(), c.Geometry));
    }
}

TEST_F(RenderCommand, WrongUsageExitsWithTwoBeforeReading)
{
    const std::string out = PathOf("out.png");
    // The last case has both a missing map and a refused extension: status 2 rather than 1 shows
    // that the extension is checked before the map is opened.
    const TCommandArgs cases[] = {
        {},
        {MapFile},
        {MapFile, out, PathOf("extra.png")},
        {MapFile, PathOf("out.jpg")},
        {MapFile, PathOf("out")},
        {MapFile, out, "--jpeg"},
        {PathOf("missing.map"), PathOf("out.gif")},
    };
    for (const TCommandArgs& args : cases) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(Err.str().find("usage:"), std::string::npos);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

TEST_F(RenderCommand, LoadAndWriteFailuresExitWithOne)
{
    const std::string missing = PathOf("missing.map");
    EXPECT_EQ(Run({missing, PathOf("out.png")}), 1);
    EXPECT_EQ(Err.str(), "gridmoor-map: " + missing + ": Cannot open file " + missing + "\n");

    const std::string garbage = PathOf("garbage.map");
    QFile file(QString::fromStdString(garbage));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a map");
    file.close();
    EXPECT_EQ(Run({garbage, PathOf("out.png")}), 1);
    EXPECT_EQ(Err.str(), "gridmoor-map: " + garbage + ": Invalid bmap file\n");

    // The parent folder does not exist, so the map loads and only creating the picture fails.
    const std::string unwritable = PathOf("no-such-folder/out.bmp");
    EXPECT_EQ(Run({MapFile, unwritable}), 1);
    EXPECT_EQ(Err.str(), "gridmoor-map: " + unwritable + ": Cannot create file " + unwritable + "\n");
}

} // namespace
