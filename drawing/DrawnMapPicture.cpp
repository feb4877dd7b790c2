#include "DrawnMapPicture.h"

#include <QPainter>
#include <QRegion>

#include "Map.h"
#include "MapRender.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);

} // namespace

TDrawnMapPicture::TDrawnMapPicture(const TGridGeometry& geometry) : FGeometry(geometry)
{
    MarkChanged(WholeGrid);
}

template <typename Visit>
void TDrawnMapPicture::ForEachChunk(const QRect& cells, Visit visit)
{
    const QRect marked = cells & WholeGrid;
    if (marked.isEmpty())
        return;
    for (int row = marked.top() / ChunkCells; row <= marked.bottom() / ChunkCells; ++row)
        for (int column = marked.left() / ChunkCells; column <= marked.right() / ChunkCells; ++column)
            visit(FStale[row * ChunksPerSide + column],
                  QRect(column * ChunkCells, row * ChunkCells, ChunkCells, ChunkCells) & marked);
}

void TDrawnMapPicture::MarkChanged(const QRect& cells)
{
    ForEachChunk(cells, [](QRect& stale, const QRect& part) { stale |= part; });
}

QRect TDrawnMapPicture::CellPixels(const QRect& cells) const
{
    const int pitch = FGeometry.Pitch();
    return QRect(cells.topLeft() * pitch, cells.size() * pitch);
}

void TDrawnMapPicture::Paint(QPainter& painter, const TMap& map, const TMapPictures& pictures, const QRect& area,
                             const QRect& selection)
{
    const int pitch = FGeometry.Pitch();
    const QRect shown = area & CellPixels(WholeGrid);
    if (shown.isEmpty())
        return;
    const QRect cells(QPoint(shown.left() / pitch, shown.top() / pitch),
                      QPoint(shown.right() / pitch, shown.bottom() / pitch));
    Refresh(map, pictures, cells);
    // The picture holds no selection: selected cells are drawn as ever, beside the copy.
    const QRect selected = CellPixels(selection & cells) & shown;
    for (const QRect& copied : QRegion(shown).subtracted(selected))
        painter.drawImage(copied.topLeft(), FImage, copied);
    if (!selected.isEmpty())
        PaintMapArea(painter, map, pictures, FGeometry, selected, selection);
}

void TDrawnMapPicture::Refresh(const TMap& map, const TMapPictures& pictures, const QRect& cells)
{
    // Stale parts of neighbouring chunks join into few rectangles, so the
    // first paint of a level draws its cells in one go, row by row.
    QRegion stale;
    ForEachChunk(cells, [&stale](QRect& chunkStale, const QRect& part) { stale += chunkStale & part; });
    if (stale.isEmpty())
        return;
    if (FImage.isNull())
        FImage = QImage(CellPixels(WholeGrid).size(), QImage::Format_RGB32);
    QPainter painter(&FImage);
    for (const QRect& rect : stale)
        PaintMapArea(painter, map, pictures, FGeometry, CellPixels(rect), QRect());
    // What stays stale of a chunk need not be a rectangle: its bounds are kept, which may draw a few cells twice.
    ForEachChunk(cells, [](QRect& chunkStale, const QRect& part) {
        chunkStale = QRegion(chunkStale).subtracted(part).boundingRect();
    });
}
