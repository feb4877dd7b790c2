#pragma once

#include <cstddef>
#include <string>
#include <vector>

// An extension (lower case, with its dot) and the format written under it.
template <class TFormat>
struct TOutputFormat {
    const char* Extension;
    TFormat Format;
};

// The file name's extension in lower case, with its dot; empty when it has none.
std::string LowerCaseExtension(const std::string& fileName);

// The format whose extension the file name has, in any case; null for any other name.
template <class TFormat, std::size_t Count>
const TFormat* FormatNamedBy(const std::string& fileName, const TOutputFormat<TFormat> (&formats)[Count])
{
    const std::string extension = LowerCaseExtension(fileName);
    for (const TOutputFormat<TFormat>& format : formats)
        if (extension == format.Extension)
            return &format.Format;
    return nullptr;
}

// The extensions as words for the user: ".bmp, .jpg or .jpeg".
template <class TFormat, std::size_t Count>
std::vector<std::string> ExtensionsOf(const TOutputFormat<TFormat> (&formats)[Count])
{
    std::vector<std::string> extensions;
    for (const TOutputFormat<TFormat>& format : formats)
        extensions.push_back(format.Extension);
    return extensions;
}

// "a", "a or b", "a, b or c"; lastJoin stands before the last item.
std::string ListInWords(const std::vector<std::string>& items, const std::string& lastJoin);
