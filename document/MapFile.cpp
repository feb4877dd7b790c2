#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "Map.h"
#include "MapError.h"
#include "ReplaceFile.h"

namespace {

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : Fd(fd) {}
    ~TFileDescriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return Fd; }
    int Release()
    {
        const int fd = Fd;
        Fd = -1;
        return fd;
    }

private:
    int Fd;
};

std::vector<uint8_t> ReadWholeFile(const std::string& fileName)
{
    // Non-blocking, so that opening a pipe cannot hang; only regular files are maps.
    TFileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(file.Get(), F_SETFL, 0) != 0)
        throw EMapError("Cannot open file " + fileName);

    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw EMapError("Stream read error");
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, bytes + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Saving through a symbolic link replaces the file it points to, not the link.
std::string ResolvedTarget(const std::string& fileName)
{
    char* resolved = ::realpath(fileName.c_str(), nullptr);
    if (resolved == nullptr)
        return fileName;
    std::string path(resolved);
    std::free(resolved);
    return path;
}

// A short name in the target's own directory, so the rename stays on one file system.
std::string TempNameBeside(const std::string& target)
{
    const size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    return directory + ".gridmoor-save-XXXXXX";
}

} // namespace

void ReplaceFileWith(const std::string& fileName, const std::function<void(const TByteSink& sink)>& produce)
{
    const std::string target = ResolvedTarget(fileName);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // The rename would get past a write-protected file, or put a regular file in
    // place of a device or a pipe; refuse as a plain write would.
    if (exists && (::access(target.c_str(), W_OK) != 0 || !S_ISREG(existing.st_mode)))
        throw EMapError("Cannot create file " + fileName);
    const mode_t mode = exists ? (existing.st_mode & 07777) : NewFileMode();

    std::string tempName = TempNameBeside(target);
    TFileDescriptor temp(::mkstemp(tempName.data()));
    if (temp.Get() < 0)
        throw EMapError("Cannot create file " + fileName);

    const EMapError writeError("Stream write error");
    try {
        if (::fchmod(temp.Get(), mode) != 0)
            throw writeError;
        produce([&](const uint8_t* bytes, size_t size) {
            if (!WriteAll(temp.Get(), bytes, size))
                throw writeError;
        });
        if (::fsync(temp.Get()) != 0 || ::close(temp.Release()) != 0)
            throw writeError;
    } catch (...) {
        ::unlink(tempName.c_str());
        throw;
    }
    if (::rename(tempName.c_str(), target.c_str()) != 0) {
        ::unlink(tempName.c_str());
        throw EMapError("Cannot create file " + fileName);
    }
}

void ReplaceFile(const std::string& fileName, const std::vector<uint8_t>& bytes)
{
    ReplaceFileWith(fileName, [&](const TByteSink& sink) { sink(bytes.data(), bytes.size()); });
}

void TMap::LoadFromFile(const std::string& fileName)
{
    const std::vector<uint8_t> bytes = ReadWholeFile(fileName);
    LoadFromBuffer(bytes.data(), bytes.size());
}

void TMap::SaveToFile(const std::string& fileName)
{
    ReplaceFile(fileName, SaveToBuffer());
}
