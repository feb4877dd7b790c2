/*
 * Builds the tool button pictures and names them. Some are written out as character art, some are
 * painted with QPainter or pixel by pixel, and the terrain ones are cut from the finished tile
 * sheet, which is only read. DrawToolPictures gathers them all, adds greyed copies of the flip and
 * rotate pictures, and prefixes the names at the end. The sheet passed in must follow the layout
 * of TileOrigin and the tile numbers used here.
 */
#include "ToolPictures.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

#include "MinePictures.h"
#include "Palette.h"
#include "PixelArt.h"
#include "Pixels.h"
#include "TileArt.h"
#include "TileSheet.h"

namespace {

constexpr int GlyphSize = 16;
constexpr QRgb Glyph = qRgb(24, 48, 128);
constexpr QRgb DisabledFace = qRgb(128, 128, 128);
constexpr QRgb StartBlue = qRgb(0, 0, 255);
constexpr QRgb WetPaint = qRgb(40, 90, 210);

QImage EmptyGlyph()
{
    QImage picture(GlyphSize, GlyphSize, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so it must be cleared; the zero alpha left here
    // is also what Disabled reads as background.
    picture.fill(Qt::transparent);
    return picture;
}

QImage Tile(const QImage& sheet, int tileIndex)
{
    const QPoint origin = TileOrigin(tileIndex);
    // The copy is detached, so drawing on it leaves the sheet alone. Converting gives it the
    // format EmptyGlyph and PixelArt use; it stays opaque.
    return sheet.copy(origin.x(), origin.y(), TTile::Size, TTile::Size).convertToFormat(QImage::Format_ARGB32);
}

// Drawn on 18 x 18 pixels, like the save picture, where the other tools use 16 x 16. The key tells
// capitals apart: 'y' and 'Y' are two colours.
QImage OpenPicture()
{
    const QRgb folder = qRgb(232, 192, 72), folderLight = qRgb(252, 228, 140);
    return PixelArt(
        {
            "..................",
            "..................",
            "..................",
            "..kkkkk...........",
            ".kYYYYYk..........",
            ".kYyyyyykkkkkkk...",
            ".kYyyyyyyyyyyyyk..",
            ".kYyyyyyyyyyyyyk..",
            ".kYyykkkkkkkkkkkkk",
            ".kYykYYYYYYYYYYYYk",
            ".kYkYyyyyyyyyyyyk.",
            ".kykYyyyyyyyyyyyk.",
            ".kkYyyyyyyyyyyyk..",
            ".kkyyyyyyyyyyyyk..",
            ".kkkkkkkkkkkkkk...",
            "..................",
            "..................",
            "..................",
        },
        {{'k', Palette::Black}, {'y', folder}, {'Y', folderLight}});
}

QImage SavePicture()
{
    const QRgb body = qRgb(40, 60, 150), shutter = qRgb(196, 196, 204), labelLine = qRgb(150, 150, 160);
    return PixelArt(
        {
            "..................",
            ".kkkkkkkkkkkkkkk..",
            ".kbbksssssssskbbk.",
            ".kbbkssssskssbkbbk",
            ".kbbkssssskssbkbbk",
            ".kbbkssssskssbkbbk",
            ".kbbksssssssskbbbk",
            ".kbbbkkkkkkkkbbbbk",
            ".kbbbbbbbbbbbbbbbk",
            ".kbbwwwwwwwwwwwbbk",
            ".kbbwwwwwwwwwwwbbk",
            ".kbbwgggggggggwbbk",
            ".kbbwwwwwwwwwwwbbk",
            ".kbbwgggggggggwbbk",
            ".kbbwwwwwwwwwwwbbk",
            ".kbbwwwwwwwwwwwbbk",
            ".kkkkkkkkkkkkkkkkk",
            "..................",
        },
        {{'k', Palette::Black}, {'b', body}, {'s', shutter}, {'w', Palette::White}, {'g', labelLine}});
}

QImage SelectPicture()
{
    return PixelArt(
        {
            "....k...........",
            "....kk..........",
            "....kwk.........",
            "....kwwk........",
            "....kwwwk.......",
            "....kwwwwk......",
            "....kwwwwwk.....",
            "....kwwwwwwk....",
            "....kwwwwwwwk...",
            "....kwwwwwkkkk..",
            "....kwwkwwk.....",
            "....kwk.kwwk....",
            "....kk..kwwk....",
            "....k....kwwk...",
            ".........kwwk...",
            "..........kk....",
        },
        {{'k', Palette::Black}, {'w', Palette::White}});
}

QImage DrawPicture()
{
    const QRgb body = qRgb(236, 196, 40), eraser = qRgb(232, 130, 150), ferrule = qRgb(170, 170, 180),
               wood = qRgb(230, 190, 140), lead = qRgb(60, 60, 60);
    return PixelArt(
        {
            "................",
            "............kk..",
            "...........kppk.",
            "..........kpppk.",
            ".........ksspk..",
            "........kyyssk..",
            ".......kyyyyk...",
            "......kyyyyk....",
            ".....kyyyyk.....",
            "....kyyyyk......",
            "...ktyyyk.......",
            "...kttyk........",
            "..kttttk........",
            "..kgttk.........",
            "..kgkk..........",
            "..kk............",
        },
        {{'k', Palette::Black}, {'y', body}, {'p', eraser}, {'s', ferrule}, {'t', wood}, {'g', lead}});
}

// A brush held like the pencil, its tip dipped in paint.
QImage BrushPicture()
{
    const QRgb handle = qRgb(176, 40, 32), handleLight = qRgb(226, 86, 64), ferrule = qRgb(160, 160, 172),
               ferruleLight = qRgb(222, 222, 230), bristles = qRgb(168, 116, 60);
    return PixelArt(
        {
            "..............k.",
            ".............krk",
            "............krRk",
            "...........krRk.",
            "..........krRk..",
            ".........krRk...",
            "........krRk....",
            ".......kSssk....",
            "......kSssk.....",
            ".....kbbbbk.....",
            "....kbbbbbk.....",
            "...kbbbbbk......",
            "..kppbbbk.......",
            "..kpppbk........",
            ".kpppkk.........",
            ".kkk............",
        },
        {{'k', Palette::Black},
         {'r', handle},
         {'R', handleLight},
         {'s', ferrule},
         {'S', ferruleLight},
         {'b', bristles},
         {'p', WetPaint}});
}

// A tipped bucket pouring paint from its mouth into a pool.
QImage FillPicture()
{
    const QRgb tin = qRgb(206, 206, 216), tinShade = qRgb(150, 150, 166);
    return PixelArt(
        {
            "................",
            "........kkk.....",
            "......kk...k....",
            ".....kpk....k...",
            "....kgppk....k..",
            "...kgggppk...k..",
            "..kgggggppk..k..",
            ".kggggggGppk.k..",
            "kggggggGGGppkk..",
            ".kgggggGGGGpkk..",
            "..kggggGGGGkppk.",
            "...kgggGGGk.kpk.",
            "....kggGGk..kpk.",
            ".....kgGk..kppk.",
            "......kk..kppppk",
            "..........kkkkk.",
        },
        {{'k', Palette::Black}, {'g', tin}, {'G', tinShade}, {'p', WetPaint}});
}

QImage StartPicture()
{
    // The map's start arrow for Direction 0, moved left to fit inside the button.
    QImage picture = EmptyGlyph();
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(StartBlue), 2));
    painter.drawLine(4, 8, 14, 8);
    painter.drawPolyline(QPolygon({QPoint(10, 12), QPoint(14, 8), QPoint(10, 4)}));
    return picture;
}

