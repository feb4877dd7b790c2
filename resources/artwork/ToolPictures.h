#pragma once

#include <QImage>

#include <vector>

#include "NamedPicture.h"

// Every tool button picture, named "tool-<name>"; terrain swatches and the
// object tools are cut from the tile sheet so they match the map.
std::vector<TNamedPicture> DrawToolPictures(const QImage& tileSheet);
