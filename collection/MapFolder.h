#pragma once

#include <QString>
#include <QStringList>

// What one walk of a folder finds.
struct TMapFolderScan {
    // The .map files (any case of the extension), as paths that begin with the folder, in a
    // fixed order. Only regular files count.
    QStringList Files;
    // The folder and the folders walked below it: what to watch.
    QStringList Folders;
};

// Walks folder alone, or with includeSubFolders every folder below it too.
TMapFolderScan ScanMapFolder(const QString& folder, bool includeSubFolders);

// The .map files of ScanMapFolder.
QStringList ListMapFiles(const QString& folder, bool includeSubFolders);
