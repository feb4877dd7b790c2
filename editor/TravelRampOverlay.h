#pragma once

#include <QImage>

#include "MapOverlay.h"

// The travel time from the chosen start, one translucent colour a cell over the whole map.
class TTravelRampOverlay : public TMapOverlay {
public:
    // One pixel per cell; a null image shows nothing.
    void Show(const QImage& ramp);
    const QImage& Ramp() const { return FRamp; }

    QRegion Covers() const override;
    void Paint(QPainter& painter, const TViewMapping& mapping, const QRect& visibleCells) const override;

private:
    QImage FRamp;
};
