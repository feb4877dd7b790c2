#pragma once

#include <QObject>

#include "PillRangeOverlay.h"
#include "RouteOverlay.h"
#include "TravelRampOverlay.h"

class QAction;
class QDockWidget;
class QMainWindow;
class TBalancePanel;
class TMapDocument;
class TMapView;
class TOverview;
class TPanelRefresh;

// The balance report in the window: its panel, kept up to date with the document while it
// is open (behind another panel's tab too, so that the overview can show the drawings),
// and over the map in the view and the overview the chosen start's travel times and route
// to its nearest base, and the pills' firing circles when asked for.
class TBalanceView : public QObject {
public:
    // The panel shares the place of besideOf, hidden; menuItem shows and hides it.
    TBalanceView(QMainWindow& window, QDockWidget& besideOf, QAction& menuItem, const TMapDocument& document,
                 TMapView& view, TOverview& overview);

    TBalancePanel* Panel() const { return FPanel; }
    const TTravelRampOverlay& Ramp() const { return FRamp; }
    const TRouteOverlay& Route() const { return FRoute; }
    const TPillRangeOverlay& PillRanges() const { return FPillRanges; }

private:
    void Refresh();
    void ShowStart(int start);
    void ShowPillRanges();
    void HideDrawings();
    void DrawingsChanged();

    const TMapDocument& FDocument;
    TOverview& FOverview;
    TBalancePanel* FPanel;
    TPanelRefresh* FRefresh;
    TTravelRampOverlay FRamp;
    TRouteOverlay FRoute;
    TPillRangeOverlay FPillRanges;
};
