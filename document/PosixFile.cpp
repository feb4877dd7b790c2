/*
 * Closes descriptors and moves whole runs of bytes, carrying on after short transfers and
 * interrupted calls.
 */
#include "PosixFile.h"

#include <cerrno>
#include <unistd.h>

void TFileDescriptor::Reset(int fd)
{
    if (Fd >= 0)
        ::close(Fd);
    Fd = fd;
}

bool TFileDescriptor::Close()
{
    const int fd = Fd;
    // Cleared even if the close fails, so a later Reset cannot close the number again.
    Fd = -1;
    return ::close(fd) == 0;
}

bool ReadToEnd(int fd, std::vector<uint8_t>& bytes, size_t limit)
{
    uint8_t chunk[65536];
    // Passing the limit also returns true, with up to one chunk too many, so the caller must check
    // the size.
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return true;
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
