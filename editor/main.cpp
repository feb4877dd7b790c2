#include "main.h"

#include <QDir>
#include <QFont>
#include <QMenuBar>
#include <QMetaObject>
#include <QShowEvent>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "ErrorReport.h"
#include "MapView.h"
#include "StatusPanels.h"
#include "ZoomActions.h"
#include "aboutD.h"

namespace {

const QPoint WindowPosition(251, 290);
const QSize OuterSize(724, 514);

} // namespace

TMainForm::TMainForm(TPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), Prompts(prompts), FStartFolder(QDir::currentPath())
{
    setObjectName("MainForm");
    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(14);
    setFont(windowFont);
    BuildLayout();
    ConnectHandlers();
    move(WindowPosition);
    resize(OuterSize);

    SetFileName(UntitledName);
    UpdateStatus();
    StatusBar->ShowZoom(grdTiles->ZoomPercent());
    setAcceptDrops(true);
}

TMainForm::~TMainForm()
{
    // The history clears itself when it goes, with the window's children,
    // after this part of the window is gone: it must not reach it then.
    History->disconnect(this);
}

void TMainForm::BuildLayout()
{
    History = new QUndoStack(this);
    // Each step holds at most two copies of the grid, so the history stays within tens of megabytes.
    History->setUndoLimit(HistorySteps);
    Menu = BuildMainMenu(*menuBar(), *History);

    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Tools = BuildToolStrip(centre);
    column->addWidget(Tools.CoolBar1);
    grdTiles = new TMapView(Map, centre);
    grdTiles->setObjectName("grdTiles");
    column->addWidget(grdTiles, 1);
    setCentralWidget(centre);

    StatusBar = new TStatusPanels(this);
    setStatusBar(StatusBar);
    grdTiles->setFocus();
}

void TMainForm::ConnectHandlers()
{
    ConnectGuarded(Menu.miFileNew, &QAction::triggered, &TMainForm::miFileNewClick);
    ConnectGuarded(Menu.miFileOpen, &QAction::triggered, &TMainForm::miFileOpenClick);
    ConnectGuarded(Menu.miFileSave, &QAction::triggered, &TMainForm::miFileSaveClick);
    ConnectGuarded(Menu.miFileSaveAs, &QAction::triggered, &TMainForm::miFileSaveAsClick);
    ConnectGuarded(Menu.miFileExit, &QAction::triggered, &TMainForm::miFileExitClick);
    ConnectGuarded(Menu.miEditSelectAll, &QAction::triggered, &TMainForm::miEditSelectAllClick);
    ConnectGuarded(Menu.miEditClear, &QAction::triggered, &TMainForm::miEditClearClick);
    ConnectGuarded(Menu.miEditCentreMap, &QAction::triggered, &TMainForm::miEditCentreMapClick);
    for (QAction* item : {Menu.miEditCut, Menu.miEditCopy})
        ConnectGuarded(item, &QAction::triggered, &TMainForm::miEditCopyClick);
    ConnectGuarded(Menu.miEditPaste, &QAction::triggered, &TMainForm::miEditPasteClick);
    ConnectGuarded(Menu.miEditProperties, &QAction::triggered, &TMainForm::miEditPropertiesClick);
    ConnectGuarded(Menu.miViewThumbnail, &QAction::triggered, &TMainForm::miViewThumbnailClick);
    ConnectGuarded(Menu.miViewGrid, &QAction::triggered, &TMainForm::miViewGridClick);
    ConnectGuarded(Menu.miHelpAbout, &QAction::triggered, &TMainForm::miHelpAboutClick);
    ConnectZoomActions(Menu, *grdTiles);
    connect(grdTiles, &TMapView::ZoomChanged, StatusBar, &TStatusPanels::ShowZoom);
    connect(History, &QUndoStack::indexChanged, this, [this] { Guarded([this] { HistoryMoved(); }); });

    ConnectGuarded(Tools.sbFileOpen, &QToolButton::clicked, &TMainForm::miFileOpenClick);
    ConnectGuarded(Tools.sbFileSave, &QToolButton::clicked, &TMainForm::miFileSaveClick);
    for (QToolButton* button : {Tools.sbSelect, Tools.sbDraw})
        ConnectGuarded(button, &QToolButton::clicked, &TMainForm::sbSelectClick);
    for (QToolButton* button : {Tools.sbBase, Tools.sbStart, Tools.sbPill})
        ConnectGuarded(button, &QToolButton::clicked, &TMainForm::sbObjectClick);
    for (QToolButton* button : Tools.TerrainButtons())
        ConnectGuarded(button, &QToolButton::clicked, &TMainForm::sbBuildingClick);
    ConnectGuarded(Tools.sbFlipX, &QToolButton::clicked, &TMainForm::sbFlipXClick);
    ConnectGuarded(Tools.sbFlipY, &QToolButton::clicked, &TMainForm::sbFlipYClick);
    for (QToolButton* button : {Tools.sbRotateACW, Tools.sbRotateCW})
        ConnectGuarded(button, &QToolButton::clicked, &TMainForm::sbRotateClick);

    ConnectGuarded(grdTiles, &TMapView::MousePressed, &TMainForm::grdTilesMouseDown);
    ConnectGuarded(grdTiles, &TMapView::MouseMoved, &TMainForm::grdTilesMouseMove);
    ConnectGuarded(grdTiles, &TMapView::MouseReleased, &TMainForm::grdTilesMouseUp);
}

