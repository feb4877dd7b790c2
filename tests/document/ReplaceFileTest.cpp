/*
 * Exercises saving to a path under conditions that can go wrong: links, several names,
 * permissions, full limits, failing producers and kills at chosen steps. A normal save replaces
 * the file by a finished new one; where that would lose a second name or the folder refuses it,
 * the file is written in place. The tests tell the two apart by inode or link count. Anything that
 * would change the test process for good, such as a system call filter or a resource limit, runs
 * in a child process.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Map.h"
#include "MapFixtures.h"
#include "MapTestSupport.h"
#include "ReplaceFile.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

using TNames = std::vector<std::string>;

struct stat StatusOf(const fs::path& path)
{
    // The structure starts zeroed, so a path that cannot be examined gives mode, inode and owner
    // 0. As stat follows links, a link reports on its target.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

// The mask drops the file type and keeps the permission, set-ID and sticky bits.
mode_t ModeOf(const fs::path& path) { return StatusOf(path).st_mode & 07777; }

TNames Names(const fs::path& folder)
{
    TNames names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the lists be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

const TBytes OldBytes = {'o', 'l', 'd'};

std::string SaveError(const fs::path& path)
{
    return ErrorOf([&] { SampleMap().SaveToFile(path.string()); });
}

bool IsRoot() { return ::geteuid() == 0; }

// Root passes every permission check; as root the save runs as nobody, whom they bind.
std::string SaveErrorBoundByPermissions(const fs::path& path)
{
    return IsRoot() ? ErrorInChild([&] { SampleMap().SaveToFile(path.string()); }, true) : SaveError(path);
}

class Saving : public ScratchFolderTest {
protected:
    // A failed save must leave the old file byte for byte and no temporary beside it.
    void ExpectSaveFailsKeepingOldFile(const fs::path& target, const std::string& message,
                                       const std::function<std::string()>& save)
    {
        // The save is passed in as a function so that a caller can run it in this process or in a
        // child. What it must preserve is read before it runs, and an empty old file would make
        // the comparison prove little.
        const TBytes old = ReadBytes(target);
        ASSERT_FALSE(old.empty());
        const TNames before = Names(target.parent_path());
        EXPECT_EQ(save(), message);
        EXPECT_EQ(ReadBytes(target), old);
        EXPECT_EQ(Names(target.parent_path()), before);
    }
};

// From now on in this process, a call of the system call number gets the answer.
void FilterSystemCall(int number, std::vector<sock_filter> answer)
{
    // The program loads the call number. On a match it runs into the answer; otherwise it jumps
    // over the whole answer to the final ALLOW. An answer that does not return falls through to
    // that ALLOW too. A filter cannot be taken off again and later ones add to it, so callers
    // install it in a child.
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, static_cast<uint8_t>(answer.size())),
    };
    program.insert(program.end(), answer.begin(), answer.end());
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
    // Without privileges the kernel accepts a filter only from a process that has given up gaining
    // new ones, so this call comes first.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        throw std::runtime_error("no system call filter");
}

// Tests compare the child's report with this text to skip where filters are not allowed, so it
// must follow the message thrown above.
const std::string NoFilter = "unexpected exception: no system call filter";

void EndTheProcessOnUmask()
{
    FilterSystemCall(__NR_umask, {BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS)});
}

// As on a file system without unnamed files.
void RefuseUnnamedFiles()
{
    // Argument 2 of openat holds the flags. O_TMPFILE includes the bit of O_DIRECTORY, so that bit
    // is masked out; otherwise opening a folder would be refused as well. If the remaining bit is
    // set, the call fails with EOPNOTSUPP; if not, the jump of 1 passes the refusal and the call
    // is allowed.
    FilterSystemCall(__NR_openat, {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
    });
}

// Whether pid has a file open in folder, other than the one named keep.
bool HasFileOpenIn(pid_t pid, const fs::path& folder, const fs::path& keep)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        // The links under /proc show resolved paths, so folder and keep are made canonical before
        // comparing. An unnamed file still shows the folder it was opened in. Descriptors may
        // close between listing and reading, so a link that cannot be read is passed over.
        const fs::path open = fs::read_symlink(entry.path(), error);
        if (!error && open.parent_path() == fs::canonical(folder) && open != fs::canonical(keep))
            return true;
    }
    return false;
}

} // namespace

TEST_F(Saving, SaveIntoAMissingFolderFails)
{
    const std::string path = (Dir / "no-such-folder" / "a.map").string();
    TMap map;
    EXPECT_EQ(ErrorOf([&] { map.SaveToFile(path); }), "Cannot create file " + path);
    EXPECT_TRUE(Names(Dir).empty());
}

TEST_F(Saving, SaveOverAPipeLeavesThePipe)
{
    const fs::path path = Dir / "pipe.map";
    ::mkfifo(path.c_str(), 0600);
    TMap map;
    // The pipe has no reader, so a plain blocking open for writing would hang here; the save has
    // to refuse it.
    EXPECT_EQ(ErrorOf([&] { map.SaveToFile(path.string()); }), "Cannot create file " + path.string());
    EXPECT_TRUE(fs::is_fifo(path));
}

// Past the file-size limit (ulimit -f) the write fails; SIGXFSZ, at its default
// of ending the program, must not end it.
TEST_F(Saving, FailedWriteKeepsThePreviousFile)
{
    const fs::path path = Dir / "a.map";
    WriteBytes(path, OldBytes);
    // The second round adds a name to the file that the first round left intact, which moves the
    // save from replacing to writing in place.
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "a file of two names, written in place" : "a file of one name, replaced");
        if (secondName)
            fs::create_hard_link(path, Dir / "b.map");
        ExpectSaveFailsKeepingOldFile(path, "Stream write error", [&] {
            return ErrorInChild([&] {
                std::signal(SIGXFSZ, SIG_DFL);
                // Any thread of the process may take the signal, as in the editor.
                std::thread([] { ::pause(); }).detach();
                // The limit of 1024 bytes is far below the size of the sample map, so the write
                // fails partway. It is set in the child to leave later tests unlimited.
                const rlimit small = {1024, 1024};
                ::setrlimit(RLIMIT_FSIZE, &small);
                SampleMap().SaveToFile(path.string());
            });
        });
    }
}

TEST_F(Saving, WriteProtectedFileIsNotReplaced)
{
    ::chmod(Dir.c_str(), 0777); // the folder would take the new file: only the file's protection stops it
    const fs::path path = Dir / "a.map";
    WriteBytes(path, OldBytes);
    ::chmod(path.c_str(), 0444);
    ExpectSaveFailsKeepingOldFile(path, "Cannot create file " + path.string(),
                                  [&] { return SaveErrorBoundByPermissions(path); });
}

// A plain write would succeed where the folder takes no new name (or no rename
// over another user's file), so the file is written in place.
TEST_F(Saving, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    ::chmod(Dir.c_str(), 0755);
    const struct {
        const char* Folder;
        mode_t FolderMode;
        bool AnotherUsersFile;
    } cases[] = {
        {"read-only", 0555, false},
        {"sticky-shared", 01777, true},
    };
    // Cases that need root are collected and reported after the loop, so the read-only case still
    // runs for an ordinary user.
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder);
        if (c.AnotherUsersFile && !IsRoot()) {
            skipped += std::string(" ") + c.Folder;
            continue;
        }
        const fs::path folder = Dir / c.Folder;
        const fs::path path = folder / "a.map";
        fs::create_directory(folder);
        WriteBytes(path, OldBytes);
        ::chmod(path.c_str(), 0666);
        ::chmod(folder.c_str(), c.FolderMode);
        // A replaced file would have a new inode, so an equal number after the save proves that it
        // was written in place.
        const ino_t inode = StatusOf(path).st_ino;

        EXPECT_EQ(SaveErrorBoundByPermissions(path), "");
        EXPECT_EQ(ReadBytes(path), SampleMap().SaveToBuffer());
        EXPECT_EQ(StatusOf(path).st_ino, inode);
        EXPECT_EQ(ModeOf(path), 0666u);
        EXPECT_EQ(Names(folder), TNames{"a.map"});
        ::chmod(folder.c_str(), 0755);
    }
    if (!skipped.empty())
        GTEST_SKIP() << "needs root to save another user's file:" << skipped;
}

TEST_F(Saving, AFileOfSeveralNamesIsWrittenInPlaceForEveryName)
{
    WriteBytes(Dir / "a.map", OldBytes);
    fs::create_hard_link(Dir / "a.map", Dir / "b.map");
    TMap map = SampleMap();
    map.SaveToFile((Dir / "a.map").string());

    // Replacing a.map would leave b.map on the old bytes with a link count of 1; the new bytes
    // under b.map and a count of 2 rule that out.
    EXPECT_EQ(ReadBytes(Dir / "b.map"), map.SaveToBuffer());
    EXPECT_EQ(fs::hard_link_count(Dir / "a.map"), 2u);
    EXPECT_EQ(Names(Dir), (TNames{"a.map", "b.map"}));
}

TEST_F(Saving, AReplacedFileKeepsItsOwnerAndGroupButNoSetIdBit)
{
    const fs::path path = Dir / "a.map";
    WriteBytes(path, OldBytes);
    // The owner is changed before the mode, because chown may clear the set-ID bits that the test
    // needs on the old file.
    if (IsRoot()) {
        ASSERT_EQ(::chown(path.c_str(), NobodyId, NobodyId), 0);
    }
    ::chmod(path.c_str(), 06664);
    const struct stat old = StatusOf(path);
    TMap map = SampleMap();
    map.SaveToFile(path.string());

    EXPECT_EQ(ReadBytes(path), map.SaveToBuffer());
    EXPECT_NE(StatusOf(path).st_ino, old.st_ino) << "replaced, not written in place";
    // The set-ID bits in 06664 must be gone, while the permissions 0664 stay.
    EXPECT_EQ(ModeOf(path), 0664u);
    EXPECT_EQ(StatusOf(path).st_uid, old.st_uid);
    EXPECT_EQ(StatusOf(path).st_gid, old.st_gid);
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give the file another owner";
}

TEST_F(Saving, ReplacingKeepsPermissionsAndNewFilesFollowTheUmask)
{
    const fs::path existing = Dir / "existing.map";
    WriteBytes(existing, OldBytes);
    ::chmod(existing.c_str(), 0640);
    // The umask belongs to the whole process, so it is put back right after the saves. With 022, a
    // new file asked for as 0666 becomes 0644, while the existing file keeps its 0640.
    const mode_t oldMask = ::umask(022);
    TMap map;
    map.SaveToFile(existing.string());
    map.SaveToFile((Dir / "new.map").string());
    ::umask(oldMask);

    EXPECT_EQ(ModeOf(existing), 0640u);
    EXPECT_EQ(ReadBytes(existing), map.SaveToBuffer());
    EXPECT_EQ(ModeOf(Dir / "new.map"), 0644u);
    EXPECT_EQ(Names(Dir), (TNames{"existing.map", "new.map"}));
}

// Setting the umask to read it would change it for a moment for every thread.
TEST_F(Saving, SavingLeavesTheUmaskAlone)
{
    const std::string error = ErrorInChild([&] {
        ::umask(027);
        // The filter goes in after the child has set its own umask, since from here on that call
        // ends the process. With 027, 0666 becomes 0640, which shows that the save still honours
        // the mask.
        EndTheProcessOnUmask();
        SampleMap().SaveToFile((Dir / "new.map").string());
    });
    if (error == NoFilter)
        GTEST_SKIP() << "this system allows no system call filter";
    EXPECT_EQ(error, "");
    EXPECT_EQ(ModeOf(Dir / "new.map"), 0640u);
}

TEST_F(Saving, SavingThroughALinkWritesTheFileItNames)
{
    fs::create_directory(Dir / "links");
    fs::create_directory(Dir / "maps");
    WriteBytes(Dir / "maps" / "real.map", OldBytes);
    // A relative link is resolved from the folder that holds it, not from the working directory.
    // The second link points to a file that does not exist yet, so saving through it has to create
    // that file in maps.
    fs::create_symlink("../maps/real.map", Dir / "links" / "real.map");
    fs::create_symlink("../maps/new.map", Dir / "links" / "new.map");
    const TBytes saved = SampleMap().SaveToBuffer();
    for (const char* name : {"real.map", "new.map"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SaveError(Dir / "links" / name), "");
        EXPECT_TRUE(fs::is_symlink(Dir / "links" / name));
        EXPECT_EQ(ReadBytes(Dir / "maps" / name), saved);
    }
    EXPECT_EQ(Names(Dir / "maps"), (TNames{"new.map", "real.map"}));

    // A link that names itself leads to no file; the save must report this and leave the link in
    // place.
    fs::create_symlink("loop.map", Dir / "links" / "loop.map");
    EXPECT_EQ(SaveError(Dir / "links" / "loop.map"), "Cannot create file " + (Dir / "links" / "loop.map").string());
    EXPECT_TRUE(fs::is_symlink(Dir / "links" / "loop.map"));
}

TEST_F(Saving, WhereTheFileSystemHasNoUnnamedFilesANamedOneServes)
{
    WriteBytes(Dir / "existing.map", OldBytes);
    ::chmod((Dir / "existing.map").c_str(), 0640);
    const std::string error = ErrorInChild([&] {
        ::umask(022);
        // Both saves run under the filter, so the named file has to give the same results as an
        // unnamed one: kept permissions for the existing file, the umask for the new one, and no
        // temporary afterwards.
        RefuseUnnamedFiles();
        SampleMap().SaveToFile((Dir / "existing.map").string());
        SampleMap().SaveToFile((Dir / "new.map").string());
    });
    if (error == NoFilter)
        GTEST_SKIP() << "this system allows no system call filter";
    EXPECT_EQ(error, "");
    EXPECT_EQ(ReadBytes(Dir / "existing.map"), SampleMap().SaveToBuffer());
    EXPECT_EQ(ModeOf(Dir / "existing.map"), 0640u);
    EXPECT_EQ(ReadBytes(Dir / "new.map"), SampleMap().SaveToBuffer());
    EXPECT_EQ(ModeOf(Dir / "new.map"), 0644u);
    EXPECT_EQ(Names(Dir), (TNames{"existing.map", "new.map"}));
}

// The new file gets a name only once it is complete, so a save killed while it
// writes leaves the old file or the new one, and nothing else.
TEST_F(Saving, ASaveKilledWhileWritingLeavesNothingBehind)
{
    const fs::path path = Dir / "a.map";
    WriteBytes(path, OldBytes);
    // Sixteen mebibytes keep a write going long enough to be noticed from outside.
    const TBytes large(16 << 20, 'x');
    const pid_t child = ::fork();
    if (child == 0) {
        // The child saves over and over, so the parent can catch it during some write without
        // matching the moment of a single save.
        for (;;)
            ErrorOf([&] { ReplaceFile(path.string(), large); });
    }
    // A failed fork returns -1, and kill with -1 would signal every process it may reach, so the
    // test must stop here.
    ASSERT_GT(child, 0);
    bool caught = false;
    // Polls until the child holds a file in the folder other than the target, for at most 20
    // seconds. The child is killed and reaped before the result is checked, so a failed check does
    // not leave it running.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !caught && std::chrono::steady_clock::now() < deadline;)
        caught = HasFileOpenIn(child, Dir, path);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    ASSERT_TRUE(caught) << "the save was never seen writing";
    EXPECT_EQ(Names(Dir), TNames{"a.map"});
    const TBytes left = ReadBytes(path);
    // Earlier rounds of the loop may have finished a save, so either content is right as long as
    // it is whole.
    EXPECT_TRUE(left == OldBytes || left == large);
}

// Large pictures are written piece by piece; a producer that fails keeps the old file,
// whether it was to be replaced or written in place.
TEST_F(Saving, PiecesGoDownInOrderAndAFailingProducerKeepsThePreviousFile)
{
    const uint8_t bytes[] = {'a', 'b', 'c', 'd', 'e'};
    const TBytes whole(std::begin(bytes), std::end(bytes));
    const TByteProducer inPieces = [&](const TByteSink& sink) {
        sink(bytes, 2);
        // A piece of length 0 must add nothing and must not end the output.
        sink(bytes + 2, 0);
        sink(bytes + 2, 3);
    };
    const TByteProducer failing = [&](const TByteSink& sink) {
        // Four bytes are more than the old file holds, so a write in place that let them through
        // before the failure would be seen.
        sink(bytes, 4);
        throw EMapError("Cannot encode the picture");
    };
    for (const bool severalNames : {false, true}) {
        SCOPED_TRACE(severalNames ? "written in place" : "replaced");
        const fs::path target = Dir / "picture.bmp";
        WriteBytes(target, OldBytes);
        if (severalNames)
            fs::create_hard_link(target, Dir / "other.bmp");
        const TNames names = Names(Dir);

        EXPECT_EQ(ErrorOf([&] { ReplaceFileWith(target.string(), failing); }), "Cannot encode the picture");
        EXPECT_EQ(ReadBytes(target), OldBytes);
        EXPECT_EQ(Names(Dir), names) << "no temporary file is left behind";

        ReplaceFileWith(target.string(), inPieces);
        EXPECT_EQ(ReadBytes(target), whole);
        // Makes the target a file of one name again; in the first round there is nothing to
        // remove, which remove_all accepts.
        fs::remove_all(Dir / "other.bmp");
    }
}

namespace {

// Used as the whole answer of a filter; the parent sees a process ended this way as killed by
// SIGSYS.
const sock_filter EndTheProcess = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);

// A step lists several calls because the C library and the platform decide which of them does the
// work. Name labels the failure output and also selects the extra check for the rename step.
struct TStep {
    const char* Name;
    std::vector<int> Calls; // the system calls that begin the step
};

// Killed means that SIGSYS ended the child, NoFilter that a filter could not be installed, and
// NotReached any other ending.
enum class TKilledSave { Killed, NotReached, NoFilter };

// Saves map as path in a child that the system ends at its first call that begins step.
TKilledSave SaveKilledAt(const TStep& step, TMap map, const fs::path& path, bool namedFile)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The filters are installed before the save starts, and a failure to do so is passed on as
        // exit code 2. The child leaves through _exit, so it runs none of the test program's exit
        // handlers and does not go on with the tests.
        try {
            if (namedFile)
                RefuseUnnamedFiles();
            for (const int call : step.Calls)
                FilterSystemCall(call, {EndTheProcess});
        } catch (...) {
            ::_exit(2);
        }
        // An error from the save is dropped: the child then exits with 0, which the parent reports
        // as a step not reached.
        ErrorOf([&] { map.SaveToFile(path.string()); });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return TKilledSave::NoFilter;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS ? TKilledSave::Killed : TKilledSave::NotReached;
}

// Searching backwards from position 0 can match only at the start, so this is a test for the
// prefix.
bool IsLeftover(const std::string& name) { return name.rfind(".gridmoor-save-", 0) == 0; }

TMap WithoutTrailer(TMap map)
{
    map.Trailer.clear();
    return map;
}

} // namespace

// A kill at any step of a replacing save leaves the old file or the new one whole, and
// whatever hidden file it leaves goes with the next save into the folder.
TEST_F(Saving, ASaveKilledAtAnyStepLeavesTheTargetWholeAndTheNextSaveNoLeftover)
{
    const TStep common[] = {
        {"lock", {__NR_flock}},   {"owner", {__NR_fchown}},
        {"mode", {__NR_fchmod}},  {"write", {__NR_write, __NR_pwrite64, __NR_writev}},
        {"sync", {__NR_fsync, __NR_fdatasync}}, {"close", {__NR_close}},
        {"rename", {__NR_rename, __NR_renameat, __NR_renameat2}},
    };
    const TStep naming{"name", {__NR_linkat, __NR_link}};
    const fs::path path = Dir / "a.map";
    const TBytes old = CleanMap().SaveToBuffer();
    const TBytes saved = SampleMap().SaveToBuffer();
    for (const bool namedFile : {false, true}) {
        std::vector<TStep> steps(std::begin(common), std::end(common));
        // An unnamed file gets its name in a step of its own, placed here between sync and close;
        // a named one has it from the start and never makes that call.
        if (!namedFile)
            steps.insert(steps.begin() + 5, naming);
        for (const TStep& step : steps) {
            SCOPED_TRACE(std::string(namedFile ? "named file, " : "unnamed file, ") + step.Name);
            // The target is reset for each step, so its content after the kill comes from this
            // save alone.
            WriteBytes(path, old);
            const TKilledSave killed = SaveKilledAt(step, SampleMap(), path, namedFile);
            if (killed == TKilledSave::NoFilter)
                GTEST_SKIP() << "this system allows no system call filter";
            ASSERT_EQ(killed, TKilledSave::Killed) << "the save never reached the step";
            const TBytes left = ReadBytes(path);
            EXPECT_TRUE(left == old || left == saved);
            // At the rename the finished file has its hidden name but has not taken the target's,
            // so exactly one must be left. This shows that the cleanup below has something to
            // remove.
            if (std::string(step.Name) == "rename") {
                const TNames names = Names(Dir);
                EXPECT_EQ(std::count_if(names.begin(), names.end(), IsLeftover), 1) << "the fault this mends";
            }

            // The next save goes to another target in the same folder, so the cleanup cannot
            // depend on the name of the file that was being saved.
            SampleMap().SaveToFile((Dir / "b.map").string());
            EXPECT_EQ(Names(Dir), (TNames{"a.map", "b.map"}));
        }
    }
}

// In place no order of steps is atomic: a kill between the write and the truncate leaves
// the new map followed by the old file's tail, which still loads as the new map.
TEST_F(Saving, AnInPlaceSaveKilledAtAnyStepLeavesAMapThatLoads)
{
    const TStep steps[] = {
        {"write", {__NR_write, __NR_pwrite64, __NR_writev}},
        {"truncate", {__NR_ftruncate}},
        {"sync", {__NR_fsync, __NR_fdatasync}},
    };
    const fs::path path = Dir / "a.map";
    TMap old = SampleMap();
    old.Trailer.assign(5000, 'o'); // longer than the new map, so a tail is left to cut
    TMap saved = CleanMap();
    saved.SaveToBuffer(); // sets the header's counts, as loading does
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        // The second name goes first, so that the old bytes are written to a file of one name and
        // the link can be made anew. That link is what sends the save down the in-place path.
        fs::remove_all(Dir / "other.map");
        WriteBytes(path, old.SaveToBuffer());
        fs::create_hard_link(path, Dir / "other.map");
        const TKilledSave killed = SaveKilledAt(step, saved, path, false);
        if (killed == TKilledSave::NoFilter)
            GTEST_SKIP() << "this system allows no system call filter";
        ASSERT_EQ(killed, TKilledSave::Killed) << "the save never reached the step";

        TMap left;
        ASSERT_EQ(ErrorOf([&] { left.LoadFromFile(path.string()); }), "");
        // After a kill before the write the map is still the old one; after a kill at the truncate
        // or the sync it is the new one. Trailers are left out, because the uncut tail of the old
        // file loads as the trailer of the new map.
        EXPECT_TRUE(SameMap(WithoutTrailer(old), WithoutTrailer(left)) || SameMap(saved, WithoutTrailer(left)));
        EXPECT_EQ(ReadBytes(Dir / "other.map"), ReadBytes(path)) << "both names see one file";
        EXPECT_EQ(Names(Dir), (TNames{"a.map", "other.map"}));
    }
}

// Only our own pattern, only of a process that has ended, and only unheld files go.
TEST_F(Saving, TheNextSaveRemovesOnlyTheLeftoversOfEndedSaves)
{
    // This child has ended and been reaped, so its number stands for a process that no longer
    // runs.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // The process number is written in lower-case hexadecimal, as the cleanup expects to find it
    // in a leftover's name.
    const auto named = [](pid_t pid, const char* rest) {
        char name[64];
        std::snprintf(name, sizeof name, ".gridmoor-save-%x%s", unsigned(pid), rest);
        return std::string(name);
    };
    const std::string gone = named(ended, "-1f-2");
    const std::string held = named(ended, "-1f-3");
    // One reason to stay for each: process 1 is running, a suffix follows, a digit is in upper
    // case, the last number is absent, nothing follows the prefix, the prefix is not at the start,
    // and the file is locked.
    const TNames kept = {named(1, "-1f-2"), named(ended, "-1f-2.map"), named(ended, "-1F-2"), named(ended, "-1f"),
                         ".gridmoor-save-", "map.gridmoor-save-1-1-1", held};
    for (const std::string& name : kept)
        WriteBytes(Dir / name, OldBytes);
    WriteBytes(Dir / gone, OldBytes);
    // Another process's save under way holds its file so.
    const int holder = ::open((Dir / held).c_str(), O_RDONLY | O_CLOEXEC);
    // The lock belongs to this open of the file. The saving child inherits the descriptor, but an
    // attempt through an open of its own still finds the file locked. The descriptor is closed
    // only after that child has ended.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        SampleMap().SaveToFile((Dir / "a.map").string());
        ::_exit(0);
    }
    ::waitpid(other, nullptr, 0);
    ::close(holder);

    // The file to be removed is left out, and the saved map is added; sorting matches the order
    // that Names returns.
    TNames expected = kept;
    expected.push_back("a.map");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Dir), expected);
}
