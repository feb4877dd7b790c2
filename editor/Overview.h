#pragma once

#include <optional>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "GridRect.h"

class TMap;
struct TCellChanges;

// The whole map at one pixel per cell, the thumbnail's own picture, with a white frame
// round the cells the map view shows and a magenta one round the selection. Given more
// room than 256 pixels, the picture grows by whole multiples, centred, so that cells stay
// square and sharp. Pressing or dragging over it asks for the view to centre on a cell.
class TOverview : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb ViewFrame = qRgb(255, 255, 255);
    static constexpr QRgb SelectionFrame = qRgb(255, 0, 255);

    explicit TOverview(const TMap& map, QWidget* parent = nullptr);

    // The map changed. The picture is built again at the next paint, once, however many
    // changes came before it, and not at all while the overview is hidden.
    void MapChanged();
    // These cells changed: at the next paint only they are drawn again, and only their
    // part of the widget is repainted.
    void CellsChanged(const TCellChanges& changes);
    // The cells the view shows; the part outside the grid is left out.
    void SetVisibleCells(const QRect& cells);
    void SetSelection(const TGridRect& selection);

    // Pixels per cell at the present size, and where the corner of cell (0, 0) is drawn.
    int Scale() const;
    QPoint Origin() const;
    // The cell under a widget point; the nearest cell of the grid for points off the picture.
    QPoint CellAt(const QPoint& point) const;
    // How often the picture has been built or partly drawn again, for measuring the
    // coalescing; a change of scale builds it too.
    int Builds() const { return FBuilds; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CentreRequested(const QPoint& cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect CellsToPixels(const QRect& cells) const;
    void RequestCentre(const QPoint& point);

    const TMap& FMap;
    QImage FThumbnail;
    QImage FPicture; // at the scale it was built for
    QRect FStaleCells; // to draw again at the next paint
    int FBuilds = 0;
    QRect FVisibleCells;
    QRect FSelection;
    std::optional<QPoint> FLastRequest;
};
