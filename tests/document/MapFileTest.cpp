#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Map.h"
#include "MapFixtures.h"
#include "MapTestSupport.h"
#include "ReplaceFile.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

mode_t ModeOf(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class MapFile : public ScratchFolderTest {
protected:
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A failed save must leave the old file byte for byte and no temporary beside it.
    void ExpectSaveFailsKeepingOldFile(const fs::path& target, const std::string& message)
    {
        const TBytes old = ReadBytes(target);
        ASSERT_FALSE(old.empty());
        const auto before = Entries();
        TMap map = SampleMap();
        EXPECT_EQ(ErrorOf([&] { map.SaveToFile(target.string()); }), message);
        EXPECT_EQ(ReadBytes(target), old);
        EXPECT_EQ(Entries(), before);
    }
};

// The checks below rely on permissions, which do not stop root.
bool PermissionsBind(const fs::path& path) { return ::access(path.c_str(), W_OK) != 0; }

} // namespace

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

TEST_F(MapFile, SaveIntoAMissingFolderFails)
{
    const std::string path = (Dir / "no-such-folder" / "a.map").string();
    TMap map;
    EXPECT_EQ(ErrorOf([&] { map.SaveToFile(path); }), "Cannot create file " + path);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(MapFile, SaveOverAPipeLeavesThePipe)
{
    const fs::path path = Dir / "pipe.map";
    ::mkfifo(path.c_str(), 0600);
    TMap map;
    EXPECT_EQ(ErrorOf([&] { map.SaveToFile(path.string()); }), "Cannot create file " + path.string());
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST_F(MapFile, FailedWriteKeepsThePreviousFile)
{
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    WriteBytes(Dir / "a.map", {'o', 'l', 'd'});
    ::setrlimit(RLIMIT_FSIZE, &small);
    ExpectSaveFailsKeepingOldFile(Dir / "a.map", "Stream write error");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(MapFile, PiecesGoDownInOrderAndAFailingProducerKeepsThePreviousFile)
{
    const fs::path target = Dir / "picture.bmp";
    WriteBytes(target, {'o', 'l', 'd'});
    const uint8_t bytes[] = {'a', 'b', 'c', 'd', 'e'};
    ReplaceFileWith(target.string(), [&](const TByteSink& sink) {
        sink(bytes, 2);
        sink(bytes + 2, 0);
        sink(bytes + 2, 3);
    });
    const TBytes whole(std::begin(bytes), std::end(bytes));
    EXPECT_EQ(ReadBytes(target), whole);

    const auto before = Entries();
    EXPECT_EQ(ErrorOf([&] {
                  ReplaceFileWith(target.string(), [&](const TByteSink& sink) {
                      sink(bytes, 4);
                      throw EMapError("Cannot encode the picture");
                  });
              }),
              "Cannot encode the picture");
    EXPECT_EQ(ReadBytes(target), whole);
    EXPECT_EQ(Entries(), before) << "no temporary file is left behind";
}

TEST_F(MapFile, UnwritableFolderKeepsThePreviousFile)
{
    WriteBytes(Dir / "a.map", {'o', 'l', 'd'});
    ::chmod(Dir.c_str(), 0500);
    if (!PermissionsBind(Dir))
        GTEST_SKIP() << "permissions do not bind this user";
    ExpectSaveFailsKeepingOldFile(Dir / "a.map", "Cannot create file " + (Dir / "a.map").string());
}

TEST_F(MapFile, WriteProtectedFileIsNotReplaced)
{
    const fs::path path = Dir / "a.map";
    WriteBytes(path, {'o', 'l', 'd'});
    ::chmod(path.c_str(), 0444);
    if (!PermissionsBind(path))
        GTEST_SKIP() << "permissions do not bind this user";
    ExpectSaveFailsKeepingOldFile(path, "Cannot create file " + path.string());
}

TEST_F(MapFile, ReplacingKeepsPermissionsAndNewFilesFollowTheUmask)
{
    const fs::path existing = Dir / "existing.map";
    WriteBytes(existing, {'o', 'l', 'd'});
    ::chmod(existing.c_str(), 0640);
    const mode_t oldMask = ::umask(022);
    TMap map;
    map.SaveToFile(existing.string());
    map.SaveToFile((Dir / "new.map").string());
    ::umask(oldMask);

    EXPECT_EQ(ModeOf(existing), 0640u);
    EXPECT_EQ(ReadBytes(existing), map.SaveToBuffer());
    EXPECT_EQ(ModeOf(Dir / "new.map"), 0644u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"existing.map", "new.map"}));
}

TEST_F(MapFile, SavingThroughALinkReplacesTheFileItNames)
{
    WriteBytes(Dir / "real.map", {'o', 'l', 'd'});
    fs::create_symlink("real.map", Dir / "link.map");
    TMap map;
    map.SaveToFile((Dir / "link.map").string());

    EXPECT_TRUE(fs::is_symlink(Dir / "link.map"));
    EXPECT_EQ(ReadBytes(Dir / "real.map"), map.SaveToBuffer());
}
