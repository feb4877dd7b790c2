// The collection browser as the main window offers it: File > Browse Maps and
// opening a card into the editor.
#include "CardCache.h"
#include "MapBrowser.h"
#include "Prompts.h"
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
