#pragma once

#include <functional>
#include <optional>

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "EditResult.h"
#include "MainMenu.h"
#include "Map.h"
#include "ToolStrip.h"

class QUndoStack;
class TMapView;
class TPrompts;
class TStatusPanels;

// The main window: holds the open document, shows it in the map view and
// offers every command through the tool strip and the menus. Message boxes,
// file dialogs and the beep all go through the prompts it is given.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* UntitledName = "Untitled";
    static constexpr int HistorySteps = 200;

    explicit TMainForm(TPrompts& prompts, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The document. Edits set Modified as each command says; undo and redo
    // set it from the history: clear back at the state last saved or loaded.
    TMap Map;
    bool Modified = false;
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& name);
    bool IsUntitled() const;

    // True when the caller may go on and discard the document.
    bool CheckSave();
    bool OpenMap();
    bool LoadMap(const QString& name);
    // A failed write throws EMapError and leaves Modified set.
    bool SaveMap();
    bool SaveMapAs();
    // Loads name once the window is up, as a successful Open would; a file
    // that fails to load leaves the empty map. For the command line.
    void OpenAtStart(const QString& name);
    // Where the file dialogs start.
    QString DialogFolder() const;

    void UpdateStatus();

    // Shows what an editing command did, in the order TEditResult lists:
    // a refusal only beeps; otherwise repaints, Modified, the object check,
    // the selection, the whole view and the status bar.
    void ApplyEdit(const TEditResult& result);
    // Runs one editing command on the map and applies its result; a command
    // that changed the map becomes a step of the history under stepName.
    // Every command that may change the map or the selection runs through here.
    // While it runs the document is never replaced.
    void RunEdit(const QString& stepName, const std::function<TEditResult()>& command);

    // Runs one event handler. A failure that no command caught is reported
    // in the application's error box; the handler stops there and the
    // program goes on. Every handler runs through here.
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
    void miFileSaveClick();
    void miFileSaveAsClick();
    void miFileExitClick();
    void miEditSelectAllClick();
    void miEditClearClick();
    void miEditCentreMapClick();
    // Cut when the sender is miEditCut, Copy for any other.
    void miEditCopyClick(QObject* sender);
    void miEditPasteClick();
    void miEditPropertiesClick();
    void miViewThumbnailClick();
    void miViewGridClick();
    void miHelpAboutClick();

    void sbSelectClick();
    void sbObjectClick();
    void sbBuildingClick();
    void sbFlipXClick();
    void sbFlipYClick();
    // Anti-clockwise when the sender is sbRotateACW, clockwise for any other.
    void sbRotateClick(QObject* sender);

    void grdTilesMouseDown(Qt::MouseButton button);
    void grdTilesMouseMove();
    void grdTilesMouseUp(Qt::MouseButton button);

    bool FormCloseQuery();
    // Opens the first of the dropped files, whatever its extension.
    void WMDropFiles(const QStringList& files);

    TToolStrip Tools;
    TMainMenu Menu;
    // Undo and redo; New and a successful load clear it.
    QUndoStack* History = nullptr;
    TMapView* grdTiles = nullptr;
    TStatusPanels* StatusBar = nullptr;
    bool Tracking = false;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void ConnectHandlers();
    void ChooseSelectTool();
    // Range selection off, and the selection shrunk to its top-left cell.
    void SelectSingleCell();
    // Undo and redo run a step's restore here, guarded like a handler.
    void ReplayStep(const std::function<TEditResult()>& restore);
    // After an undo or redo: Modified unless back at the clean state.
    void HistoryMoved();
    // A drop replaces the document only while no modal dialog and no edit
    // step is up: a dialog may hold a record of the map, and a step records
    // the map it started on. Until then the latest drop waits.
    bool MayReplaceDocument() const;
    void PostPendingDrop();
    void OpenPendingDrop();
    void PaintStroke();
    void ObjectClick(int x, int y);
    // Map holds a new document under name: no history, unmodified, shown afresh.
    void StartDocument(const QString& name);
    bool WriteMap();
    void FitOuterSize();
    void BringToFront();

    TPrompts& Prompts;
    QString FFileName;
    QString FOpenDialogName;
    const QString FStartFolder;
    std::optional<QStringList> FPendingDrop;
    int FEditsRunning = 0;
    bool FRecordingStep = false;
    bool FShownBefore = false;
};
