#pragma once

#include <string>

#include <QImage>

#include "FileExtension.h"

class TMap;

// The whole map at one pixel per cell: 256 x 256, 8 bits per pixel, pixel
// (X, Y) showing cell (X, Y). Mines do not show; a pill hides a start or a
// base on its cell, and a start hides a base.
QImage BuildThumbnail(const TMap& map);

// The colour table of every thumbnail.
const QList<QRgb>& ThumbnailColourTable();

// Draws again the cells of picture, a thumbnail of map, that lie in cells
// (a rectangle of cells within the grid), as BuildThumbnail draws them.
void RedrawThumbnailCells(QImage& picture, const TMap& map, const QRect& cells);

// The same cells in their colours, into a 32-bit picture of at least 256 x 256 pixels
// (QImage::Format_RGB32), for a thumbnail shown as it is.
void RedrawThumbnailColours(QImage& picture, const TMap& map, const QRect& cells);

enum class TImageFormat { Bmp, Jpeg };

// The names a thumbnail file may have, by extension in any case.
constexpr TOutputFormat<TImageFormat> ThumbnailFormats[] = {
    {".bmp", TImageFormat::Bmp}, {".jpg", TImageFormat::Jpeg}, {".jpeg", TImageFormat::Jpeg}};

// Writes the picture as an 8-bit BMP or a quality 90 baseline JPEG, replacing
// any file of that name as ReplaceFile does. Throws EMapError with the text
// for the user.
void SaveThumbnail(const QImage& picture, const std::string& fileName, TImageFormat format);
