#pragma once

#include <vector>

#include "NamedPicture.h"

// The 16 x 16 marks of the map check's severities: "check-error" (a red disc with a
// white cross), "check-warning" (a yellow triangle with a black "!"), "check-note"
// (a blue disc with a white "i").
std::vector<TNamedPicture> DrawCheckPictures();
