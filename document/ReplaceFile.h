#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes to a new file beside fileName, which then replaces it in one
// rename: a failure at any point leaves an existing file as it was. A link is
// followed to the file it names, which keeps its permissions; a write-protected
// file, a device or a pipe is refused. Throws EMapError with the text for the user.
void ReplaceFile(const std::string& fileName, const std::vector<uint8_t>& bytes);
