#include "main.h"

#include <utility>

#include <QDir>
#include <QDockWidget>
#include <QFont>
#include <QMenuBar>
#include <QMetaObject>
#include <QSettings>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "ApplicationTitle.h"
#include "ErrorReport.h"
#include "MapView.h"
#include "Prompts.h"
#include "Settings.h"
#include "StatusPanels.h"
#include "SymmetryCommands.h"
#include "ZoomActions.h"
#include "aboutD.h"

namespace {

const QPoint WindowPosition(251, 290);
const QSize OuterSize(724, 514);

} // namespace

TMainForm::TMainForm(TPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), FPrompts(prompts), FStartFolder(QDir::currentPath())
{
    setObjectName("MainForm");
    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(14);
    setFont(windowFont);
    BuildLayout();
    Symmetry = std::make_unique<TSymmetryCommands>(*this, FPrompts, [this] { FDriver.Cancel(); });
    BuildTools();
    ConnectDocument();
    ConnectHandlers();
    ConnectPanels();
    RestoreSettings();
    if (!FPlacementRestored) {
        move(WindowPosition);
        resize(OuterSize);
    }

    ShowCaption(Document.FileName());
    UpdateStatus();
    StatusBar->ShowZoom(grdTiles->ZoomPercent());
    setAcceptDrops(true);
}

TMainForm::~TMainForm()
{
    // The document and the window's parts outlive this part of the window: the history
    // clears itself as the document goes, and the panels hide as the window closes.
    // Nothing they send may reach the window then.
    disconnect(&Document.History(), nullptr, this, nullptr);
    for (QObject* part : findChildren<QObject*>())
        disconnect(part, nullptr, this, nullptr);
}

// The menu bar and the tool strip head the window across its whole width, above the
// panels beside the map view. The window's own menuBar() is not used: it would replace them.
void TMainForm::BuildLayout()
{
    auto* top = new QWidget(this);
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* menus = new QMenuBar(top);
    column->addWidget(menus);
    Tools = BuildToolStrip(top);
    column->addWidget(Tools.CoolBar1);
    setMenuWidget(top);

    grdTiles = new TMapView(Document.Map(), this);
    grdTiles->setObjectName("grdTiles");
    setCentralWidget(grdTiles);

    BuildPanels();
    Menu = BuildMainMenu(*menus, Document.History(), *OverviewDock->toggleViewAction());
    StatusBar = new TStatusPanels(this);
    // On a screen narrower than its panels, the status bar cuts the last of them rather
    // than push the window off the screen.
    StatusBar->setSizePolicy(QSizePolicy::Ignored, StatusBar->sizePolicy().verticalPolicy());
    setStatusBar(StatusBar);
    grdTiles->setFocus();
}

// Everything the document announces reaches its listeners here; each only shows.
void TMainForm::ConnectDocument()
{
    Document.SetReplayGuard([this](const std::function<void()>& run) { Guarded(run); });
    connect(&Document, &TMapDocument::CellsChanged, grdTiles, &TMapView::Redraw);
    connect(&Document, &TMapDocument::DocumentReplaced, grdTiles, &TMapView::RepaintAll);
    connect(&Document, &TMapDocument::SelectionChanged, grdTiles,
            [this](const TSelection&, const TSelection& after) { grdTiles->ShowSelection(after); });
    connect(&Document, &TMapDocument::StatusChanged, this, &TMainForm::UpdateStatus);
    // The terrain under a still pointer may be another now.
    connect(&Document, &TMapDocument::CellsChanged, this, &TMainForm::ShowPointerCell);
    connect(&Document, &TMapDocument::DocumentReplaced, this, &TMainForm::ShowPointerCell);
    connect(grdTiles, &TMapView::PointerCellChanged, this, &TMainForm::ShowPointerCell);
    connect(&Document, &TMapDocument::FileNameChanged, this, &TMainForm::ShowCaption);
    connect(&Document, &TMapDocument::Refused, this, [this](const QString& reason) {
        FPrompts.Beep();
        StatusBar->ShowRefusal(reason);
    });
}

