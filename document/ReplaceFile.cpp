#include "ReplaceFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "MapError.h"
#include "PosixFile.h"
#include "SaveLeftovers.h"

namespace {

enum class TOutcome {
    Done,
    // The folder takes no new name, or no rename over this file: write it in place.
    Refused,
    CannotCreate,
    WriteFailed,
    // The file system has no unnamed files, or cannot name one: use a named one.
    NoUnnamedFile,
};

enum class TTemporary { Unnamed, Named };

// Past the file-size limit (ulimit -f) a write raises SIGXFSZ, which ends the
// program. Held back for this thread it leaves the write failing with EFBIG, and
// the signal the write raised is taken back before the old mask returns; the
// process's own handling of the signal is never touched.
class TFileSizeSignalHeld {
public:
    TFileSizeSignalHeld()
    {
        sigemptyset(&Signal);
        sigaddset(&Signal, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &Signal, &OldMask);
        sigset_t pending;
        WasPending = sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
    }
    ~TFileSizeSignalHeld()
    {
        const timespec noWait{};
        if (!WasPending)
            sigtimedwait(&Signal, nullptr, &noWait);
        pthread_sigmask(SIG_SETMASK, &OldMask, nullptr);
    }
    TFileSizeSignalHeld(const TFileSizeSignalHeld&) = delete;
    TFileSizeSignalHeld& operator=(const TFileSizeSignalHeld&) = delete;

private:
    sigset_t Signal;
    sigset_t OldMask;
    bool WasPending;
};

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

constexpr int MaxLinksFollowed = 40; // as many as the kernel follows

// Turns path into the file its links name, also when that file does not exist
// yet: saving through a link writes the file it names and keeps the link.
// False for a loop of links.
bool FollowLinks(std::string& path)
{
    for (int followed = 0; followed < MaxLinksFollowed; ++followed) {
        char link[PATH_MAX];
        const ssize_t size = ::readlink(path.c_str(), link, sizeof link);
        if (size < 0)
            return true; // not a link, or nothing there yet
        if (static_cast<size_t>(size) == sizeof link)
            return false;
        const std::string named(link, static_cast<size_t>(size));
        path = named[0] == '/' ? named : FolderOf(path) + named;
    }
    return false;
}

constexpr int NameAttempts = 100;

// Calls create with new names until it succeeds; false, with errno, when it
// fails other than by a name that exists.
template <class TCreate>
bool CreateUnderNewName(const std::string& folder, std::string& name, TCreate create)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        name = SaveCandidateName(folder);
        if (create(name))
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

// Writes what produce hands over at fd's position; false once a write failed.
bool WriteProduced(int fd, const TByteProducer& produce)
{
    bool written = true;
    produce([&](const uint8_t* bytes, size_t size) { written = written && WriteAll(fd, bytes, size); });
    return written;
}

TOutcome FolderFailure(int error)
{
    return error == EACCES || error == EPERM ? TOutcome::Refused : TOutcome::CannotCreate;
}

// The replacement keeps the old file's owner and group where the system lets it
// (root may give a file away, a member may pass on one of its groups; else it is
// the saver's, as a new file would be), and its mode without the set-user-ID and
// set-group-ID bits.
bool TakeOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0);
    return ::fchmod(fd, old.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID)) == 0;
}

