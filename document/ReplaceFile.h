#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Saves the bytes as fileName without losing the old file on any failure. A
// complete new file beside it replaces it in one rename and keeps its owner,
// group and mode where the system allows (never a set-ID bit). A file of several
// names, or one whose folder takes no new name, is written in place, and its old
// content goes back if the write fails. A link is followed to the file it names,
// which is created when missing; a write-protected file, a device or a pipe is
// refused. A save killed before its rename may leave a hidden file beside the
// target, which the next save into that folder removes; one killed while writing in
// place may leave the new bytes followed by the old file's tail. Throws EMapError
// with the text for the user.
void ReplaceFile(const std::string& fileName, const std::vector<uint8_t>& bytes);

// Takes the next size bytes of the file being written.
using TByteSink = std::function<void(const uint8_t* bytes, size_t size)>;
// Hands the whole file to the sink, piece by piece.
using TByteProducer = std::function<void(const TByteSink& sink)>;

// As ReplaceFile, with the bytes handed over piece by piece by produce, so
// that a large file need not be held whole. Whatever produce throws goes on
// to the caller, and an existing file stays as it was.
void ReplaceFileWith(const std::string& fileName, const TByteProducer& produce);
