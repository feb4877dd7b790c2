/*
 * Draws three 16 x 16 marks pixel by pixel and returns them with their names. Each mark supplies a
 * small function that sorts a pixel into ground, rim, face or glyph; one shared painter asks it
 * about every pixel and turns the answer into that mark's colours. The two round marks share their
 * disc test.
 */
#include "CheckPictures.h"

#include <QImage>

#include <cmath>
#include <cstdlib>

#include "Palette.h"

namespace {

constexpr int MarkSize = 16;
constexpr double Centre = MarkSize / 2.0;

constexpr QRgb ErrorRed = qRgb(204, 36, 30);
constexpr QRgb ErrorRim = qRgb(128, 16, 12);
constexpr QRgb WarningYellow = qRgb(250, 204, 40);
constexpr QRgb WarningRim = qRgb(150, 110, 0);
constexpr QRgb NoteBlue = qRgb(40, 104, 200);
constexpr QRgb NoteRim = qRgb(20, 56, 120);

enum class TPart { Ground, Rim, Face, Glyph };

// Paints each pixel from the part its centre falls in.
template <class TPartAt>
QImage Mark(QRgb rim, QRgb face, QRgb glyph, TPartAt partAt)
{
    QImage picture(MarkSize, MarkSize, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory and ground pixels are skipped below, so this fill is
    // what makes them clear.
    picture.fill(Qt::transparent);
    for (int y = 0; y < MarkSize; ++y)
        for (int x = 0; x < MarkSize; ++x)
            switch (partAt(x + 0.5 - Centre, y + 0.5 - Centre, x, y)) {
            case TPart::Ground:
                break;
            case TPart::Rim:
                picture.setPixel(x, y, rim);
                break;
            case TPart::Face:
                picture.setPixel(x, y, face);
                break;
            case TPart::Glyph:
                picture.setPixel(x, y, glyph);
                break;
            }
    return picture;
}

TPart DiscPart(double dx, double dy)
{
    const double distance = std::hypot(dx, dy);
    // The disc is 14 pixels across: in the outermost columns and rows the nearest pixel centre, at
    // (7.5, 0.5), is already 7.52 away.
    return distance > 7.5 ? TPart::Ground : distance > 6.3 ? TPart::Rim : TPart::Face;
}

bool Within(int value, int from, int to) { return value >= from && value <= to; }

QImage ErrorMark()
{
    return Mark(ErrorRim, ErrorRed, Palette::White, [](double dx, double dy, int, int) {
        const TPart disc = DiscPart(dx, dy);
        // The offsets are halves, so their difference is whole and passes as 0 or 1: arms up to
        // three pixels wide, in columns 4 to 11.
        const bool cross = std::abs(std::abs(dx) - std::abs(dy)) < 1.1 && std::abs(dx) < 3.6;
        return disc == TPart::Face && cross ? TPart::Glyph : disc;
    });
}

QImage WarningMark()
{
    return Mark(WarningRim, WarningYellow, Palette::Black, [](double dx, double, int x, int y) {
        // The triangle widens by half a pixel a row from its tip in row 1 to its base in row 14.
        const double halfWidth = 0.5 + (y - 1) * 0.55;
        if (!Within(y, 1, 14) || std::abs(dx) > halfWidth)
            return TPart::Ground;
        // Tested before the glyph, so the mark cannot break the rim. Row 4 is the first with any
        // face: its half width is 2.15, and 0.5 is not above 0.95.
        if (y == 14 || std::abs(dx) > halfWidth - 1.2)
            return TPart::Rim;
        const bool mark = Within(x, 7, 8) && (Within(y, 5, 9) || Within(y, 11, 12));
        return mark ? TPart::Glyph : TPart::Face;
    });
}

QImage NoteMark()
{
    return Mark(NoteRim, NoteBlue, Palette::White, [](double dx, double dy, int x, int y) {
        const TPart disc = DiscPart(dx, dy);
        const bool dot = Within(x, 7, 8) && Within(y, 3, 4);
        const bool stem = Within(x, 7, 8) && Within(y, 6, 11);
        const bool serifs = (x == 6 && y == 6) || (Within(x, 6, 9) && y == 12);
        return disc == TPart::Face && (dot || stem || serifs) ? TPart::Glyph : disc;
    });
}

} // namespace

std::vector<TNamedPicture> DrawCheckPictures()
{
    return {
        {"check-error", ErrorMark()},
        {"check-warning", WarningMark()},
        {"check-note", NoteMark()},
    };
}
