#pragma once

#include <QImage>
#include <QRect>

// One tile sheet at one cell size: tile T is the square of Size pixels whose
// top-left pixel is (Origin + Size * (T mod 16), Origin + Size * (T div 16)).
struct TTileSheet {
    QImage Image;
    int Origin = 1;
    int Size = 16;

    QRect TileRect(int tile) const
    {
        return QRect(Origin + Size * (tile % 16), Origin + Size * (tile / 16), Size, Size);
    }
};

// The pictures a cell is drawn from: the 257 x 257 tile sheet, the 16 x 16
// mine picture (black with the yellow mark) and its mask (white with the mark
// black). Everything that depends on the pictures alone is worked out here,
// once, so that drawing a cell costs a single copy: each sheet is also held
// with the mark laid over every tile (mask AND tile, then picture OR), and
// both are held scaled to 17-pixel cells.
class TMapPictures {
public:
    // Pictures of other sizes are cut or padded with black (white for the
    // mask), so nothing is ever read outside them.
    TMapPictures(const QImage& tiles, const QImage& mine, const QImage& mineMask);

    // The sheet whose tiles are cellSize (17 x 17; any other size gets the
    // 16-pixel sheet, for the painter to scale), plain or with the mine mark.
    const TTileSheet& Sheet(const QSize& cellSize, bool mined) const;

private:
    TTileSheet Plain16;
    TTileSheet Mined16;
    TTileSheet Plain17;
    TTileSheet Mined17;
};

// The pictures built into the program.
TMapPictures LoadMapPictures();
