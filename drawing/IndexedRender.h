#pragma once

#include <QImage>

#include <optional>

#include "GridGeometry.h"
#include "MapPictures.h"

class TMap;

// The whole map as RenderMap draws it, as an 8-bit picture with a colour
// table, or nothing when it would need more than 256 colours. Each tile the
// map shows is turned into colour indices once, and the picture's rows are
// copies of those: no 32-bit picture is drawn and no pixel looked up.
std::optional<QImage> RenderMapIndexed(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry);
