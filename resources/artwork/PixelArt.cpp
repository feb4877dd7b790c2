/*
 * Turns rows of text into a transparent ARGB picture, one character to a pixel, and throws
 * std::logic_error on a mistake in the drawing instead of returning a partly painted picture.
 */
#include "PixelArt.h"

#include <cstring>
#include <stdexcept>
#include <string>

QImage PixelArt(std::initializer_list<const char*> rows, TPixelKey key)
{
    // The first row sets the width that later rows must match, so there must be at least one.
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    QImage picture(width, static_cast<int>(rows.size()), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    int y = 0;
    for (const char* row : rows) {
        if (static_cast<int>(std::strlen(row)) != width)
            throw std::logic_error("pixel art row " + std::to_string(y) + " has the wrong width");
        for (int x = 0; x < width; ++x) {
            if (row[x] == '.')
                continue;
            bool known = false;
            for (const auto& [symbol, colour] : key)
                if (symbol == row[x]) {
                    picture.setPixel(x, y, colour);
                    known = true;
                }
            if (!known)
                throw std::logic_error(std::string("pixel art uses an unknown colour '") + row[x] + "'");
        }
        ++y;
    }
    return picture;
}
