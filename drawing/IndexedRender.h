#pragma once

#include <QList>
#include <QRgb>

#include <map>
#include <optional>
#include <vector>

#include "GridGeometry.h"
#include "Map.h"
#include "MapPictures.h"

// The whole map as RenderMap draws it, as colour indices of at most 256
// colours. Each tile the map shows is turned into indices once, and any
// pixel row of the picture is then drawn as copies of those: no 32-bit
// picture is drawn and no pixel looked up.
class TIndexedRender {
public:
    // Nothing when the picture would need more than 256 colours.
    static std::optional<TIndexedRender> Make(const TMap& map, const TMapPictures& pictures,
                                              const TGridGeometry& geometry);
    // The cells point into the tiles, which a copy would not own.
    TIndexedRender(TIndexedRender&&) = default;
    TIndexedRender(const TIndexedRender&) = delete;

    // The picture is Size() pixels square.
    int Size() const { return MapSize * FGeometry.Pitch(); }
    const QList<QRgb>& Colours() const { return FColours; }

    // Puts the indices of pixel row y, Size() of them, at to.
    void DrawRow(int y, uchar* to) const;

private:
    explicit TIndexedRender(const TGridGeometry& geometry) : FGeometry(geometry) {}

    TGridGeometry FGeometry;
    QList<QRgb> FColours;
    uchar FLineIndex = 0;
    // CellSize rows of CellSize indices for each tile shown, by slot, and
    // for each cell with a start arrow, by cell.
    std::vector<std::vector<uchar>> FTiles;
    std::map<int, std::vector<uchar>> FArrowCells;
    // What each cell shows, row by row.
    std::vector<const uchar*> FCells;
};
