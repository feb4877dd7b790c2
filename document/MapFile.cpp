#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "Map.h"
#include "MapError.h"
#include "PosixFile.h"
#include "ReplaceFile.h"

namespace {

// Far above any real map (the largest a writer of the format can make is about
// 170 KB), and low enough that a huge file is refused before anyone waits for it.
constexpr size_t MaxMapFileSize = 16 * 1024 * 1024;

std::vector<uint8_t> ReadWholeFile(const std::string& fileName)
{
    // Non-blocking, so that opening a pipe cannot hang; only regular files are maps.
    TFileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(file.Get(), F_SETFL, 0) != 0)
        throw EMapError("Cannot open file " + fileName);
    if (static_cast<uint64_t>(info.st_size) > MaxMapFileSize)
        throw EMapError("Invalid bmap file");

    // The size is a hint only: a file may grow while it is read.
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    if (!ReadToEnd(file.Get(), bytes, MaxMapFileSize))
        throw EMapError("Stream read error");
    if (bytes.size() > MaxMapFileSize)
        throw EMapError("Invalid bmap file");
    return bytes;
}

} // namespace

void TMap::LoadFromFile(const std::string& fileName)
{
    const std::vector<uint8_t> bytes = ReadWholeFile(fileName);
    LoadFromBuffer(bytes.data(), bytes.size());
}

void TMap::SaveToFile(const std::string& fileName)
{
    // The writer may spell the terrain longer than the file it came from did; what the
    // reader would refuse is not written, and the old file stays as it was.
    const std::vector<uint8_t> bytes = SaveToBuffer();
    if (bytes.size() > MaxMapFileSize)
        throw EMapError("Cannot save " + fileName + ": the map would take " + std::to_string(bytes.size()) +
                        " bytes, more than the " + std::to_string(MaxMapFileSize) +
                        " a map file may hold, so it could not be opened again; the file is left as it was");
    ReplaceFile(fileName, bytes);
}
