#pragma once

#include <string>

#include <QImage>

#include "GridGeometry.h"
#include "MapPictures.h"

class TMap;

enum class TRenderFormat { Png, Bmp };

// Writes a render (as RenderMapCompact makes it) as a PNG or an
// uncompressed BMP in the picture's own format, replacing any file of that
// name as ReplaceFile does. The BMP goes out in pieces, never held whole.
// Throws EMapError with the text for the user.
void SaveRender(const QImage& picture, const std::string& fileName, TRenderFormat format);

// Writes the file SaveRender writes of the map's render, drawing its rows
// straight into the file's own layout: a PNG's rows are deflated where they
// are drawn, a BMP's go to the file as they are drawn, and no picture of
// the map is held.
void ExportRender(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry,
                  const std::string& fileName, TRenderFormat format);
