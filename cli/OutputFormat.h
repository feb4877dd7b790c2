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

// Throws the EUsageError that says which extensions the writer writes.
[[noreturn]] void RefuseOutputName(const std::string& writer, const std::string& fileName,
                                   const std::vector<std::string>& extensions);

// The format that the file name's extension names, in any case. Any other name
// is wrong usage: a file under it would not hold what its name says.
template <class TFormat, std::size_t Count>
TFormat OutputFormatFor(const std::string& writer, const std::string& fileName,
                        const TOutputFormat<TFormat> (&formats)[Count])
{
    const std::string extension = LowerCaseExtension(fileName);
    std::vector<std::string> extensions;
    for (const TOutputFormat<TFormat>& format : formats) {
        if (extension == format.Extension)
            return format.Format;
        extensions.push_back(format.Extension);
    }
    RefuseOutputName(writer, fileName, extensions);
}
