#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes the bytes to a new file beside fileName, which then replaces it in one
// rename: a failure at any point leaves an existing file as it was. A link is
// followed to the file it names, which keeps its permissions; a write-protected
// file, a device or a pipe is refused. Throws EMapError with the text for the user.
void ReplaceFile(const std::string& fileName, const std::vector<uint8_t>& bytes);

// Takes the next size bytes of the file being written.
using TByteSink = std::function<void(const uint8_t* bytes, size_t size)>;

// As ReplaceFile, with the bytes handed over piece by piece by produce, so
// that a large file need not be held whole. Whatever produce throws goes on
// to the caller, and an existing file stays as it was.
void ReplaceFileWith(const std::string& fileName, const std::function<void(const TByteSink& sink)>& produce);
