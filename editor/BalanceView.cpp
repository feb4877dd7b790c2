/*
 * Connects the balance panel to the document and to the drawings over the map. A change to the
 * document asks FRefresh for an update, and Refresh then rebuilds the report and draws the chosen
 * start and the pill ranges afresh. A choice in the panel goes directly to ShowStart or
 * ShowPillRanges. Closing the panel empties all three overlays but leaves its choices alone.
 */
#include "BalanceView.h"

#include <QAction>
#include <QMainWindow>
#include <QUndoStack>

#include "BalancePanel.h"
#include "MapDocument.h"
#include "MapView.h"
#include "Overview.h"
#include "PanelRefresh.h"
#include "TravelRamp.h"

TBalanceView::TBalanceView(QMainWindow& window, QDockWidget& besideOf, QAction& menuItem, const TMapDocument& document,
                           TMapView& view, TOverview& overview)
    : QObject(&window), FDocument(document), FOverview(overview), FPanel(new TBalancePanel(&window))
{
    window.addDockWidget(Qt::RightDockWidgetArea, FPanel);
    window.tabifyDockWidget(&besideOf, FPanel);
    FPanel->hide();

    // The view and the overview are given the same three members, so one Show serves both.
    for (TMapOverlay* overlay : std::initializer_list<TMapOverlay*>{&FRamp, &FRoute, &FPillRanges}) {
        view.AddOverlay(overlay);
        overview.AddOverlay(overlay);
    }

    FRefresh = new TPanelRefresh(*FPanel, TPanelRefresh::Open, [this] { Refresh(); });
    const auto request = [this] { FRefresh->Request(); };
    connect(&document, &TMapDocument::CellsChanged, this, request);
    connect(&document, &TMapDocument::DocumentReplaced, this, request);
    connect(&document.History(), &QUndoStack::indexChanged, this, request);
    // Drawings of a map that the panel no longer follows would soon be wrong.
    connect(FPanel->toggleViewAction(), &QAction::toggled, this, [this](bool open) {
        if (!open)
            HideDrawings();
    });
    connect(FPanel, &TBalancePanel::StartChosen, this, &TBalanceView::ShowStart);
    connect(FPanel, &TBalancePanel::PillRangesToggled, this, &TBalanceView::ShowPillRanges);

    // Only a user's click emits triggered, so the setChecked connected below, which follows the
    // panel's state, does not come back here.
    connect(&menuItem, &QAction::triggered, FPanel, [this](bool on) {
        FPanel->setVisible(on);
        if (on)
            FPanel->raise();
    });
    connect(FPanel->toggleViewAction(), &QAction::toggled, &menuItem, &QAction::setChecked);
}

void TBalanceView::Refresh()
{
    FPanel->ShowReport(BalanceReport(FDocument.Map()));
    // Called even when the choice is the same: ShowReport signals only a changed choice, yet the
    // travel times and the route depend on the map just edited.
    ShowStart(FPanel->ChosenStart());
    ShowPillRanges();
}

// A negative start empties the ramp and the route and takes the number off the legend.
void TBalanceView::ShowStart(int start)
{
    if (start < 0) {
        FRamp.Show(QImage());
        FRoute.Show({});
        FPanel->ShowFarthest(std::nullopt);
    } else {
        const TStartTravel travel = TravelFromStart(FDocument.Map(), start);
        FRamp.Show(TravelRampImage(travel));
        std::vector<QPoint> route;
        for (const TFindingCell& cell : travel.RouteToBase)
            route.emplace_back(cell.X, cell.Y);
        FRoute.Show(route);
        FPanel->ShowFarthest(RoadCells(travel.Farthest));
    }
    DrawingsChanged();
}

void TBalanceView::ShowPillRanges()
{
    // Stays empty while the box is off, so the same Show also removes the circles.
    std::vector<QPoint> pills;
    if (FPanel->PillRanges())
        for (int i = 0; i < FDocument.Map().Pills.Count(); ++i)
            pills.emplace_back(FDocument.Map().Pill(i).X, FDocument.Map().Pill(i).Y);
    FPillRanges.Show(pills);
    DrawingsChanged();
}

// The chosen start and the box keep their state in the panel, from which the next Refresh draws
// everything again.
void TBalanceView::HideDrawings()
{
    FRamp.Show(QImage());
    FRoute.Show({});
    FPillRanges.Show({});
    DrawingsChanged();
}

// The view repaints what the overlays cover; the overview is repainted whole.
void TBalanceView::DrawingsChanged()
{
    FOverview.update();
}
