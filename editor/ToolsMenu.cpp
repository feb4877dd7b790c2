/*
 * Fills a menu with checkable items that mirror the tool buttons. A table pairs each tool's id
 * with its item's object name, caption and key, and the loop finds the button by that id, so the
 * strip's buttons must already be in their group. Triggering an item clicks its button, and the
 * button's toggled signal checks the item.
 */
#include "ToolsMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include "ToolStrip.h"

namespace {

struct TToolItem {
    TToolId Id;
    const char* Name;
    const char* Caption;
    Qt::Key Key;
};

// Plain letters: no other command takes a key without Ctrl or Alt, so none of these clash.
const TToolItem ToolItems[] = {
    {TToolId::Select, "miToolsSelect", "&Select", Qt::Key_S}, {TToolId::Draw, "miToolsDraw", "&Draw", Qt::Key_D},
    {TToolId::Brush, "miToolsBrush", "&Brush", Qt::Key_B},    {TToolId::Fill, "miToolsFill", "&Fill", Qt::Key_F},
    {TToolId::Base, "miToolsBase", "B&ase", Qt::Key_A},       {TToolId::Start, "miToolsStart", "S&tart", Qt::Key_T},
    {TToolId::Pill, "miToolsPill", "&Pill", Qt::Key_P},
};

} // namespace

void BuildToolsMenu(QMenu& menu, const TToolStrip& tools)
{
    auto* group = new QActionGroup(&menu);
    for (const TToolItem& row : ToolItems) {
        QAbstractButton* button = tools.ToolGroup->button(static_cast<int>(row.Id));
        QAction* item = menu.addAction(row.Caption);
        item->setObjectName(row.Name);
        item->setShortcut(QKeySequence(row.Key));
        item->setCheckable(true);
        item->setChecked(button->isChecked());
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, button, &QAbstractButton::click);
        // Only a button going down is passed on, since the exclusive action group unchecks the
        // previous item itself. setChecked() does not emit triggered, so the button is not clicked
        // again.
        QObject::connect(button, &QAbstractButton::toggled, item, [item](bool down) {
            if (down)
                item->setChecked(true);
        });
    }
}
