/*
 * Checks what becomes of bytes that follow the end of the terrain: the reader keeps them in
 * Trailer without reading them as cells, and the writer puts them back after its end marker. The
 * files are put together from a header, a run, an end marker and foreign bytes, then loaded
 * through one helper. The last test does the same with a map from disk and is skipped where that
 * file does not exist.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "Map.h"
#include "MapFixtures.h"
#include "MapTestSupport.h"

namespace {

const TBytes WorkedRun = {0x09, 0x14, 0x0A, 0x14, 0xB7, 0x24, 0x52, 0x12, 0x20};
// Bytes another tool kept after the end marker; they begin as a whole run of row 30.
const TBytes OtherToolsBytes = {0x05, 0x1E, 0x0A, 0x0B, 0x70, 'S', 'y', 'm', 'm', 'e', 't', 'r', 'y', 0, 1};

TMap Loaded(const TBytes& file)
{
    TMap map;
    // A function that returns a value cannot use ASSERT, so a failed load is recorded here and the
    // test goes on with the map as it is.
    EXPECT_EQ(LoadError(map, file), "");
    return map;
}

} // namespace

TEST(MapTrailer, IsWhatFollowsTheHeadThatEndedTheTerrain)
{
    const TBytes header = FileHeader(1, 0, 0, 0);
    const struct {
        const char* Name;
        TBytes File;
        TBytes Trailer;
    } cases[] = {
        {"after the end marker", Concat({header, WorkedRun, EndMarker, OtherToolsBytes}), OtherToolsBytes},
        {"after another head of Length 4 that no whole runs follow",
         Concat({header, {4, 0x99, 0x99, 0x99}, {'S', 'y', 'm'}}), {'S', 'y', 'm'}},
        {"after a head of Length 0", Concat({header, {0, 1, 2, 3}, OtherToolsBytes}), OtherToolsBytes},
        {"none after an end marker at the end of the file", Concat({header, WorkedRun, EndMarker}), {}},
        {"none where the file stops instead of a run head", Concat({header, WorkedRun}), {}},
        {"none where the file stops inside the end marker", Concat({header, WorkedRun, {4, 0xFF, 0xFF}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMap map = Loaded(c.File);
        EXPECT_EQ(map.Trailer, c.Trailer);
        EXPECT_EQ(map.Cells[10][30], DeepSea) << "a trailer is never read as terrain";
    }
}

TEST(MapTrailer, SavingWritesItBackAfterTheEndMarker)
{
    const TBytes file = Concat({FileHeader(1, 1, 0, 0), {20, 21, 255, 3, 4}, WorkedRun, EndMarker, OtherToolsBytes});
    TMap loaded = Loaded(file);
    EXPECT_EQ(loaded.SaveToBuffer(), file);

    const TMap reloaded = Loaded(loaded.SaveToBuffer());
    EXPECT_TRUE(SameMap(loaded, reloaded));
    EXPECT_EQ(reloaded.Cells[10][30], DeepSea);
}

TEST(MapTrailer, NewClearsItAndOpenReplacesIt)
{
    const TBytes withTrailer = Concat({FileHeader(1, 0, 0, 0), EndMarker, OtherToolsBytes});
    TMap map = Loaded(withTrailer);
    map.Clear();
    EXPECT_TRUE(map.Trailer.empty());

    map = Loaded(withTrailer);
    // The second file has no trailer, so the one kept from the first load must go and not linger
    // in the reused map.
    ASSERT_EQ(LoadError(map, Concat({FileHeader(1, 0, 0, 0), EndMarker})), "");
    EXPECT_TRUE(map.Trailer.empty());
}

// A real map that another tool saved with its settings after the end marker.
TEST(MapTrailer, ARealMapKeepsItsTrailerThroughAResave)
{
    const std::filesystem::path path = std::filesystem::path(GRIDMOOR_REAL_MAPS) / "Feringi Two.map";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "no real map at " << path << " (set GRIDMOOR_REAL_MAPS to the folder of real maps)";
    std::ifstream in(path, std::ios::binary);
    // The empty braces make a default iterator, which marks the end of the stream.
    const TBytes original{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(original.size(), 16u);

    TMap loaded;
    loaded.LoadFromFile(path.string());
    const TBytes resaved = loaded.SaveToBuffer();
    // Only the tail is compared byte for byte, because another writer may have grouped the cells
    // before it differently.
    EXPECT_EQ(TBytes(resaved.end() - 20, resaved.end()), TBytes(original.end() - 20, original.end()))
        << "the end marker and the 16 bytes after it";
    EXPECT_TRUE(SameMap(loaded, Loaded(resaved)));
}
