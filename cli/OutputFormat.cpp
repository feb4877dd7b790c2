/*
 * Turns an unsuitable output name into an EUsageError that lists the extensions allowed.
 */
#include "OutputFormat.h"

#include "CommandLine.h"

void RefuseOutputName(const std::string& writer, const std::string& fileName, const std::vector<std::string>& extensions)
{
    throw EUsageError(writer + " cannot write " + fileName + ": it writes " + ListInWords(extensions, "or") + " files");
}
