#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QImage>

#include "ReplaceFile.h"

// An uncompressed BMP file (BITMAPINFOHEADER, bottom-up rows) of an indexed
// picture, at 8 bits per pixel with its whole colour table, or of a 24-bit
// RGB one. The bytes go to sink in pieces of at most about a megabyte, so a
// large picture's file is never held whole.
void WriteBmp(const QImage& picture, const TByteSink& sink);

// The same file of a width x height picture whose rows are drawn as the file
// takes them: drawRow(y, to) puts row y, as indices when there are colours
// and else as blue, green, red, at to.
using TBmpRowDrawer = std::function<void(int y, uint8_t* to)>;
void WriteBmpRows(int width, int height, const QList<QRgb>& colours, const TBmpRowDrawer& drawRow,
                  const TByteSink& sink);

// The same file in memory.
std::vector<uint8_t> EncodeBmp(const QImage& picture);
