/*
 * Reads the list from the settings once, at construction, and writes the whole list back when it
 * is edited.
 */
#include "RecentFiles.h"

#include <QSettings>

#include "Settings.h"
#include "StoreSetting.h"

TRecentFiles::TRecentFiles() : FFiles(QSettings().value(SettingsKey::RecentFiles).toStringList())
{
    // What was stored is tidied in memory only; the settings keep it until the next Store.
    FFiles.removeAll(QString());
    FFiles.removeDuplicates();
    KeepLimit();
}

void TRecentFiles::Add(const QString& path)
{
    // Removing first moves a known path to the front instead of listing it twice.
    FFiles.removeAll(path);
    FFiles.prepend(path);
    KeepLimit();
    Store();
}

void TRecentFiles::KeepLimit()
{
    while (FFiles.size() > Limit)
        FFiles.removeLast();
}

void TRecentFiles::Remove(const QString& path)
{
    if (FFiles.removeAll(path) > 0)
        Store();
}

void TRecentFiles::Clear()
{
    FFiles.clear();
    Store();
}

void TRecentFiles::Store() const
{
    QSettings settings;
    StoreSetting(settings, SettingsKey::RecentFiles, FFiles);
}
