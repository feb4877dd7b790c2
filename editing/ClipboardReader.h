#pragma once

#include <string>
#include <string_view>

// The first line of every clipboard text.
inline constexpr std::string_view ClipboardHeader = "bmapformat";

// Splits a text into lines ended by CR LF, a lone CR or a lone LF.
// A break at the very end starts no further line; an empty line inside the text is a line.
class TClipboardLines {
public:
    explicit TClipboardLines(std::string_view text) : Rest(text) {}

    bool Next(std::string_view& line);

private:
    std::string_view Rest;
};

// Splits one line into comma-separated items. Characters 1 to 32 around an item are
// skipped, and a run of them between two items also separates them. A comma with nothing
// before it gives an empty item; a comma at the end of the line gives none. An item that
// opens with a double quote runs to its closing quote, a doubled quote standing for one.
// An item is valid until the next call.
class TClipboardItems {
public:
    explicit TClipboardItems(std::string_view line);

    bool Next(std::string_view& item);

private:
    void SkipBlanks();
    std::string_view ReadQuoted();

    std::string_view Line;
    size_t Pos = 0;
    std::string Unquoted;
};
