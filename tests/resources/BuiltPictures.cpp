/*
 * Looks pictures up by name and cuts 16 x 16 tiles from the sheet.
 */
#include "BuiltPictures.h"

#include "BuiltInPicture.h"

QImage Picture(const char* name) { return BuiltInPicture(name); }

QImage Tile(const QImage& sheet, int tile)
{
    // Skips the one-pixel border: tile 17 is column 1, row 1, so its corner is (17, 17).
    return sheet.copy(1 + 16 * (tile % 16), 1 + 16 * (tile / 16), 16, 16);
}
