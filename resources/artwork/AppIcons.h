#pragma once

#include <vector>

#include "NamedPicture.h"

// The application's icons, "app-icon-16" to "app-icon-256": the emblem's tank on a
// rounded plate of grass. Each size is drawn afresh from the tank's measurements,
// fitted to whole pixels, so that the small ones stay sharp.
std::vector<TNamedPicture> DrawAppIcons();
