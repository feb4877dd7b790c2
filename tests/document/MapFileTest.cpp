#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Map.h"
#include "MapFixtures.h"
#include "MapTestSupport.h"
#include "ReplaceFile.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;

using MapFile = ScratchFolderTest;

TEST_F(MapFile, SaveAndLoadThroughAFile)
{
    const fs::path path = Dir / "sample.map";
    TMap saved = SampleMap();
    saved.SaveToFile(path.string());
    EXPECT_EQ(ReadBytes(path), saved.SaveToBuffer());

    TMap loaded;
    loaded.LoadFromFile(path.string());
    EXPECT_TRUE(SameMap(saved, loaded));
}

TEST_F(MapFile, FailedLoadsKeepTheMap)
{
    fs::create_directory(Dir / "folder.map");
    ::mkfifo((Dir / "pipe.map").c_str(), 0600);
    WriteBytes(Dir / "short.map", TBytes(11, 'B'));
    const struct {
        fs::path Path;
        std::string Message;
    } cases[] = {
        {Dir / "missing.map", "Cannot open file " + (Dir / "missing.map").string()},
        {Dir / "folder.map", "Cannot open file " + (Dir / "folder.map").string()},
        {Dir / "pipe.map", "Cannot open file " + (Dir / "pipe.map").string()},
        {Dir / "short.map", "Invalid bmap file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        TMap map = SampleMap();
        const TMap before = map;
        EXPECT_EQ(ErrorOf([&] { map.LoadFromFile(c.Path.string()); }), c.Message);
        EXPECT_TRUE(SameMap(before, map));
    }
}

// No real map comes near 16 MiB; a larger file is refused before anyone waits for it.
TEST_F(MapFile, AFileOverSixteenMebibytesIsRefused)
{
    const fs::path path = Dir / "huge.map";
    WriteBytes(path, Concat({FileHeader(1, 0, 0, 0), EndMarker}));
    fs::resize_file(path, 16 << 20);
    TMap map;
    EXPECT_EQ(ErrorOf([&] { map.LoadFromFile(path.string()); }), "");

    fs::resize_file(path, (16 << 20) + 1);
    map = SampleMap();
    const TMap before = map;
    EXPECT_EQ(ErrorOf([&] { map.LoadFromFile(path.string()); }), "Invalid bmap file");
    EXPECT_TRUE(SameMap(before, map));
}
