/*
 * Rebuilds the menu from scratch at each call, keeping only clearItem, which marks the place the
 * new items go in front of.
 */
#include "RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

// "&1 /maps/a.map" to "1&0 ..."; an ampersand in the path is shown as written.
QString ItemText(int index, const QString& file)
{
    // Index 0 gives "&1" and index 8 "&9"; from 9 on the text is "1&0", so numbers stay distinct
    // for up to ten files.
    const QString number = index < 9 ? "&" + QString::number(index + 1) : "1&0";
    QString path = QDir::toNativeSeparators(file);
    path.replace("&", "&&");
    return number + " " + path;
}

} // namespace

void FillRecentFilesMenu(QMenu& menu, QAction& clearItem, const QStringList& files,
                         const std::function<void(const QString&)>& chosen)
{
    for (QAction* item : menu.actions())
        if (item != &clearItem) {
            menu.removeAction(item);
            delete item;
        }
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        auto* item = new QAction(ItemText(i, file), &menu);
        item->setData(file);
        // The lambda holds its own copies, as it runs long after this call has returned.
        QObject::connect(item, &QAction::triggered, &menu, [chosen, file] { chosen(file); });
        menu.insertAction(&clearItem, item);
    }
    if (!files.isEmpty())
        menu.insertSeparator(&clearItem);
    clearItem.setEnabled(!files.isEmpty());
}
