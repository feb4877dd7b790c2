/*
 * Cuts clipboard text into lines, and a line into items, by consuming the input from the front
 * until nothing is left. Lines and plain items are views into the caller's text, which must
 * outlive them; a quoted item is rebuilt in a buffer that the next quoted item overwrites. Blanks
 * are skipped ahead of time, so each call starts on an item, a comma or the end.
 */
#include "ClipboardReader.h"

namespace {

bool IsBlank(char c)
{
    const unsigned char code = static_cast<unsigned char>(c);
    return code >= 1 && code <= ' ';
}

} // namespace

bool TClipboardLines::Next(std::string_view& line)
{
    if (Rest.empty())
        return false;
    size_t end = 0;
    while (end < Rest.size() && Rest[end] != '\r' && Rest[end] != '\n')
        ++end;
    line = Rest.substr(0, end);
    size_t next = end;
    if (next < Rest.size() && Rest[next] == '\r')
        ++next;
    if (next < Rest.size() && Rest[next] == '\n')
        ++next;
    Rest.remove_prefix(next);
    return true;
}

TClipboardItems::TClipboardItems(std::string_view line) : Line(line)
{
    SkipBlanks();
}

void TClipboardItems::SkipBlanks()
{
    while (Pos < Line.size() && IsBlank(Line[Pos]))
        ++Pos;
}

std::string_view TClipboardItems::ReadQuoted()
{
    Unquoted.clear();
    ++Pos;
    while (Pos < Line.size()) {
        const char c = Line[Pos++];
        if (c != '"') {
            Unquoted += c;
        } else if (Pos < Line.size() && Line[Pos] == '"') {
            Unquoted += '"';
            ++Pos;
        } else {
            break;
        }
    }
    return Unquoted;
}

bool TClipboardItems::Next(std::string_view& item)
{
    if (Pos >= Line.size())
        return false;
    if (Line[Pos] == '"') {
        item = ReadQuoted();
    } else {
        const size_t start = Pos;
        while (Pos < Line.size() && !IsBlank(Line[Pos]) && Line[Pos] != ',')
            ++Pos;
        item = Line.substr(start, Pos - start);
    }
    SkipBlanks();
    // Takes one comma at most: in 1,,2 the second comma is left for the next call, which returns
    // an empty item.
    if (Pos < Line.size() && Line[Pos] == ',') {
        ++Pos;
        SkipBlanks();
    }
    return true;
}
