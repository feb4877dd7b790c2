#pragma once

#include <string>

#include <QStringList>

#include "Thumbnail.h"

// The Save As filters a thumbnail is offered with, BMP first.
QStringList ThumbnailSaveFilters();

// Where a thumbnail saved under the name chosen goes, and in which format: a typed .bmp,
// .jpg or .jpeg decides, in any case; a name without an extension takes the chosen filter's.
// Format is null for any other name, which Refusal then explains.
struct TThumbnailTarget {
    std::string Path;
    const TImageFormat* Format = nullptr;

    std::string Refusal() const;
};
TThumbnailTarget ThumbnailTarget(const std::string& chosenPath, int filterIndex);
