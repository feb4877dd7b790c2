// The collection browser as the main window offers it: File > Browse Maps and
// opening a card into the editor.
#include <QScreen>

#include "CardCache.h"
#include "MapBrowser.h"
#include "Prompts.h"
#include "WindowPlacement.h"
#include "main.h"

void TMainForm::miFileBrowseClick()
{
    const std::optional<QString> folder = FPrompts.ChooseFolder(this, DialogFolder());
    if (!folder)
        return;
    if (!Browser) {
        Browser = new TMapBrowser(FPrompts, TCardCache::DefaultFolder(), this);
        connect(Browser, &TMapBrowser::OpenRequested, this,
                [this](const QString& path) { Guarded([&] { OpenFromBrowser(path); }); });
        FitOnScreen(*Browser);
    }
    Browser->OpenFolder(*folder);
    Browser->show();
    Browser->raise();
    Browser->activateWindow();
}

void TMainForm::OpenFromBrowser(const QString& path)
{
    FDriver.Cancel();
    // The question about unsaved changes comes up over the map it is about.
    BringToFront();
    if (CheckSave())
        LoadMap(path);
}

void TMainForm::FitOnScreen(QWidget& window) const
{
    // The window manager places the new window but does not shrink it; its frame is taken to
    // be as wide as this window's.
    if (!screen())
        return;
    const QSize frame = frameGeometry().size() - size();
    const QRect kept = KeptInside(QRect(QPoint(), window.size() + frame), screen()->availableGeometry());
    window.resize(kept.size() - frame);
}
