#include "Banner.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "Map.h"
#include "Pixels.h"
#include "TileArt.h"
#include "TileSheet.h"

namespace {

constexpr int BannerWidth = 640;
constexpr int BannerHeight = 253;
constexpr int Columns = BannerWidth / TTile::Size;
constexpr int Rows = (BannerHeight + TTile::Size - 1) / TTile::Size;
// Where the scene lies in the map, well clear of the grid's edges.
constexpr int MapLeft = 100, MapTop = 100;
constexpr int FadeFromY = 192;

// One character per cell. Objects stand on grass: P a full pill, p a damaged one, H a base.
constexpr const char* Scene[Rows] = {
    "ffffffffff....r.......=....####.####.~~~",
    "fffffffff.....r.......=....####.####..~~",
    "fffffff..c....rr......=....##d#......~~~",
    "fffff.....u....r..P...=....####.###..~~~",
    "ffff...........r......=..............~~~",
    "fff....ff......r......=....===H=======~~",
    "================================.......~",
    "...ff.........rr....p...=..............~",
    "..ffff.......rbr........=....uu...c...~~",
    ".ssfff.....ssr.rss......=............~~~",
    "~~sss......s.rrr........=.........~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~..~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~..~",
    "~~.P..~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~...~",
    "~~~..~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.f~",
};

uint8_t TerrainOf(char symbol)
{
    switch (symbol) {
    case '#': return Building;
    case 'r': return River;
    case 's': return Swamp;
    case 'c': return Crater;
    case '=': return Road;
    case 'f': return Forest;
    case 'u': return Rubble;
    case 'd': return Damage;
    case 'b': return Boat;
    case '~': return DeepSea;
    case '.':
    case 'P':
    case 'p':
    case 'H': return Grass;
    }
    throw std::logic_error(std::string("banner scene uses an unknown cell '") + symbol + "'");
}

// The tile an object draws over its cell, or -1.
int ObjectTileOf(char symbol)
{
    switch (symbol) {
    case 'P': return PillTile + FullArmour;
    case 'p': return PillTile + 6;
    case 'H': return BaseTile;
    default: return -1;
    }
}

// The sea darkens towards the bottom edge, where the About box's black strip begins.
void FadeIntoBlack(QImage& banner, int fromY)
{
    for (int y = fromY; y < banner.height(); ++y) {
        const double keep = 1.0 - 0.6 * (y - fromY) / double(banner.height() - fromY);
        QRgb* line = reinterpret_cast<QRgb*>(banner.scanLine(y));
        for (int x = 0; x < banner.width(); ++x)
            line[x] = qRgb(int(qRed(line[x]) * keep), int(qGreen(line[x]) * keep), int(qBlue(line[x]) * keep));
    }
}

} // namespace

QImage DrawBanner(const QImage& tileSheet)
{
    for (const char* row : Scene)
        if (std::strlen(row) != Columns)
            throw std::logic_error("banner scene rows differ in width");
    // The ring of cells around the scene repeats its edge, so the land seems to
    // run on past the banner's borders.
    TMap map;
    for (int row = -1; row <= Rows; ++row)
        for (int column = -1; column <= Columns; ++column)
            map.Cells[MapLeft + column][MapTop + row] =
                TerrainOf(Scene[std::clamp(row, 0, Rows - 1)][std::clamp(column, 0, Columns - 1)]);

    QImage banner(BannerWidth, BannerHeight, QImage::Format_RGB32);
    QPainter painter(&banner);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const int objectTile = ObjectTileOf(Scene[row][column]);
            const int tile = objectTile >= 0 ? objectTile : map.TileIndex(MapLeft + column, MapTop + row);
            const QPoint origin = TileOrigin(tile);
            painter.drawImage(QPoint(column * TTile::Size, row * TTile::Size), tileSheet,
                              QRect(origin, QSize(TTile::Size, TTile::Size)));
        }
    painter.end();
    FadeIntoBlack(banner, FadeFromY);
    return banner;
}
