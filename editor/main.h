#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include "FontReadAhead.h"
#include "MainMenu.h"
#include "MapCheck.h"
#include "MapDocument.h"
#include "PointerTool.h"
#include "RecentFiles.h"
#include "ToolDriver.h"
#include "ToolStrip.h"

class QDockWidget;
class TBalanceView;
class TCheckPanel;
class TMapBrowser;
class TMapView;
class TOverview;
class TPrompts;
class TStatusPanels;
class TSymmetryCommands;

// The main window: shows the open document in the map view and the panels beside it, and
// offers every command through the tool strip and the menus. The document owns the map
// and all that goes with it; the window, the view, the status bar and the panels listen
// to its changes. Message boxes, file dialogs and the beep all go through the prompts.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(TPrompts& prompts, QWidget* parent = nullptr);
    ~TMainForm() override;

    // First of the members: the tools, the driver and the view work on it.
    TMapDocument Document;

    void SetFileName(const QString& name);
    bool IsUntitled() const;

    // True when the caller may go on and discard the document.
    bool CheckSave();
    bool OpenMap();
    bool LoadMap(const QString& name);
    // A failed write throws EMapError and leaves Modified set. A map the game would
    // refuse is saved all the same, and the map check shows why.
    bool SaveMap();
    bool SaveMapAs();
    // Loads name once the window is up, as a successful Open would; a file that fails to
    // load leaves the empty map. For the command line.
    void OpenAtStart(const QString& name);
    // Where the file dialogs start.
    QString DialogFolder() const;

    void UpdateStatus();

    // Runs one event handler. A failure that no command caught is reported in the
    // application's error box; the handler stops there and the program goes on. Every
    // handler runs through here.
    void Guarded(const std::function<void()>& handler);
    // The handler takes the signal's arguments, or none of them.
    template <class TSender, class TSignal, class... TArgs>
    void ConnectGuarded(TSender* sender, TSignal signal, void (TMainForm::*handler)(TArgs...))
    {
        connect(sender, signal, this,
                [this, handler](TArgs... args) { Guarded([&] { (this->*handler)(args...); }); });
    }
    // For a handler shared by several controls, which it tells apart by the sender;
    // overload resolution picks this one for every handler that takes a QObject*.
    template <class TSender, class TSignal>
    void ConnectGuarded(TSender* sender, TSignal signal, void (TMainForm::*handler)(QObject*))
    {
        connect(sender, signal, this,
                [this, sender, handler] { Guarded([this, sender, handler] { (this->*handler)(sender); }); });
    }

    void miFileNewClick();
    void miFileOpenClick();
    // Asks for a folder and shows its maps in the browser window.
    void miFileBrowseClick();
    // Opens a map the browser asks for, as Open would, and brings the window forward.
    void OpenFromBrowser(const QString& path);
    void miFileSaveClick();
    void miFileSaveAsClick();
    void miFileExitClick();
    void miFileClearRecentClick();
    void miEditSelectAllClick();
    void miEditClearClick();
    void miEditCentreMapClick();
    // Cut when the sender is miEditCut, Copy for any other.
    void miEditCopyClick(QObject* sender);
    void miEditPasteClick();
    void miEditPropertiesClick();
    void miViewThumbnailClick();
    void miViewGridClick();
    // Shows the map check beside the map, on the map as it is now.
    void miViewCheckMapClick();
    void miHelpAboutClick();

    void sbSelectClick();
    void sbObjectClick();
    void sbBuildingClick();
    void sbFlipXClick();
    void sbFlipYClick();
    // Anti-clockwise when the sender is sbRotateACW, clockwise for any other.
    void sbRotateClick(QObject* sender);

    // The map view's mouse, in cells, handed to the tool that is down as whole gestures.
    void grdTilesMouseDown(const QPoint& cell, Qt::MouseButton button, Qt::MouseButtons held,
                           Qt::KeyboardModifiers modifiers);
    void grdTilesMouseMove(const QPoint& cell, Qt::MouseButtons held);
    void grdTilesMouseUp(const QPoint& cell, Qt::MouseButton button);
    // From a press on the map view until its release.
    bool Tracking() const { return FDriver.Tracking(); }

    bool FormCloseQuery();
    // Opens the first of the dropped files, whatever its extension.
    void WMDropFiles(const QStringList& files);

    TToolStrip Tools;
    TMainMenu Menu;
    TMapView* grdTiles = nullptr;
    TStatusPanels* StatusBar = nullptr;
    QDockWidget* OverviewDock = nullptr;
    TOverview* Overview = nullptr;
    TCheckPanel* CheckPanel = nullptr;
    std::unique_ptr<TSymmetryCommands> Symmetry;
    // Made the first time it is asked for.
    TMapBrowser* Browser = nullptr;
    TBalanceView* Balance = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void BuildPanels();
    void BuildTools();
    void ConnectHandlers();
    void ConnectDocument();
    void ConnectPanels();
    void ShowCaption(const QString& fileName);
    void ChooseSelectTool();
    // Range selection off, and the selection shrunk to its top-left cell.
    void SelectSingleCell();
    void grdTilesKeyMove(const QPoint& cell, bool extend);
    // Cancels the gesture under way; without one, the selection shrinks to its current cell.
    void grdTilesEscape();
    void ShowPointerCell();
    void ShowFindings(const std::vector<TFinding>& findings);
    bool WriteMap();
    void SelectFinding(int x, int y);
    // A drop replaces the document only while no modal dialog and no edit session is up:
    // a dialog may hold a record of the map, and a session records the map it started
    // on. Until then the latest drop waits.
    bool MayReplaceDocument() const;
    void PostPendingDrop();
    void OpenPendingDrop();
    // Each time the window system tells a frame of a new size, which may come after the
    // first paint and with no move of the window: every move, resize and activation checks.
    void FitOuterSize();
    void BringToFront();
    // The window's place, its panels and the grid lines as the last run left them; the
    // window's place only once it is up, when its frame is known.
    void RestoreSettings();
    void SaveSettings() const;
    // Moves the whole frame onto the screen's available area, shrinking it where it is larger.
    void KeepOnScreen();
    void FitOnScreen(QWidget& window) const;
    // A map opened or saved heads the recent files.
    void RememberFile(const QString& name);
    void ShowRecentFiles();
    // A file that is gone comes off the list once its opening has failed.
    void OpenRecent(const QString& name);

    // Before the widgets, which soon measure text.
    TFontReadAhead FFontReadAhead;
    TPrompts& FPrompts;
    std::map<TToolId, std::unique_ptr<TPointerTool>> FTools;
    TToolDriver FDriver;
    QString FOpenDialogName;
    const QString FStartFolder;
    std::optional<QStringList> FPendingDrop;
    bool FShownBefore = false;
    std::optional<QSize> FFittedFrame;
    bool FPlacementRestored = false;
    TRecentFiles FRecentFiles;
};
