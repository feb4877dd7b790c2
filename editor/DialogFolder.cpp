/*
 * Chooses a folder for file dialogs; an open file's folder is taken from its path unchecked, while
 * startFolder is tested on disk.
 */
#include "DialogFolder.h"

#include <QDir>
#include <QFileInfo>

QString FileDialogFolder(const QString& openFile, const QString& startFolder)
{
    if (!openFile.isEmpty())
        return QFileInfo(openFile).absolutePath();
    const QFileInfo start(startFolder);
    if (start.isDir() && start.isWritable())
        return start.absoluteFilePath();
    return QDir::homePath();
}
