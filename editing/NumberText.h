#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a whole text as an integer: leading blanks, then an optional sign and
// decimal digits, or "$" and hexadecimal digits, up to the end of the text.
// Anything else (empty text, trailing characters, more than 32 bits) is no number.
std::optional<int64_t> ParseInteger(std::string_view text);
