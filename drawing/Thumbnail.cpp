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

void PaintObjects(QImage& picture, const TStaticList& objects, uint8_t colour)
{
    for (int i = 0; i < objects.Count(); ++i) {
        const uint8_t* record = objects.Items(i);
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
    for (int y = 0; y < MapSize; ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < MapSize; ++x)
            row[x] = TerrainColour[map.Cells[x][y]];
    }
    // Lowest priority first, so a pill ends on top of a start or base and a start on top of a base.
    PaintObjects(picture, map.Bases, BaseYellow);
    PaintObjects(picture, map.Starts, StartNavy);
    PaintObjects(picture, map.Pills, PillRed);
    return picture;
}

void SaveThumbnail(const QImage& picture, const std::string& fileName, TImageFormat format)
{
    ReplaceFile(fileName, format == TImageFormat::Jpeg ? EncodeJpeg(picture, 90) : EncodeBmp(picture));
}
