// What the window remembers between runs: its place and panels, the grid lines and the
// recent files.
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QSettings>

#include "MapView.h"
#include "RecentFilesMenu.h"
#include "Settings.h"
#include "StoreSetting.h"
#include "WindowPlacement.h"
#include "main.h"

void TMainForm::RestoreSettings()
{
    const QSettings settings;
    // With nothing stored, the byte array is empty and restoreGeometry returns false, so
    // FPlacementRestored tells whether a placement was taken.
    FPlacementRestored = restoreGeometry(settings.value(SettingsKey::WindowGeometry).toByteArray());
    // restoreState finds the panels by object name, so they must be built and named before this
    // runs.
    restoreState(settings.value(SettingsKey::WindowState).toByteArray());
    // The panel's item learns of a panel hidden before the window is up only here.
    Menu.miViewOverview->setChecked(!OverviewDock->isHidden());
    if (settings.value(SettingsKey::GridLines).toBool()) {
        grdTiles->SetGridLines(true);
        Menu.miViewGrid->setChecked(true);
    }
    ShowRecentFiles();
}

void TMainForm::SaveSettings() const
{
    QSettings settings;
    StoreSetting(settings, SettingsKey::WindowGeometry, saveGeometry());
    StoreSetting(settings, SettingsKey::WindowState, saveState());
}

void TMainForm::KeepOnScreen()
{
    if (!screen() || isMaximized() || isFullScreen())
        return;
    const QRect frame = frameGeometry();
    const QRect kept = KeptInside(frame, screen()->availableGeometry());
    if (kept == frame)
        return;
    // resize takes the size without the window frame, so the frame's share comes off first: an 816
    // by 639 frame round an 800 by 600 window, kept at 816 by 600, gives 800 by 561. move places
    // the frame's own corner and needs no such step.
    resize(kept.size() - (frame.size() - size()));
    move(kept.topLeft());
}

void TMainForm::RememberFile(const QString& name)
{
    FRecentFiles.Add(QFileInfo(name).absoluteFilePath());
    ShowRecentFiles();
}

void TMainForm::ShowRecentFiles()
{
    FillRecentFilesMenu(*Menu.miFileRecent, *Menu.miFileClearRecent, FRecentFiles.Files(),
                        [this](const QString& name) {
                            FDriver.Cancel();
                            Guarded([this, &name] { OpenRecent(name); });
                        });
}

void TMainForm::OpenRecent(const QString& name)
{
    // The order matters: a false CheckSave stops before loading, and the file is looked for only
    // after LoadMap fails. A file that exists but did not load stays listed.
    if (!CheckSave() || LoadMap(name) || QFileInfo::exists(name))
        return;
    FRecentFiles.Remove(name);
    ShowRecentFiles();
}

void TMainForm::miFileClearRecentClick()
{
    FRecentFiles.Clear();
    ShowRecentFiles();
}
