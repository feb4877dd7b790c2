#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "GridRect.h"

class TMap;
class TMapOverlay;
struct TCellChanges;

// The whole map from the thumbnail's own picture, with a white frame round the cells the
// map view shows and a magenta one round the selection, centred in the widget. Given 256
// pixels or more, the picture grows by whole multiples, so that cells stay square and
// sharp; given less, it shrinks smoothly to fit. The frames are drawn one pixel wide over
// the picture at its size, never scaled with it. Pressing or dragging over it asks for the
// view to centre on a cell; a double click asks for the view to fit the land.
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
    // part of the widget is repainted, while the picture is at whole pixels per cell.
    void CellsChanged(const TCellChanges& changes);
    // The cells the view shows; the part outside the grid is left out.
    void SetVisibleCells(const QRect& cells);
    void SetSelection(const TGridRect& selection);
    // Overlays of the map view drawn over the picture too, in the order added, below the
    // frames. Whoever changes one repaints the overview.
    void AddOverlay(const TMapOverlay* overlay);

    // The picture's side in pixels at the present size, and where its corner is drawn.
    int Side() const;
    QPoint Origin() const;
    // The pixels that cells cover in the widget; at least one each way.
    QRect CellPixels(const QRect& cells) const;
    // The cell under a widget point; the nearest cell of the grid for points off the picture.
    QPoint CellAt(const QPoint& point) const;
    // How often the picture has been built or partly drawn again, for measuring the
    // coalescing; a change of scale builds it too.
    int Builds() const { return FBuilds; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CentreRequested(const QPoint& cell);
    void FitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void RedrawStaleCells(int side);
    void RequestCentre(const QPoint& point);

    const TMap& FMap;
    QImage FThumbnail;
    QImage FPicture; // at the side it was built for
    QRect FStaleCells; // to draw again at the next paint
    int FBuilds = 0;
    QRect FVisibleCells;
    QRect FSelection;
    std::optional<QPoint> FLastRequest;
    std::vector<const TMapOverlay*> FOverlays;
};
