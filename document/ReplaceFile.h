#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Saves the bytes as fileName without losing the old file on any failure. A
// complete new file beside it replaces it in one rename and keeps its owner,
// group and mode where the system allows (never a set-ID bit). A file of several
// names, or one whose folder takes no new name, is written in place, and its old
// content goes back if the write fails. A link is followed to the file it names,
// which is created when missing; a write-protected file, a device or a pipe is
// refused. Throws EMapError with the text for the user.
void ReplaceFile(const std::string& fileName, const std::vector<uint8_t>& bytes);
