#pragma once

struct TMainMenu;
class TMapView;

// Zoom In, Zoom Out, Actual Size and Fit Map act on view; the first two are
// greyed at the ends of its zoom range.
void ConnectZoomActions(const TMainMenu& menu, TMapView& view);
