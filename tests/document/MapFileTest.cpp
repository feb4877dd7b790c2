/*
 * Saves maps to files in a scratch folder and loads them back, checking the bytes on disk as well
 * as the map in memory. The failing loads share one order: fill a map with SampleMap, copy it, let
 * the load fail, then compare with the copy. The size tests sit at the limit of 16777216 bytes and
 * one byte past it, once for reading and once for writing.
 */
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
    // SaveToFile also sets the header counts in saved, so the comparison with loaded has to come
    // after it.
    saved.SaveToFile(path.string());
    EXPECT_EQ(ReadBytes(path), saved.SaveToBuffer());

    TMap loaded;
    loaded.LoadFromFile(path.string());
    EXPECT_TRUE(SameMap(saved, loaded));
}

TEST_F(MapFile, FailedLoadsKeepTheMap)
{
    // The folder and the pipe exist by name but hold no map. The pipe has no writer, so a plain
    // blocking open for reading would hang the test.
    fs::create_directory(Dir / "folder.map");
    ::mkfifo((Dir / "pipe.map").c_str(), 0600);
    // One byte short of a header: the file opens and then fails as a map.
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
    // Sixteen bytes of map grow with zeros to the exact limit; what follows the end marker is
    // trailer, so the load succeeds.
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

// What the writer makes must load again: a save past the reader's limit is refused whole.
TEST_F(MapFile, ASaveTheReaderWouldRefuseIsNotWritten)
{
    const fs::path path = Dir / "full.map";
    const TBytes file = FileThatSavesLonger(16 << 20);
    WriteBytes(path, file);
    TMap map;
    map.LoadFromFile(path.string());
    EXPECT_EQ(map.Cells[101][100], Grass);
    EXPECT_EQ(map.SaveToBuffer().size(), (16u << 20) + 1);

    EXPECT_EQ(ErrorOf([&] { map.SaveToFile(path.string()); }),
              "Cannot save " + path.string() +
                  ": the map would take 16777217 bytes, more than the 16777216 a map file may hold, so it could not "
                  "be opened again; the file is left as it was");
    EXPECT_EQ(ReadBytes(path), file);
    EXPECT_NE(ErrorOf([&] { map.SaveToFile((Dir / "new.map").string()); }), "");
    EXPECT_FALSE(fs::exists(Dir / "new.map"));

    // A trailer byte takes one byte in the file, so this brings 16777217 down to 16777216.
    map.Trailer.pop_back();
    map.SaveToFile(path.string());
    EXPECT_EQ(fs::file_size(path), 16u << 20) << "exactly the limit is a map like any other";
}

