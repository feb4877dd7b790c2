#pragma once

#include <array>

#include <QImage>
#include <QRect>

#include "GridGeometry.h"

class QPainter;
class TMap;
class TMapPictures;

// The whole map as PaintMapArea draws it at one geometry with nothing
// selected, kept so that a paint copies pixels instead of drawing cells. It
// is drawn lazily: a paint first draws the cells it shows that are stale, so
// the first paint of a part costs what drawing it costs and later ones a copy.
// Staleness is kept per chunk of cells as one rectangle, so marking one cell
// redraws that cell, not its chunk.
class TDrawnMapPicture {
public:
    explicit TDrawnMapPicture(const TGridGeometry& geometry);

    const TGridGeometry& Geometry() const { return FGeometry; }

    // Cells (in cell coordinates) to draw afresh before they are next shown.
    void MarkChanged(const QRect& cells);

    // Paints the map pixels inside area (cell (0, 0) at the origin) as
    // PaintMapArea would with selection. Like it, it may paint the rest of a
    // selected cell that meets area.
    void Paint(QPainter& painter, const TMap& map, const TMapPictures& pictures, const QRect& area,
               const QRect& selection);

private:
    static constexpr int ChunkCells = 16;
    static constexpr int ChunksPerSide = 256 / ChunkCells;

    // Draws the stale cells among cells.
    void Refresh(const TMap& map, const TMapPictures& pictures, const QRect& cells);
    QRect CellPixels(const QRect& cells) const;
    template <typename Visit>
    void ForEachChunk(const QRect& cells, Visit visit);

    TGridGeometry FGeometry;
    // Made on the first paint, so a level never shown takes no memory.
    QImage FImage;
    // Per chunk, row by row: the part of it to draw afresh, or empty.
    std::array<QRect, ChunksPerSide * ChunksPerSide> FStale;
};
