#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// Fills menu with one item for each file, numbered 1 to 0 for the keyboard, above a
// separator and clearItem, which is greyed when there are none. chosen runs with the file
// of the item chosen. The items of an earlier filling go.
void FillRecentFilesMenu(QMenu& menu, QAction& clearItem, const QStringList& files,
                         const std::function<void(const QString&)>& chosen);
