/*
 * Builds the pictures the drawing tests paint with from the same TilePixel formula and mark table
 * that give the tests their expected colours, so picture and expectation change together.
 */
#include "SyntheticPictures.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr std::pair<int, int> MarkPixels[] = {
    {4, 4}, {10, 4},                                 //
    {5, 5}, {6, 5}, {8, 5}, {9, 5},                  //
    {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6},          //
    {6, 7}, {7, 7}, {8, 7},                          //
    {5, 8}, {6, 8}, {7, 8}, {8, 8}, {9, 8},          //
    {5, 9}, {6, 9}, {8, 9}, {9, 9},                  //
    {4, 10}, {10, 10},
};
static_assert(std::size(MarkPixels) == 25);

QImage MarkPicture(QRgb background, QRgb mark)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(background);
    for (const auto& [u, v] : MarkPixels)
        picture.setPixel(u, v, mark);
    return picture;
}

} // namespace

// u and v run from 0 to 15, so 16u + v covers 0 to 255 without repeats and fits the green byte.
QRgb TilePixel(int tile, int u, int v) { return qRgb(tile, 16 * u + v, 0x80); }

bool IsMarkPixel(int u, int v)
{
    return std::find(std::begin(MarkPixels), std::end(MarkPixels), std::pair(u, v)) != std::end(MarkPixels);
}

QImage SyntheticSheet()
{
    // One border pixel and 16 tiles of 16 pixels make 257 a side. Tile 18 sits in column 2, row 1,
    // so its pixel (0, 0) lands on (33, 17).
    QImage sheet(257, 257, QImage::Format_RGB32);
    sheet.fill(SheetBorder);
    for (int tile = 0; tile < 256; ++tile)
        for (int v = 0; v < 16; ++v)
            for (int u = 0; u < 16; ++u)
                sheet.setPixel(1 + 16 * (tile % 16) + u, 1 + 16 * (tile / 16) + v, TilePixel(tile, u, v));
    return sheet;
}

TMapPictures SyntheticPictures()
{
    return TMapPictures(SyntheticSheet(), MarkPicture(qRgb(0, 0, 0), MarkYellow),
                        MarkPicture(qRgb(255, 255, 255), qRgb(0, 0, 0)));
}

QRgb Inverted(QRgb colour) { return qRgb(255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour)); }
