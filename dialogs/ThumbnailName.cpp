/*
 * Supplies the save dialog's filters and turns the name chosen there into a path and an image
 * format. One table serves both, so a filter's position in the list is also the index that picks
 * its extension.
 */
#include "ThumbnailName.h"

#include <algorithm>
#include <iterator>

#include "FileExtension.h"

namespace {

// The filters and the extension each gives a name typed without one.
struct TFilter {
    const char* Name;
    const char* Extension;
};
constexpr TFilter Filters[] = {{"BMP File (*.bmp)", ".bmp"}, {"Jpg File (*.jpg)", ".jpg"}};

} // namespace

QStringList ThumbnailSaveFilters()
{
    QStringList names;
    for (const TFilter& filter : Filters)
        names << filter.Name;
    return names;
}

std::string TThumbnailTarget::Refusal() const
{
    return "Cannot save the thumbnail as " + Path + ": it is saved as a " +
           ListInWords(ExtensionsOf(ThumbnailFormats), "or") + " file.";
}

TThumbnailTarget ThumbnailTarget(const std::string& chosenPath, int filterIndex)
{
    TThumbnailTarget target{chosenPath};
    // With filter 1, "island" becomes "island.jpg" before the format is looked up.
    if (LowerCaseExtension(target.Path).empty())
        target.Path += Filters[std::clamp(filterIndex, 0, int(std::size(Filters)) - 1)].Extension;
    target.Format = FormatNamedBy(target.Path, ThumbnailFormats);
    return target;
}
