// The panels beside the map view: the overview of the whole map and the map check.
#include <QDockWidget>
#include <QMetaObject>
#include <QUndoStack>

#include "CheckPanel.h"
#include "MapView.h"
#include "Overview.h"
#include "main.h"

void TMainForm::BuildPanels()
{
    // On the right, the panels leave the map view its whole height; sharing one place, they
    // leave the window its size.
    OverviewDock = new QDockWidget("Overview", this);
    OverviewDock->setObjectName("OverviewDock");
    OverviewDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Overview = new TOverview(Document.Map(), OverviewDock);
    OverviewDock->setWidget(Overview);
    addDockWidget(Qt::RightDockWidgetArea, OverviewDock);

    CheckPanel = new TCheckPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, CheckPanel);
    tabifyDockWidget(OverviewDock, CheckPanel);
    CheckPanel->hide();
}

void TMainForm::ConnectPanels()
{
    connect(&Document, &TMapDocument::CellsChanged, Overview, &TOverview::MapChanged);
    connect(&Document, &TMapDocument::DocumentReplaced, Overview, &TOverview::MapChanged);
    connect(&Document, &TMapDocument::SelectionChanged, Overview,
            [this](const TSelection&, const TSelection& after) { Overview->SetSelection(after.Rect()); });
    connect(grdTiles, &TMapView::VisibleCellsChanged, Overview, &TOverview::SetVisibleCells);
    connect(Overview, &TOverview::CentreRequested, grdTiles, qOverload<const QPoint&>(&TMapView::CentreOn));
    connect(Overview, &TOverview::FitRequested, grdTiles, &TMapView::FitMap);
    Overview->SetVisibleCells(grdTiles->VisibleCells());
    Overview->SetSelection(Document.Selection());

    // Every step, undone and redone too, moves the history; edits within a stroke and
    // a cancelled stroke change cells; a new document replaces them all.
    connect(&Document, &TMapDocument::CellsChanged, this, &TMainForm::ScheduleCheck);
    connect(&Document, &TMapDocument::DocumentReplaced, this, &TMainForm::ScheduleCheck);
    connect(&Document.History(), &QUndoStack::indexChanged, this, &TMainForm::ScheduleCheck);
    // A panel behind another's tab counts as visible to the widget, but not to this signal.
    connect(CheckPanel, &QDockWidget::visibilityChanged, this, [this](bool inSight) {
        FCheckInSight = inSight;
        ScheduleCheck();
    });
    ConnectGuarded(CheckPanel, &TCheckPanel::CellChosen, &TMainForm::SelectFinding);
}

void TMainForm::miViewCheckMapClick()
{
    ShowFindings(CheckMap(Document.Map()));
}

void TMainForm::ShowFindings(const std::vector<TFinding>& findings)
{
    CheckPanel->ShowFindings(findings);
    CheckPanel->show();
    CheckPanel->raise();
}

void TMainForm::ScheduleCheck()
{
    if (FCheckPosted || !FCheckInSight)
        return;
    FCheckPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FCheckPosted = false;
            if (FCheckInSight)
                CheckPanel->ShowFindings(CheckMap(Document.Map()));
        },
        Qt::QueuedConnection);
}

void TMainForm::SelectFinding(int x, int y)
{
    const QPoint cell(x, y);
    grdTiles->CentreOn(cell);
    Document.Select(cell, cell);
    UpdateStatus();
}
