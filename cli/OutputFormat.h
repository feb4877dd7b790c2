#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "FileExtension.h"

// Throws the EUsageError that says which extensions the writer writes.
[[noreturn]] void RefuseOutputName(const std::string& writer, const std::string& fileName,
                                   const std::vector<std::string>& extensions);

// The format that the file name's extension names, in any case. Any other name
// is wrong usage: a file under it would not hold what its name says.
template <class TFormat, std::size_t Count>
TFormat OutputFormatFor(const std::string& writer, const std::string& fileName,
                        const TOutputFormat<TFormat> (&formats)[Count])
{
    if (const TFormat* format = FormatNamedBy(fileName, formats))
        return *format;
    RefuseOutputName(writer, fileName, ExtensionsOf(formats));
}
