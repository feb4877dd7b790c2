#pragma once

#include <functional>

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "MainMenu.h"
#include "Map.h"
#include "ToolStrip.h"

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

    explicit TMainForm(TPrompts& prompts, QWidget* parent = nullptr);

    // The document.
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

    void UpdateStatus();
    void InvalidateTile(int x, int y, bool block);

    // Runs one event handler. A failure that no command caught is reported
    // in the application's error box; the handler stops there and the
    // program goes on. Every handler runs through here.
    void Guarded(const std::function<void()>& handler);
    template <class TSender, class TSignal>
    void ConnectGuarded(TSender* sender, TSignal signal, void (TMainForm::*handler)())
    {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    }

    void miFileNewClick();
    void miFileOpenClick();
    void miFileSaveClick();
    void miFileSaveAsClick();
    void miFileExitClick();
    void miViewGridClick();
    void miHelpAboutClick();

    void sbSelectClick();
    void sbObjectClick();
    void sbBuildingClick();

    void grdTilesMouseDown(Qt::MouseButton button);
    void grdTilesMouseMove();
    void grdTilesMouseUp(Qt::MouseButton button);

    bool FormCloseQuery();
    // Opens the first of the dropped files, whatever its extension.
    void WMDropFiles(const QStringList& files);

    TToolStrip Tools;
    TMainMenu Menu;
    TMapView* grdTiles = nullptr;
    TStatusPanels* StatusBar = nullptr;
    bool Tracking = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void ConnectHandlers();
    void ChooseSelectTool();
    bool WriteMap();
    void FitOuterSize();
    void BringToFront();

    TPrompts& Prompts;
    QString FFileName;
    QString FOpenDialogName;
    bool FShownBefore = false;
};
