/*
 * Connects the zoom menu items to a map view's slots, and enables Zoom In and Zoom Out according
 * to what the view says it can still do, after each zoom change.
 */
#include "ZoomActions.h"

#include <QAction>

#include "MainMenu.h"
#include "MapView.h"

void ConnectZoomActions(const TMainMenu& menu, TMapView& view)
{
    QObject::connect(menu.miViewZoomIn, &QAction::triggered, &view, &TMapView::ZoomIn);
    QObject::connect(menu.miViewZoomOut, &QAction::triggered, &view, &TMapView::ZoomOut);
    QObject::connect(menu.miViewActualSize, &QAction::triggered, &view, &TMapView::ActualSize);
    QObject::connect(menu.miViewFitMap, &QAction::triggered, &view, &TMapView::FitMap);

    QAction* zoomIn = menu.miViewZoomIn;
    QAction* zoomOut = menu.miViewZoomOut;
    const auto greyAtTheEnds = [zoomIn, zoomOut, &view] {
        zoomIn->setEnabled(view.CanZoomIn());
        zoomOut->setEnabled(view.CanZoomOut());
    };
    QObject::connect(&view, &TMapView::ZoomChanged, zoomIn, greyAtTheEnds);
    // The signal covers later changes only, so the starting state is set here.
    greyAtTheEnds();
}
