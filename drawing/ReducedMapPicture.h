#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <vector>

class QPainter;
class TMap;
class TMapPictures;

// The whole map at a cell size too small for tiles (1 or 2 pixels; any size
// that divides 16 works), held as one picture. Made once, it is redrawn only
// where cells are marked changed, so painting any part of it costs one copy.
//
// A cell shows its tile reduced to the cell: each pixel is the mean colour of
// the square of the 16-pixel tile it stands for, the mine mark included where
// the tile carries one. The means of every tile are worked out once, from the
// pictures. A base, pill or start fills its cell with one strong colour of its
// kind, whatever its records say, so that even one pixel of it shows; a base
// wins over a pill and a pill over a start, as in the tile drawing.
class TReducedMapPicture {
public:
    static constexpr QRgb BaseColour = qRgb(255, 255, 0);
    static constexpr QRgb PillColour = qRgb(255, 0, 0);
    static constexpr QRgb StartColour = qRgb(255, 255, 255);

    TReducedMapPicture(const TMapPictures& pictures, int cellSize);

    int CellSize() const { return FCellSize; }

    // Cells (in cell coordinates) to draw afresh before the picture is next used.
    void MarkChanged(const QRect& cells);

    // The whole map, up to date.
    const QImage& Picture(const TMap& map);

    // Paints the part of the map inside area (map pixels, cell (0, 0) at the
    // origin) with the cells inside selection (cell coordinates) inverted.
    void Paint(QPainter& painter, const TMap& map, const QRect& area, const QRect& selection);

private:
    void Redraw(const TMap& map, const QRect& cells);

    int FCellSize;
    // Per tile, CellSize x CellSize mean colours, row by row; plain and with the mine mark.
    std::vector<QRgb> FPlainColours;
    std::vector<QRgb> FMinedColours;
    QImage FImage;
    QRect FStale;
};
