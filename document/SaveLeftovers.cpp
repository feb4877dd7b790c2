#include "SaveLeftovers.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PosixFile.h"

namespace {

constexpr char Prefix[] = ".gridmoor-save-";

int HexValue(char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; }

// Reads the lower-case hex number at cursor; false when there is none or it is too long.
bool ReadHex(const char*& cursor, unsigned long& value)
{
    const char* first = cursor;
    value = 0;
    for (; HexValue(*cursor) >= 0; ++cursor) {
        if (cursor - first == 16)
            return false;
        value = value * 16 + static_cast<unsigned long>(HexValue(*cursor));
    }
    return cursor != first;
}

// The saver's process id in a name of the pattern, or -1 for any other name.
pid_t SaverOf(const char* name)
{
    if (std::strncmp(name, Prefix, sizeof Prefix - 1) != 0)
        return -1;
    const char* cursor = name + sizeof Prefix - 1;
    unsigned long pid = 0;
    unsigned long other = 0;
    if (!ReadHex(cursor, pid) || *cursor++ != '-' || !ReadHex(cursor, other) || *cursor++ != '-' ||
        !ReadHex(cursor, other) || *cursor != '\0' || pid == 0 || pid > INT32_MAX)
        return -1;
    return static_cast<pid_t>(pid);
}

bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// The leftover goes when no save holds it, and only while its name still leads to it.
void RemoveIfUnheld(int folder, const char* name)
{
    TFileDescriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    struct stat named {};
    if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return;
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        ::unlinkat(folder, name, 0);
}

} // namespace

std::string SaveCandidateName(const std::string& folder)
{
    static unsigned count = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "%x-%lx-%x", unsigned(::getpid()), long(now.tv_nsec), ++count);
    return folder + Prefix + suffix;
}

bool HoldAsOwnSave(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

void RemoveLeftoverSaves(const std::string& folder)
{
    TFileDescriptor folderFd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Get() < 0)
        return;
    // The listing owns a descriptor of its own, closed with it.
    const int listed = ::dup(folderFd.Get());
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (entries == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t saver = SaverOf(entry->d_name);
        if (saver > 0 && saver != self && !Runs(saver))
            RemoveIfUnheld(folderFd.Get(), entry->d_name);
    }
    ::closedir(entries);
}