// Writes bytes to a new file in target's folder and renames it over target. An
// unnamed file gets a name only once it is complete, so a save killed while it
// writes leaves nothing behind; one killed between naming the file and the rename
// (or a named file's save killed at any point) leaves its hidden file, which the
// next save into the folder removes.
TOutcome WriteAndRename(const std::string& target, const TByteProducer& produce, const struct stat* old,
                        TTemporary kind)
{
    const std::string folder = FolderOf(target);
    // A new file's mode passes through the umask; a replacement is private until
    // it takes the old file's mode.
    const mode_t mode = old != nullptr ? 0600 : 0666;
    TFileDescriptor temp;
    std::string name;
    if (kind == TTemporary::Unnamed) {
        temp.Reset(::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (temp.Get() < 0)
            return TOutcome::NoUnnamedFile;
    } else if (!CreateUnderNewName(folder, name, [&](const std::string& candidate) {
                   temp.Reset(::open(candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
                   return temp.Get() >= 0;
               })) {
        return FolderFailure(errno);
    }
    HoldAsOwnSave(temp.Get());

    bool written;
    try {
        written = (old == nullptr || TakeOwnerAndMode(temp.Get(), *old)) && WriteProduced(temp.Get(), produce) &&
                  ::fsync(temp.Get()) == 0;
    } catch (...) {
        if (!name.empty())
            ::unlink(name.c_str());
        throw;
    }
    if (written && kind == TTemporary::Unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(temp.Get());
        if (!CreateUnderNewName(folder, name, [&](const std::string& candidate) {
                return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0;
            }))
            return FolderFailure(errno) == TOutcome::Refused ? TOutcome::Refused : TOutcome::NoUnnamedFile;
    }
    const bool closed = temp.Close();
    if (!written || !closed) {
        if (!name.empty())
            ::unlink(name.c_str());
        return TOutcome::WriteFailed;
    }
    if (::rename(name.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        return FolderFailure(error);
    }
    return TOutcome::Done;
}

TOutcome WriteNewFile(const std::string& target, const TByteProducer& produce, const struct stat* old)
{
    const TOutcome outcome = WriteAndRename(target, produce, old, TTemporary::Unnamed);
    return outcome == TOutcome::NoUnnamedFile ? WriteAndRename(target, produce, old, TTemporary::Named) : outcome;
}

// Writes over the file itself, so that its every name, its owner, group and mode
// stay. The old content, kept in memory, goes back when the write fails. This is
// not atomic, and no order of steps makes it so: a save killed between the write
// and the truncate leaves the new bytes followed by the old file's tail (a map
// still loads, the tail read as bytes after its end). A backup beside the file
// would not mend the file itself either, so none is made.
TOutcome WriteInPlace(const std::string& target, const TByteProducer& produce)
{
    TFileDescriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return TOutcome::CannotCreate;
    std::vector<uint8_t> old;
    old.reserve(static_cast<size_t>(info.st_size));
    if (!ReadToEnd(file.Get(), old, SIZE_MAX))
        return TOutcome::WriteFailed;

    const auto writeContent = [&file](const TByteProducer& content) {
        return ::lseek(file.Get(), 0, SEEK_SET) == 0 && WriteProduced(file.Get(), content) &&
               ::ftruncate(file.Get(), ::lseek(file.Get(), 0, SEEK_CUR)) == 0 && ::fsync(file.Get()) == 0;
    };
    const auto restore = [&] { writeContent([&old](const TByteSink& sink) { sink(old.data(), old.size()); }); };
    try {
        if (writeContent(produce))
            return TOutcome::Done;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return TOutcome::WriteFailed;
}

TOutcome Save(const std::string& target, const TByteProducer& produce)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return errno == ENOENT ? WriteNewFile(target, produce, nullptr) : TOutcome::CannotCreate;
    // The rename would get past a write-protected file, or put a regular file in
    // place of a device or a pipe; refuse as a plain write would.
    if (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)
        return TOutcome::CannotCreate;
    // A file of several names is written in place, so that every name sees the new content.
    if (old.st_nlink == 1) {
        const TOutcome replaced = WriteNewFile(target, produce, &old);
        if (replaced != TOutcome::Refused)
            return replaced;
    }
    return WriteInPlace(target, produce);
}

} // namespace

void ReplaceFileWith(const std::string& fileName, const TByteProducer& produce)
{
    const TFileSizeSignalHeld signalHeld;
    std::string target = fileName;
    const bool followed = FollowLinks(target);
    const TOutcome outcome = followed ? Save(target, produce) : TOutcome::CannotCreate;
    if (followed)
        RemoveLeftoverSaves(FolderOf(target));
    if (outcome == TOutcome::WriteFailed)
        throw EMapError("Stream write error");
    if (outcome != TOutcome::Done)
        throw EMapError("Cannot create file " + fileName);
}

void ReplaceFile(const std::string& fileName, const std::vector<uint8_t>& bytes)
{
    ReplaceFileWith(fileName, [&bytes](const TByteSink& sink) { sink(bytes.data(), bytes.size()); });
}
