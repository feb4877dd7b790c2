#pragma once

#include <QImage>
#include <QRect>

#include <map>

// One tile sheet at one cell size: tile T is the square of Size pixels whose
// top-left pixel is (Size * (T mod 16), Size * (T div 16)).
struct TTileSheet {
    QImage Image;
    int Size = 16;

    QRect TileRect(int tile) const { return QRect(Size * (tile % 16), Size * (tile / 16), Size, Size); }
};

// The pictures a cell is drawn from: the 257 x 257 tile sheet, the 16 x 16
// mine picture (black with the yellow mark) and its mask (white with the mark
// black). Everything that depends on the pictures alone is worked out here,
// so that drawing a cell costs a single copy: each sheet is also held with the
// mark laid over every tile (mask AND tile, then picture OR), and both are
// held scaled, without blurring, to every cell size asked for.
class TMapPictures {
public:
    // Pictures of other sizes are cut or padded with black (white for the
    // mask), so nothing is ever read outside them.
    TMapPictures(const QImage& tiles, const QImage& mine, const QImage& mineMask);

    // The sheet whose tiles are cellSize pixels square, plain or with the
    // mine mark. Each size is scaled once, when first asked for, and stays
    // as long as the pictures do.
    const TTileSheet& Sheet(int cellSize, bool mined) const;

private:
    struct TScaledSheets {
        TTileSheet Plain;
        TTileSheet Mined;
    };

    // The 257 x 257 sheets, border included.
    QImage FPlain;
    QImage FMined;
    mutable std::map<int, TScaledSheets> FScaled;
};

// The pictures built into the program.
TMapPictures LoadMapPictures();
