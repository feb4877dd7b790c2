#pragma once

#include <QString>
#include <QStringList>

// The .map files (any case of the extension) directly in folder, or in it and every
// folder below it, as paths that begin with folder, in a fixed order. Only regular files count.
QStringList ListMapFiles(const QString& folder, bool includeSubFolders);

// The folder and, with includeSubFolders, every folder below it: what to watch.
QStringList ListFolders(const QString& folder, bool includeSubFolders);
