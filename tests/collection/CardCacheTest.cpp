/*
 * Checks that a map card comes from the cache while its file looks unchanged, and is read from the
 * map again when the file has changed or the cache entry is damaged. SetUp saves one map with
 * three pills and puts the cache in a folder beside the maps; the tests then alter the map or the
 * entry and ask CachedMapCard again. The last test covers the packed picture format by itself.
 */
#include <filesystem>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "CardCache.h"
#include "CollectionFixture.h"
#include "MapFixtures.h"
#include "PackedThumbnail.h"
#include "Thumbnail.h"

namespace {

class CardCache : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        std::filesystem::create_directory(Dir / "maps");
        MapFile = Dir / "maps" / "one.map";
        SaveMap(MapWith(3), MapFile);
        Cache = std::make_unique<TCardCache>(QPath(Dir / "cache"));
    }

    // Gives the full path of the one cache entry, or an empty string when there is none or more
    // than one, so a test must check for empty before using it.
    QString CacheEntry() const
    {
        const QStringList entries = QDir(QPath(Dir / "cache")).entryList({"*.card"}, QDir::Files);
        return entries.size() == 1 ? QPath(Dir / "cache") + '/' + entries[0] : QString();
    }

    // Another map of the same size written under the same name, with the old modification time.
    void ReplaceKeepingSizeAndTime(const TMap& map)
    {
        // The time is taken before saving, as saving changes it, and is put back last. The size is
        // asserted because a different size would make the file count as changed.
        const auto time = std::filesystem::last_write_time(MapFile);
        const auto size = std::filesystem::file_size(MapFile);
        SaveMap(map, MapFile);
        ASSERT_EQ(std::filesystem::file_size(MapFile), size);
        std::filesystem::last_write_time(MapFile, time);
    }

    std::filesystem::path MapFile;
    std::unique_ptr<TCardCache> Cache;
};

TEST_F(CardCache, AnUnchangedFileIsTakenFromTheCacheAndAChangedOneReadAgain)
{
    const TMapCard first = CachedMapCard(Cache.get(), QPath(MapFile));
    ASSERT_EQ(first.State, TMapCard::TState::Read);
    EXPECT_EQ(first.Summary.Pills, 3);
    ASSERT_FALSE(CacheEntry().isEmpty());

    // The same key with other content: only a cache hit still shows three pills.
    TMap moved = MapWith(3);
    moved.Pill(2).X = 70;
    ReplaceKeepingSizeAndTime(moved);
    const TMapCard hit = CachedMapCard(Cache.get(), QPath(MapFile));
    EXPECT_EQ(hit.Summary.Pills, 3);
    EXPECT_EQ(hit.Summary.Symmetry, first.Summary.Symmetry);
    EXPECT_EQ(hit.Summary.SymmetryPercent, first.Summary.SymmetryPercent);
    // The pill count is three before and after the move; the picture has to be the one from before
    // it.
    EXPECT_EQ(UnpackThumbnail(hit.Picture), BuildThumbnail(MapWith(3)));

    SaveMap(MapWith(5), MapFile);
    // The time is pushed two seconds ahead so that it differs from the cached one even where the
    // file system keeps coarse times.
    std::filesystem::last_write_time(MapFile, std::filesystem::last_write_time(MapFile) + std::chrono::seconds(2));
    EXPECT_EQ(CachedMapCard(Cache.get(), QPath(MapFile)).Summary.Pills, 5);
    EXPECT_EQ(CachedMapCard(Cache.get(), QPath(MapFile)).Summary.Pills, 5) << "the changed file is cached in turn";
}

TEST_F(CardCache, ADamagedOrForeignEntryIsReadAgainAndReplaced)
{
    CachedMapCard(Cache.get(), QPath(MapFile));
    const QString entry = CacheEntry();
    ASSERT_FALSE(entry.isEmpty());
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();

    // An entry cut in half, an empty one, one of the right length with four bytes overwritten, and
    // one that never was a card. The inner copy keeps replace from changing good itself.
    for (const QByteArray& damaged : {good.left(good.size() / 2), QByteArray(), QByteArray(good).replace(30, 4, "XXXX"),
                                      QByteArray("not a card at all")}) {
        WriteBytes(entry.toStdString(), std::vector<uint8_t>(damaged.begin(), damaged.end()));
        const TMapCard card = CachedMapCard(Cache.get(), QPath(MapFile));
        EXPECT_EQ(card.State, TMapCard::TState::Read);
        EXPECT_EQ(card.Summary.Pills, 3);
        const std::vector<uint8_t> rewritten = ReadBytes(entry.toStdString());
        // The rewritten entry must equal the first one byte for byte, so packing the same
        // unchanged file has to give the same bytes each time.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rewritten.data()), int(rewritten.size())), good);
    }
}

TEST_F(CardCache, AMissingOrUnwritableCacheFolderOnlyMeansReadingEveryTime)
{
    // This folder would lie below a regular file, so it cannot be created. A null cache must
    // likewise lead to a plain read.
    const TCardCache nowhere(QPath(MapFile) + "/not-a-folder");
    EXPECT_EQ(CachedMapCard(&nowhere, QPath(MapFile)).Summary.Pills, 3);
    EXPECT_EQ(CachedMapCard(nullptr, QPath(MapFile)).Summary.Pills, 3);
}

TEST(PackedThumbnail, GivesTheThumbnailBackExactlyAndRefusesDamagedBytes)
{
    const QImage thumbnail = BuildThumbnail(MapWith(16, 3000));
    const QByteArray packed = PackThumbnail(thumbnail);
    EXPECT_LT(packed.size(), 16 * 1024) << "a map of mostly sea packs small";
    EXPECT_EQ(UnpackThumbnail(packed), thumbnail);
    EXPECT_TRUE(UnpackThumbnail(packed.left(packed.size() - 3)).isNull());
    // These bytes decompress without error, so the refusal has to come from looking at the indices
    // themselves.
    EXPECT_TRUE(UnpackThumbnail(qCompress(QByteArray(256 * 256, char(200)))).isNull()) << "an index beyond the colours";
}

} // namespace
