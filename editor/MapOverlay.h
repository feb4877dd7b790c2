#pragma once

#include <QRect>
#include <QRegion>

#include "ViewMapping.h"

class QPainter;
class TMapOverlay;

// The cells on a rectangle's edge, where an outline of it is drawn: a large
// rectangle costs four strips of cells, not all it holds.
QRegion EdgeCells(const QRect& cells);

// What an overlay is shown by: it repaints cells when the overlay changes.
class TOverlayHost {
public:
    // Cells in cell coordinates; the view repaints them, overlays and all.
    virtual void RepaintOverlayCells(const QRegion& cells) = 0;
    // The overlay is going away without being removed first: the host forgets it and repaints what it showed.
    virtual void OverlayDestroyed(TMapOverlay* overlay) = 0;

protected:
    ~TOverlayHost() = default;
};

// Something drawn above the cells of the map view: a selection, an outline,
// marks, a tint over a region, lines. The view paints its overlays in the
// order they were added, after the cells, on every paint that touches them.
class TMapOverlay {
public:
    TMapOverlay() = default;
    TMapOverlay(const TMapOverlay&) = delete;
    TMapOverlay& operator=(const TMapOverlay&) = delete;
    // Leaves the view it is shown in; removing it first repaints only what it covers.
    virtual ~TMapOverlay();

    // The cells it draws over, in cell coordinates; empty while it shows nothing.
    virtual QRegion Covers() const = 0;
    // True when it can tell cheaply that it draws nothing now: the view then leaves it out.
    virtual bool ShowsNothing() const { return false; }
    // Draws itself with painter in map pixels (see TViewMapping), for the
    // visible cells at mapping's zoom. The painter is clipped to what is
    // repainted; the overlay may leave its state changed.
    virtual void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const = 0;

    // Called by the view as it takes the overlay on or lets it go.
    void AttachTo(TOverlayHost* host) { FHost = host; }

protected:
    // Asks the view to repaint cells: what it covered before a change and what it covers after.
    void Repaint(const QRegion& cells) const;
    // The usual change: repaints what it covers, lets change run, and repaints what it covers then.
    template <typename TChange>
    void Change(TChange change)
    {
        Repaint(Covers());
        change();
        Repaint(Covers());
    }

private:
    TOverlayHost* FHost = nullptr;
};
