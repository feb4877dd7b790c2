#include "MapFolder.h"

#include <QDir>
#include <QDirIterator>

namespace {

QDirIterator::IteratorFlags Depth(bool includeSubFolders)
{
    return includeSubFolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;
}

} // namespace

QStringList ListMapFiles(const QString& folder, bool includeSubFolders)
{
    QStringList files;
    QDirIterator found(folder, {QStringLiteral("*.map")}, QDir::Files | QDir::Hidden,
                       Depth(includeSubFolders));
    while (found.hasNext()) {
        const QFileInfo info = found.nextFileInfo();
        if (info.isFile())
            files << info.filePath();
    }
    files.sort();
    return files;
}

QStringList ListFolders(const QString& folder, bool includeSubFolders)
{
    QStringList folders{QDir(folder).absolutePath()};
    if (!includeSubFolders)
        return folders;
    QDirIterator found(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext())
        folders << found.nextFileInfo().absoluteFilePath();
    return folders;
}