QImage PillPicture()
{
    QImage picture = EmptyGlyph();
    // The tile writes straight into picture through its reference. No grass is painted first, so
    // the ground around the pill stays transparent, unlike on the sheet's pill tiles.
    TTile tile(picture, {0, 0});
    DrawPill(tile, FullArmour);
    return picture;
}

QImage MinePicture(const QImage& sheet)
{
    QImage picture = Tile(sheet, GrassTile);
    DrawMineMark(picture, Palette::MineYellow);
    return picture;
}

// A solid triangle pointing left, its mirror image in outline, and the mirror
// line dotted between them.
QImage FlipXPicture()
{
    QImage picture = EmptyGlyph();
    for (int y = 0; y < GlyphSize; ++y)
        for (int x = 0; x < GlyphSize; ++x) {
            // Columns 7 and 8 both count as 0, so the picture is symmetric about the line between
            // them; x = 5 and x = 10 both give 2.
            const int fromMirror = x < 8 ? 7 - x : x - 8;
            // The triangle narrows away from the mirror: 5.0 at distance 2, which fills rows 3 to
            // 12, down to 0.5 at distance 7, which leaves just rows 7 and 8.
            const double halfHeight = (7 - fromMirror) * 0.9 + 0.5;
            const double offCentre = std::abs(y - 7.5);
            // Must come before the skip below, which leaves out columns 6 to 9 and so would drop
            // the dots. The line is two pixels wide, on even rows.
            if (fromMirror == 0 && y % 2 == 0)
                picture.setPixel(x, y, Palette::Black);
            if (fromMirror < 2 || offCentre > halfHeight)
                continue;
            // The base column, and what lies within 1.2 of the slanting edge: at distance 4 the
            // half height is 3.2, so rows 5 and 10 are outline and rows 6 to 9 are inside.
            const bool outline = fromMirror == 2 || offCentre > halfHeight - 1.2;
            if (x < 8 || outline)
                picture.setPixel(x, y, Glyph);
        }
    return picture;
}

