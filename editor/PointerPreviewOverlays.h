#pragma once

#include <functional>

#include <QObject>

#include "OutlineOverlay.h"
#include "PointerTool.h"
#include "RegionTintOverlay.h"

class TMapView;

// Shows over the map view what a click would act on where the pointer rests, as the tool
// in use tells it: the cell Draw or Brush would paint outlined, the region Fill would
// change tinted. Asks the tool only when told to refresh: when the pointer enters another
// cell, and when the map, the tool or the palette changed.
class TPointerPreviewOverlays : public QObject {
    Q_OBJECT

public:
    // tool gives the tool in use, or none.
    TPointerPreviewOverlays(TMapView& view, std::function<const TPointerTool*()> tool);

    void Refresh();
    // What is shown now.
    const std::optional<TGridRect>& ShownOutline() const { return FCell.Outline(); }
    const std::vector<TCell>& ShownRegion() const { return FRegion.Cells(); }

private:
    TMapView& FView;
    std::function<const TPointerTool*()> FTool;
    TOutlineOverlay FCell{Qt::SolidLine};
    TRegionTintOverlay FRegion;
};