void TMainForm::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ReportUncaughtError(Prompts, this, error);
    }
}

void TMainForm::UpdateStatus()
{
    StatusBar->Show(grdTiles->Selection(), Map, Modified);
}

void TMainForm::sbSelectClick()
{
    grdTiles->SetRangeSelect(true);
}

void TMainForm::sbObjectClick()
{
    SelectSingleCell();
}

void TMainForm::SelectSingleCell()
{
    grdTiles->SetRangeSelect(false);
    const TGridRect selection = grdTiles->Selection();
    grdTiles->SetSelection({selection.Left, selection.Top, selection.Left, selection.Top});
    UpdateStatus();
}

void TMainForm::sbBuildingClick()
{
    Tools.sbDraw->setChecked(true);
    sbSelectClick();
}

void TMainForm::ChooseSelectTool()
{
    Tools.sbSelect->setChecked(true);
    sbSelectClick();
}

void TMainForm::grdTilesMouseDown(Qt::MouseButton button)
{
    Tracking = true;
    if (button == Qt::RightButton)
        ChooseSelectTool();
}

void TMainForm::grdTilesMouseMove()
{
    if (Tracking)
        UpdateStatus();
}

void TMainForm::grdTilesMouseUp(Qt::MouseButton button)
{
    Tracking = false;
    UpdateStatus();
    if (button == Qt::RightButton)
        return;
    if (Tools.sbDraw->isChecked())
        PaintStroke();
    // The object tools act on the top-left cell, and only inside the editable area.
    const TGridRect selection = grdTiles->Selection();
    if (!IsEditable(selection.Left, selection.Top))
        return;
    ObjectClick(selection.Left, selection.Top);
}

void TMainForm::miViewGridClick()
{
    const bool on = !grdTiles->GridLines();
    grdTiles->SetGridLines(on);
    Menu.miViewGrid->setChecked(on);
}

void TMainForm::miHelpAboutClick()
{
    TAboutDlg about(this);
    about.exec();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (FShownBefore)
        return;
    FShownBefore = true;
    // The window system tells the frame's size only once the window is up.
    QMetaObject::invokeMethod(this, &TMainForm::FitOuterSize, Qt::QueuedConnection);
}

void TMainForm::FitOuterSize()
{
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isNull())
        resize(OuterSize - frame);
}