// The matrix swaps x and y, so the left triangle becomes an upper one pointing up and the mirror
// line runs across.
QImage FlipYPicture() { return FlipXPicture().transformed(QTransform(0, 1, 1, 0, 0, 0)); }

// Three quarters of a turn, anticlockwise from the top, ending in an arrowhead.
QImage RotateAcwPicture()
{
    QImage picture = EmptyGlyph();
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(Glyph), 2, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 270
    // degrees on from the top ends at the right, at x = 13.
    painter.drawArc(QRect(3, 3, 10, 10), 90 * 16, 270 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Glyph));
    // Centred on x = 13, where the arc ends, and pointing up, the way an anticlockwise stroke is
    // heading there. A pen would widen it, so none is set.
    painter.drawPolygon(QPolygonF({QPointF(10, 9), QPointF(16, 9), QPointF(13, 5)}));
    return picture;
}

// A left-right mirror image reverses the sense of the turn, so the arrow now ends at nine o'clock.
QImage RotateCwPicture() { return RotateAcwPicture().mirrored(true, false); }

// The usual greyed look: the shape in grey over a white copy one pixel down and right.
QImage Disabled(const QImage& picture)
{
    // A separate picture is needed because each pixel also looks up and left at the unchanged
    // original; greying in place would make shadows cast shadows.
    QImage greyed(picture.size(), QImage::Format_ARGB32);
    greyed.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The shape wins over the shadow: a lone pixel at (4, 4) gives grey there and white at
            // (5, 5). Shadows past the right or bottom edge are lost.
            if (qAlpha(picture.pixel(x, y)) > 0)
                greyed.setPixel(x, y, DisabledFace);
            else if (x > 0 && y > 0 && qAlpha(picture.pixel(x - 1, y - 1)) > 0)
                greyed.setPixel(x, y, Palette::White);
        }
    return greyed;
}

// Terrain swatches: the tile that shows the terrain most plainly.
struct TSwatch {
    const char* Name;
    int Tile;
};
// Where a family is drawn from a mask, the number is 16 times the sheet row plus the joined sides:
// river 21 is 16 + 5 (above and below), road 74 is 64 + 10 (right and left), and forest 95 is 80 +
// 15 (all sides).
constexpr TSwatch Swatches[] = {
    {"building", 0},  // a building standing alone
    {"river", 21},    // a river running top to bottom
    {"swamp", 47},    // marsh on every side
    {"road", 74},     // a road running left to right
    {"forest", 95},   // wood on every side
    {"rubble", 104},
    {"grass", GrassTile},
    {"damage", 128},
    {"boat", 144},
    {"deepsea", 175}, // open sea
};

} // namespace

std::vector<TNamedPicture> DrawToolPictures(const QImage& tileSheet)
{
    std::vector<TNamedPicture> pictures = {
        {"open", OpenPicture()},
        {"save", SavePicture()},
        {"select", SelectPicture()},
        {"draw", DrawPicture()},
        {"brush", BrushPicture()},
        {"fill", FillPicture()},
        {"base", Tile(tileSheet, BaseTile)},
        {"start", StartPicture()},
        {"pill", PillPicture()},
    };
    for (const TSwatch& swatch : Swatches)
        pictures.push_back({swatch.Name, Tile(tileSheet, swatch.Tile)});
    pictures.push_back({"mine", MinePicture(tileSheet)});

    const std::pair<const char*, QImage> transforms[] = {
        {"flipx", FlipXPicture()},
        {"flipy", FlipYPicture()},
        {"rotateacw", RotateAcwPicture()},
        {"rotatecw", RotateCwPicture()},
    };
    for (const auto& [name, picture] : transforms) {
        pictures.push_back({name, picture});
        pictures.push_back({QString(name) + "-disabled", Disabled(picture)});
    }
    // Must run after the last push_back, so that swatches and greyed copies get the prefix too, as
    // in tool-flipx-disabled.
    for (TNamedPicture& named : pictures)
        named.Name.prepend("tool-");
    return pictures;
}
