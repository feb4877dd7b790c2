#pragma once

#include <string>

#include <QImage>

enum class TRenderFormat { Png, Bmp };

// Writes a render (as RenderMapCompact makes it) as a PNG or an
// uncompressed BMP in the picture's own format, replacing any file of that
// name as ReplaceFile does. The BMP goes out in pieces, never held whole.
// Throws EMapError with the text for the user.
void SaveRender(const QImage& picture, const std::string& fileName, TRenderFormat format);
