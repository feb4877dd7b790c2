#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Owns an open file descriptor and closes it.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : Fd(fd) {}
    ~TFileDescriptor() { Reset(); }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return Fd; }
    void Reset(int fd = -1);
    // Closes now, reporting whether the close succeeded.
    bool Close();

private:
    int Fd;
};

// Appends what fd holds from its position to its end, but stops once more than
// limit bytes are in; false on a read error.
bool ReadToEnd(int fd, std::vector<uint8_t>& bytes, size_t limit);

// Writes all size bytes at fd's position; false on a write error.
bool WriteAll(int fd, const uint8_t* bytes, size_t size);
