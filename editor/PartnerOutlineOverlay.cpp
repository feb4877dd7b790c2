/*
 * Turns the selection and the dragged outline into their symmetry images and draws these as dotted
 * frames. Partners works the rectangles out afresh from the stored state on each call, and both
 * Covers and Paint go through it, so what is reported and what is drawn come from the same list.
 */
#include "PartnerOutlineOverlay.h"

#include <QPainter>

#include "Map.h"
#include "Selection.h"

namespace {

const QRect Grid(0, 0, MapSize, MapSize);

// A rectangle's image: the images of two opposite corners span it.
QRect ImageRect(TSymmetryImage image, const TSymmetryCentre& centre, const TGridRect& cells)
{
    const TMapCell a = ImageOf(image, centre, {cells.Left, cells.Top});
    const TMapCell b = ImageOf(image, centre, {cells.Right, cells.Bottom});
    // An image can swap the corners: if columns 10 and 12 land on 245 and 243, min and max restore
    // the order, since a QRect whose left lies beyond its right counts as empty.
    return QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)));
}

} // namespace

void TPartnerOutlineOverlay::SetSymmetry(const TSymmetry& symmetry)
{
    Change([&] { FSymmetry = symmetry; });
}

void TPartnerOutlineOverlay::Show(const TGridRect& selection, const std::optional<TGridRect>& outline)
{
    Change([&] {
        FSelection = selection;
        FOutline = outline;
    });
}

std::vector<QRect> TPartnerOutlineOverlay::Partners() const
{
    std::vector<QRect> partners;
    if (!FOutline)
        return partners;
    for (const TSymmetryImage image : ImagesOf(FSymmetry.Mode, FSymmetry.Centre))
        for (const TGridRect& cells : {FSelection, *FOutline}) {
            const QRect rect = ImageRect(image, FSymmetry.Centre, cells);
            // A rectangle that maps onto itself has no separate partner to show.
            if (rect.intersects(Grid) && rect != CellsRect(cells))
                partners.push_back(rect);
        }
    return partners;
}

QRegion TPartnerOutlineOverlay::Covers() const
{
    QRegion cells;
    for (const QRect& rect : Partners())
        cells += EdgeCells(rect);
    return cells;
}

void TPartnerOutlineOverlay::Paint(QPainter& painter, const TViewMapping& mapping, const QRect&) const
{
    // Inverted, like the dragged outline, and dotted to tell them from it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The pen reaches one pixel past the width, so an outline over pixels 0 to 9 is drawn from 1
    // to 8.
    for (const QRect& rect : Partners())
        painter.drawRect(mapping.OutlinePixels(rect).adjusted(1, 1, -2, -2));
}