void TMainForm::ConnectHandlers()
{
    // A key may choose a command while a drag is under way: the drag ends first, without
    // its action, so the command finds the document as the drag's press found it.
    for (QAction* item : {Menu.miFileNew, Menu.miFileOpen, Menu.miFileSave, Menu.miFileSaveAs, Menu.miFileExit,
                          Menu.miFileClearRecent,
                          Menu.miEditUndo, Menu.miEditRedo, Menu.miEditSelectAll, Menu.miEditClear,
                          Menu.miEditProperties, Menu.miEditCentreMap, Menu.miEditCut, Menu.miEditCopy,
                          Menu.miEditPaste, Menu.miEditFlipX, Menu.miEditFlipY, Menu.miEditRotateACW,
                          Menu.miEditRotateCW})
        connect(item, &QAction::triggered, this, [this] { FDriver.Cancel(); });
    ConnectGuarded(Menu.miFileNew, &QAction::triggered, &TMainForm::miFileNewClick);
    ConnectGuarded(Menu.miFileOpen, &QAction::triggered, &TMainForm::miFileOpenClick);
    ConnectGuarded(Menu.miFileBrowse, &QAction::triggered, &TMainForm::miFileBrowseClick);
    ConnectGuarded(Menu.miFileSave, &QAction::triggered, &TMainForm::miFileSaveClick);
    ConnectGuarded(Menu.miFileSaveAs, &QAction::triggered, &TMainForm::miFileSaveAsClick);
    ConnectGuarded(Menu.miFileExit, &QAction::triggered, &TMainForm::miFileExitClick);
    ConnectGuarded(Menu.miFileClearRecent, &QAction::triggered, &TMainForm::miFileClearRecentClick);
    ConnectGuarded(Menu.miEditSelectAll, &QAction::triggered, &TMainForm::miEditSelectAllClick);
    ConnectGuarded(Menu.miEditClear, &QAction::triggered, &TMainForm::miEditClearClick);
    ConnectGuarded(Menu.miEditCentreMap, &QAction::triggered, &TMainForm::miEditCentreMapClick);
    for (QAction* item : {Menu.miEditCut, Menu.miEditCopy})
        ConnectGuarded(item, &QAction::triggered, &TMainForm::miEditCopyClick);
    ConnectGuarded(Menu.miEditPaste, &QAction::triggered, &TMainForm::miEditPasteClick);
    ConnectGuarded(Menu.miEditProperties, &QAction::triggered, &TMainForm::miEditPropertiesClick);
    ConnectGuarded(Menu.miViewThumbnail, &QAction::triggered, &TMainForm::miViewThumbnailClick);
    ConnectGuarded(Menu.miViewCheckMap, &QAction::triggered, &TMainForm::miViewCheckMapClick);
    ConnectGuarded(Menu.miViewGrid, &QAction::triggered, &TMainForm::miViewGridClick);
    ConnectGuarded(Menu.miHelpAbout, &QAction::triggered, &TMainForm::miHelpAboutClick);
    ConnectZoomActions(Menu, *grdTiles);
    connect(grdTiles, &TMapView::ZoomChanged, StatusBar, &TStatusPanels::ShowZoom);

    ConnectGuarded(Tools.sbFileOpen, &QToolButton::clicked, &TMainForm::miFileOpenClick);
    ConnectGuarded(Tools.sbFileSave, &QToolButton::clicked, &TMainForm::miFileSaveClick);
    for (QToolButton* button : Tools.TerrainButtons())
        ConnectGuarded(button, &QToolButton::clicked, &TMainForm::sbBuildingClick);
    ConnectGuarded(Tools.sbFlipX, &QToolButton::clicked, &TMainForm::sbFlipXClick);
    ConnectGuarded(Tools.sbFlipY, &QToolButton::clicked, &TMainForm::sbFlipYClick);
    for (QToolButton* button : {Tools.sbRotateACW, Tools.sbRotateCW})
        ConnectGuarded(button, &QToolButton::clicked, &TMainForm::sbRotateClick);
    // The Edit items are the buttons' commands: each clicks its button.
    for (const auto& [item, button] : {std::pair{Menu.miEditFlipX, Tools.sbFlipX}, std::pair{Menu.miEditFlipY, Tools.sbFlipY},
                                       std::pair{Menu.miEditRotateACW, Tools.sbRotateACW},
                                       std::pair{Menu.miEditRotateCW, Tools.sbRotateCW}})
        connect(item, &QAction::triggered, button, &QToolButton::click);

    ConnectGuarded(grdTiles, &TMapView::MousePressed, &TMainForm::grdTilesMouseDown);
    ConnectGuarded(grdTiles, &TMapView::MouseMoved, &TMainForm::grdTilesMouseMove);
    ConnectGuarded(grdTiles, &TMapView::MouseReleased, &TMainForm::grdTilesMouseUp);
    ConnectGuarded(grdTiles, &TMapView::CurrentCellKeyed, &TMainForm::grdTilesKeyMove);
    ConnectGuarded(grdTiles, &TMapView::EscapePressed, &TMainForm::grdTilesEscape);
}

void TMainForm::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ReportUncaughtError(FPrompts, this, error);
    }
    // A drop that came while the handler had a dialog or an edit session open has waited for its end.
    if (FPendingDrop && MayReplaceDocument())
        PostPendingDrop();
}

void TMainForm::SetFileName(const QString& name)
{
    Document.SetFileName(name);
}

bool TMainForm::IsUntitled() const
{
    return Document.IsUntitled();
}

void TMainForm::ShowCaption(const QString& fileName)
{
    // A lone "[*]" in a title is Qt's modified marker; doubled it shows as written.
    QString escapedName = fileName;
    escapedName.replace("[*]", "[*][*]");
    setWindowTitle(QString::fromLatin1(ApplicationTitle) + " - " + escapedName);
}

void TMainForm::UpdateStatus()
{
    StatusBar->Show(Document.Selection(), Document.Map(), Document.Modified(),
                    QString::fromStdString(RemovedObjectsNote(Document.RemovedObjects())));
}

void TMainForm::ShowPointerCell()
{
    StatusBar->ShowPointer(grdTiles->PointerCell(), Document.Map());
}

void TMainForm::miViewGridClick()
{
    const bool on = !grdTiles->GridLines();
    grdTiles->SetGridLines(on);
    Menu.miViewGrid->setChecked(on);
    QSettings().setValue(SettingsKey::GridLines, on);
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
    if (FFrameFitted)
        return;
    const QSize frame = frameGeometry().size() - size();
    FFrameFitted = !frame.isNull();
    // The status bar gives way only to a small screen: a first run shows all its panels.
    if (!FPlacementRestored)
        resize((OuterSize - frame).expandedTo(QSize(StatusBar->minimumSizeHint().width(), 0)));
    KeepOnScreen();
}
