#include "Thumbnail.h"

#include <algorithm>
#include <array>
#include <utility>

#include "BmpWriter.h"
#include "JpegWriter.h"
#include "Map.h"
#include "ReplaceFile.h"

namespace {

// Indices into the picture's colour table, in the order of ThumbnailColourTable.
enum TThumbnailColour : uint8_t {
    DarkRed,
    Cyan,
    Green,
    Grey,
    Lime,
    Olive,
    Black,
    Teal,
    PillRed,
    StartNavy,
    BaseYellow,
};

// Mined codes take the colour of their plain terrain; 16 and above are sea.
constexpr std::array<uint8_t, 256> TerrainColours()
{
    std::array<uint8_t, 256> colours{};
    constexpr uint8_t plain[16] = {DarkRed, Cyan,  Green, Green, Grey,  Lime, Olive, Green,
                                   DarkRed, Black, Green, Green, Grey, Lime, Olive, Green};
    for (int code = 0; code < 256; ++code)
        colours[code] = code < 16 ? plain[code] : uint8_t{Teal};
    return colours;
}

constexpr std::array<uint8_t, 256> TerrainColour = TerrainColours();

// Writes pixelOf(colour index) for each cell of cells, one pixel a cell, objects over
// terrain. The grid lies in columns and the picture in rows: taken down bands sixteen
// cells wide, the reads and the writes each stay within a few lines of the cache.
template <class TPixel, class TPixelOf>
void DrawCells(QImage& picture, const TMap& map, const QRect& cells, TPixelOf pixelOf)
{
    constexpr int BandCells = 16;
    std::array<TPixel, 256> codePixels;
    for (int code = 0; code < 256; ++code)
        codePixels[code] = pixelOf(TerrainColour[code]);
    uchar* const bits = picture.bits();
    const qsizetype rowBytes = picture.bytesPerLine();
    const auto at = [&](int x, int y) { return reinterpret_cast<TPixel*>(bits + y * rowBytes) + x; };
    for (int left = cells.left(); left <= cells.right(); left += BandCells) {
        const int right = std::min(left + BandCells - 1, cells.right());
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            TPixel* pixel = at(left, y);
            for (int x = left; x <= right; ++x)
                *pixel++ = codePixels[map.Cells[x][y]];
        }
    }
    // Lowest priority first, so a pill ends on top of a start or base and a start on top of a base.
    for (const auto& [objects, colour] : {std::pair<const TStaticList&, uint8_t>{map.Bases, BaseYellow},
                                          {map.Starts, StartNavy},
                                          {map.Pills, PillRed}}) {
        for (int i = 0; i < objects.Count(); ++i) {
            const uint8_t* record = objects.Items(i);
            if (cells.contains(record[0], record[1]))
                *at(record[0], record[1]) = pixelOf(colour);
        }
    }
}

} // namespace

const QList<QRgb>& ThumbnailColourTable()
{
    static const QList<QRgb> table = {
        qRgb(128, 0, 0),   qRgb(0, 255, 255), qRgb(0, 128, 0), qRgb(128, 128, 128),
        qRgb(0, 255, 0),   qRgb(128, 128, 0), qRgb(0, 0, 0),   qRgb(0, 128, 128),
        qRgb(255, 0, 0),   qRgb(0, 0, 128),   qRgb(255, 255, 0),
    };
    return table;
}

QImage BuildThumbnail(const TMap& map)
{
    QImage picture(MapSize, MapSize, QImage::Format_Indexed8);
    picture.setColorTable(ThumbnailColourTable());
    RedrawThumbnailCells(picture, map, picture.rect());
    return picture;
}

void RedrawThumbnailCells(QImage& picture, const TMap& map, const QRect& cells)
{
    DrawCells<uchar>(picture, map, cells, [](uint8_t index) { return index; });
}

void RedrawThumbnailColours(QImage& picture, const TMap& map, const QRect& cells)
{
    std::array<QRgb, 256> colours{};
    const QList<QRgb>& table = ThumbnailColourTable();
    std::copy(table.begin(), table.end(), colours.begin());
    DrawCells<QRgb>(picture, map, cells, [&colours](uint8_t index) { return colours[index]; });
}

void SaveThumbnail(const QImage& picture, const std::string& fileName, TImageFormat format)
{
    ReplaceFile(fileName, format == TImageFormat::Jpeg ? EncodeJpeg(picture, 90) : EncodeBmp(picture));
}
