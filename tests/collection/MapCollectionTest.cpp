/*
 * Opens a real folder of map files in a collection and checks the cards that result, how they
 * follow later changes in the folder, and what cancelling leaves behind. Loading goes on after
 * Open returns, so tests either wait for LoadingFinished or poll the model while the event loop
 * runs. Cards are looked up by path, because their row depends on what the folder holds.
 */
#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "MapCollection.h"
#include "MapFixtures.h"
#include "PackedThumbnail.h"
#include "Thumbnail.h"

namespace {

// Maps in Dir/maps, the cache beside them.
class MapCollectionTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        Maps = Dir / "maps";
        std::filesystem::create_directory(Maps);
        Collection = std::make_unique<TMapCollection>(QPath(Dir / "cache"));
    }

    void OpenAndWait(bool includeSubFolders = false)
    {
        // The spy is connected before Open. Its wait runs the event loop until the signal comes or
        // ten seconds have passed.
        QSignalSpy finished(Collection.get(), &TMapCollection::LoadingFinished);
        Collection->Open(QPath(Maps), includeSubFolders);
        ASSERT_TRUE(finished.wait(10000));
    }

    // Gives null when the model has no card for that path. The pointer leads into the model, so
    // look the card up again after a change instead of keeping it.
    const TMapCard* CardNamed(const std::string& name)
    {
        const int row = Collection->Model().RowOf(QPath(Maps / name));
        return row < 0 ? nullptr : &Collection->Model().Card(row);
    }

    std::filesystem::path Maps;
    std::unique_ptr<TMapCollection> Collection;
};

TEST_F(MapCollectionTest, ShowsEveryMapFileWithItsFactsOrWhyItCannotBeRead)
{
    SaveMap(MapWith(16, 500), Maps / "good.map");
    SaveMap(CleanMap(), Maps / "UPPER.MAP");
    // Starts like a map but ends after nine bytes, so it must get a card with a failure rather
    // than be left out.
    WriteBytes(Maps / "bad.map", {'B', 'M', 'A', 'P', 'B', 'O', 'L', 'O', 1});
    WriteBytes(Maps / "notes.txt", {'x'});
    // Opening a pipe to read blocks until something writes to it, so a collection that picked
    // files by name alone could hang here.
    ASSERT_EQ(::mkfifo((Maps / "pipe.map").c_str(), 0600), 0);
    std::filesystem::create_directory(Maps / "folder.map");
    std::filesystem::create_directory(Maps / "below");
    SaveMap(CleanMap(), Maps / "below" / "deep.map");

    OpenAndWait();
    EXPECT_EQ(Collection->Model().rowCount(), 3) << "only regular .map files, not those below";
    const TMapCard* good = CardNamed("good.map");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->State, TMapCard::TState::Read);
    EXPECT_EQ(good->Summary.Pills, 16);
    // CleanMap may hold land of its own, so its count is added to the 500 cells.
    EXPECT_EQ(good->Summary.LandCells, 500 + SummarizeMap(CleanMap()).LandCells);
    EXPECT_EQ(good->Thumbnail(), BuildThumbnail(MapWith(16, 500)));
    ASSERT_NE(CardNamed("UPPER.MAP"), nullptr);
    const TMapCard* bad = CardNamed("bad.map");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->State, TMapCard::TState::Failed);
    EXPECT_FALSE(bad->Failure.isEmpty());

    OpenAndWait(true);
    EXPECT_NE(CardNamed("below/deep.map"), nullptr);
}

TEST_F(MapCollectionTest, FollowsASaveAnAdditionARenameAndARemovalInTheFolder)
{
    SaveMap(MapWith(2), Maps / "kept.map");
    SaveMap(MapWith(2), Maps / "renamed.map");
    SaveMap(MapWith(2), Maps / "removed.map");
    OpenAndWait();

    // Open is not called again: the collection has to notice these changes by itself.
    SaveMap(MapWith(7), Maps / "kept.map");
    SaveMap(MapWith(4), Maps / "added.map");
    std::filesystem::rename(Maps / "renamed.map", Maps / "new name.map");
    std::filesystem::remove(Maps / "removed.map");

    // The card is looked up anew on each try, and the first half of the condition guards against a
    // null while the card is absent.
    QTRY_VERIFY_WITH_TIMEOUT(CardNamed("kept.map") && CardNamed("kept.map")->Summary.Pills == 7, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(CardNamed("added.map") && CardNamed("added.map")->Summary.Pills == 4, 10000);
    EXPECT_NE(CardNamed("new name.map"), nullptr);
    EXPECT_EQ(CardNamed("renamed.map"), nullptr);
    EXPECT_EQ(CardNamed("removed.map"), nullptr);
    EXPECT_EQ(Collection->Model().rowCount(), 3);
}

TEST_F(MapCollectionTest, CancelLeavesTheCardsNotReadWaitingAndStopsTheProgress)
{
    // Enough files that loading should still be going on when Cancel is called.
    for (int i = 0; i < 200; ++i)
        SaveMap(MapWith(i % 16), Maps / ("map" + std::to_string(i) + ".map"));
    QSignalSpy finished(Collection.get(), &TMapCollection::LoadingFinished);
    Collection->Open(QPath(Maps), false);
    EXPECT_EQ(Collection->Model().rowCount(), 200) << "every card shows at once";
    Collection->Cancel();
    // Cancel reports the end before it returns, as no event loop has run since the call.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(Collection->Loading());
    // Gives reads already under way time to deliver their results; they must not bring a second
    // LoadingFinished.
    QTest::qWait(200);
    int waiting = 0;
    for (const TMapCard& card : Collection->Model().Cards())
        waiting += card.State == TMapCard::TState::Waiting;
    EXPECT_GT(waiting, 0);
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
