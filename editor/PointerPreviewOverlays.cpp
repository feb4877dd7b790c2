/*
 * Adds two overlays to the view and, at each Refresh, fills both from one preview of the pointer's
 * cell.
 */
#include "PointerPreviewOverlays.h"

#include <utility>

#include "MapView.h"

TPointerPreviewOverlays::TPointerPreviewOverlays(TMapView& view, std::function<const TPointerTool*()> tool)
    : QObject(&view), FView(view), FTool(std::move(tool))
{
    view.AddOverlay(&FRegion);
    view.AddOverlay(&FCell);
}

void TPointerPreviewOverlays::Refresh()
{
    const std::optional<QPoint> cell = FView.PointerCell();
    const TPointerTool* tool = FTool();
    // Without a cell or a tool the default preview replaces whatever was shown before.
    const TPointerPreview preview = cell && tool ? tool->Preview(*cell) : TPointerPreview{};
    FCell.Show(preview.Outline);
    FRegion.Show(preview.Region);
}
