#pragma once

#include <QImage>

#include <initializer_list>
#include <utility>

// A small picture written out as rows of characters, one per pixel; '.' is
// transparent, every other character is looked up in the key.
using TPixelKey = std::initializer_list<std::pair<char, QRgb>>;

QImage PixelArt(std::initializer_list<const char*> rows, TPixelKey key);
