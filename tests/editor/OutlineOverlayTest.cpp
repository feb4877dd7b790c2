#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "OutlineOverlay.h"
#include "Selection.h"
#include "ZoomLevels.h"

namespace {

// A picture no two neighbouring pixels of which are alike, so that an outline a pixel
// off, or inverted twice, shows.
QImage Speckled(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 59 % 256, (x * y + 11) % 256));
    return image;
}

// The solid outline inverts the same pixels as a 2-pixel stroke around the cells does, at every
// zoom (cells down to a pixel), with grid lines, for one cell and a block, where the paint
// is clipped to part of it and where the painter is moved.
TEST(OutlineOverlayTest, SolidOutlineInvertsWhatATwoPixelStrokeDoes)
{
    struct TCase {
        int CellSize, LineWidth;
        TGridRect Cells;
        QRect Clip;
        QPoint Shift = {};
    };
    const QRect everywhere(-1000, -1000, 4000, 4000);
    std::vector<TCase> cases;
    for (const int cellSize : ZoomCellSizes)
        for (const TGridRect& cells : {TGridRect{3, 4, 3, 4}, TGridRect{2, 1, 4, 5}, TGridRect{0, 0, 1, 0}})
            cases.push_back({cellSize, 0, cells, everywhere});
    cases.push_back({17, 1, {3, 4, 3, 4}, everywhere});
    cases.push_back({17, 1, {2, 1, 4, 5}, QRect(40, 20, 9, 100)});
    cases.push_back({16, 0, {2, 1, 4, 5}, QRect(33, 17, 3, 2)});
    cases.push_back({8, 0, {5, 6, 5, 6}, everywhere, QPoint(-3, 7)});

    for (const TCase& test : cases) {
        const TViewMapping mapping{TGridGeometry{test.CellSize, test.LineWidth}, QPoint(0, 0)};
        const QRect pixels = mapping.OutlinePixels(CellsRect(test.Cells));
        const QImage speckled = Speckled(QSize(pixels.right() + 20, pixels.bottom() + 20));

        QImage stroked = speckled;
        {
            QPainter painter(&stroked);
            painter.setClipRect(test.Clip);
            painter.translate(test.Shift);
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.setPen(QPen(Qt::white, 2));
            painter.drawRect(pixels.adjusted(1, 1, -1, -1));
        }
        QImage outlined = speckled;
        {
            QPainter painter(&outlined);
            painter.setClipRect(test.Clip);
            painter.translate(test.Shift);
            TOutlineOverlay overlay(Qt::SolidLine);
            overlay.Show(test.Cells);
            overlay.Paint(painter, mapping, QRect(0, 0, 256, 256));
        }
        EXPECT_EQ(outlined, stroked) << "cells of " << test.CellSize << " + " << test.LineWidth << ", "
                                     << test.Cells.Width() << " x " << test.Cells.Height() << " at "
                                     << test.Cells.Left << ", " << test.Cells.Top;
    }
}

} // namespace
