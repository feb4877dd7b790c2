/*
 * Walks a folder once with a directory iterator and splits what it meets into map files and
 * folders. ListMapFiles does the same walk and keeps only the files.
 */
#include "MapFolder.h"

#include <QDir>
#include <QDirIterator>

TMapFolderScan ScanMapFolder(const QString& folder, bool includeSubFolders)
{
    TMapFolderScan scan;
    scan.Folders << QDir(folder).absolutePath();
    QDirIterator found(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                       includeSubFolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (found.hasNext()) {
        const QFileInfo info = found.nextFileInfo();
        if (info.isDir()) {
            if (includeSubFolders)
                scan.Folders << info.absoluteFilePath();
        } else if (info.isFile() && info.fileName().endsWith(QStringLiteral(".map"), Qt::CaseInsensitive)) {
            scan.Files << info.filePath();
        }
    }
    // The iterator gives no fixed order, so this sort is what makes repeated walks of an unchanged
    // folder agree.
    scan.Files.sort();
    return scan;
}

QStringList ListMapFiles(const QString& folder, bool includeSubFolders)
{
    return ScanMapFolder(folder, includeSubFolders).Files;
}
