#include "Thumbnail.h"

#include <array>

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

void PaintObjects(QImage& picture, const TStaticList& objects, uint8_t colour, const QRect& cells)
{
    for (int i = 0; i < objects.Count(); ++i) {
        const uint8_t* record = objects.Items(i);
        if (cells.contains(record[0], record[1]))
            picture.scanLine(record[1])[record[0]] = colour;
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
    // Down each column of the grid, with the picture's memory fetched once: asking the
    // picture for a row each time costs more than the row's pixels.
    uchar* const bits = picture.bits();
    const qsizetype rowBytes = picture.bytesPerLine();
    for (int x = cells.left(); x <= cells.right(); ++x) {
        const uint8_t* column = map.Cells[x];
        uchar* pixel = bits + cells.top() * rowBytes + x;
        for (int y = cells.top(); y <= cells.bottom(); ++y, pixel += rowBytes)
            *pixel = TerrainColour[column[y]];
    }
    // Lowest priority first, so a pill ends on top of a start or base and a start on top of a base.
    PaintObjects(picture, map.Bases, BaseYellow, cells);
    PaintObjects(picture, map.Starts, StartNavy, cells);
    PaintObjects(picture, map.Pills, PillRed, cells);
}

void SaveThumbnail(const QImage& picture, const std::string& fileName, TImageFormat format)
{
    ReplaceFile(fileName, format == TImageFormat::Jpeg ? EncodeJpeg(picture, 90) : EncodeBmp(picture));
}
