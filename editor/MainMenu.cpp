/*
 * Fills the menu bar and returns pointers to the items, so that the caller can connect and update
 * them; no item is connected to a command here. Menus and items appear in the order in which they
 * are added. The bar owns the menus and the menus own the items made for them, so the returned
 * pointers must not outlive the bar. The overview item is the exception: it comes from the caller
 * and is only added.
 */
#include "MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace {

// Adding an action to a menu does not pass ownership, so item must already have an owner that
// outlives its use here. The menu shows the first shortcut of the list, though all of them work;
// an empty list leaves the item without keys.
QAction* AddAction(QMenu& menu, QAction* item, const char* name, const QList<QKeySequence>& shortcuts)
{
    menu.addAction(item);
    item->setObjectName(name);
    item->setShortcuts(shortcuts);
    return item;
}

// The menu is the parent of the new action and deletes it with itself.
QAction* AddItem(QMenu& menu, const char* name, const QString& caption, const QList<QKeySequence>& shortcuts = {})
{
    return AddAction(menu, new QAction(caption, &menu), name, shortcuts);
}

// The platform's keys for key; where it names none (Save As and Quit on a
// plain X11 session), the keys that Linux desktops agree on.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& common)
{
    // A platform may bind several keys to one command, and all are kept. The fallback counts only
    // when there are none: Save As then gets Ctrl+Shift+S.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{common} : keys;
}

} // namespace

TMainMenu BuildMainMenu(QMenuBar& bar, const QUndoStack& history, QAction& overviewItem)
{
    TMainMenu menu;

    QMenu& file = *bar.addMenu("&File");
    menu.miFileNew = AddItem(file, "miFileNew", "&New", StandardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    menu.miFileOpen = AddItem(file, "miFileOpen", "&Open...", StandardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    menu.miFileRecent = file.addMenu("Open &Recent");
    menu.miFileRecent->setObjectName("miFileRecent");
    // The submenu starts with this item alone.
    menu.miFileClearRecent = AddItem(*menu.miFileRecent, "miFileClearRecent", "Clear Menu");
    menu.miFileBrowse = AddItem(file, "miFileBrowse", "&Browse Maps...", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
    menu.miFileSave = AddItem(file, "miFileSave", "&Save", StandardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    menu.miFileSaveAs = AddItem(file, "miFileSaveAs", "Save &As...",
                                StandardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file.addSeparator();
    menu.miFileExit = AddItem(file, "miFileExit", "E&xit", StandardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));

    QMenu& edit = *bar.addMenu("&Edit");
    // The stack's own action: it is enabled only while there is a step to undo, and its text takes
    // in the step's name, so a step called "Clear" reads "Undo Clear". Caption and state therefore
    // need no upkeep elsewhere.
    menu.miEditUndo = AddAction(edit, history.createUndoAction(&edit, "&Undo"), "miEditUndo",
                                {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Both common redo keys work; Ctrl+Y, being first, is the one shown.
    menu.miEditRedo = AddAction(edit, history.createRedoAction(&edit, "&Redo"), "miEditRedo",
                                {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit.addSeparator();
    menu.miEditSelectAll = AddItem(edit, "miEditSelectAll", "Select &All", {QKeySequence(Qt::CTRL | Qt::Key_A)});
    menu.miEditClear = AddItem(edit, "miEditClear", "C&lear", {QKeySequence(Qt::Key_Delete)});
    // Either Enter key serves; the keypad's comes first so the menu reads "Alt+Enter".
    menu.miEditProperties = AddItem(edit, "miEditProperties", "&Object Properties",
                                    {QKeySequence(Qt::ALT | Qt::Key_Enter), QKeySequence(Qt::ALT | Qt::Key_Return)});
    menu.miEditCentreMap = AddItem(edit, "miEditCentreMap", "Centre &Map");
    edit.addSeparator();
    menu.miEditCut = AddItem(edit, "miEditCut", "Cu&t", {QKeySequence(Qt::CTRL | Qt::Key_X)});
    menu.miEditCopy = AddItem(edit, "miEditCopy", "&Copy", {QKeySequence(Qt::CTRL | Qt::Key_C)});
    menu.miEditPaste = AddItem(edit, "miEditPaste", "&Paste", {QKeySequence(Qt::CTRL | Qt::Key_V)});
    edit.addSeparator();
    // Plain letters without Ctrl or Alt. Z turns right and Shift+Z left, so these keys are taken
    // for the whole window: a second item with the same shortcut would make it ambiguous, and
    // neither would be triggered.
    menu.miEditFlipX = AddItem(edit, "miEditFlipX", "Flip &Horizontally", {QKeySequence(Qt::Key_X)});
    menu.miEditFlipY = AddItem(edit, "miEditFlipY", "Flip &Vertically", {QKeySequence(Qt::Key_Y)});
    menu.miEditRotateACW = AddItem(edit, "miEditRotateACW", "Rotate L&eft", {QKeySequence(Qt::SHIFT | Qt::Key_Z)});
    menu.miEditRotateCW = AddItem(edit, "miEditRotateCW", "Rotate Ri&ght", {QKeySequence(Qt::Key_Z)});

    QMenu& view = *bar.addMenu("&View");
    menu.miViewThumbnail = AddItem(view, "miViewThumbnail", "Thumbnail...");
    menu.miViewCheckMap = AddItem(view, "miViewCheckMap", "Chec&k Map...", {QKeySequence(Qt::CTRL | Qt::Key_K)});
    view.addSeparator();
    menu.miViewGrid = AddItem(view, "miViewGrid", "&Grid");
    // Starts without a tick, unlike the overview below.
    menu.miViewGrid->setCheckable(true);
    // The caller's action joins the menu under this name and caption and with no shortcut; the
    // empty list also clears any it had.
    menu.miViewOverview = AddAction(view, &overviewItem, "miViewOverview", {});
    menu.miViewOverview->setText("O&verview");
    menu.miViewOverview->setCheckable(true);
    // If this changes the state, toggled() is emitted, so whatever the caller has connected
    // already hears of it.
    menu.miViewOverview->setChecked(true);
    view.addSeparator();
    // Ctrl+= is Ctrl++ without Shift on keyboards that put + over =.
    menu.miViewZoomIn = AddItem(view, "miViewZoomIn", "Zoom &In",
                                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    menu.miViewZoomOut = AddItem(view, "miViewZoomOut", "Zoom &Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    menu.miViewActualSize = AddItem(view, "miViewActualSize", "&Actual Size", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    menu.miViewFitMap = AddItem(view, "miViewFitMap", "&Fit Map", {QKeySequence(Qt::CTRL | Qt::Key_9)});

    // Left empty and handed to the caller. It is made at this point because the order of the
    // addMenu() calls puts it between View and Help.
    menu.Tools = bar.addMenu("&Tools");

    QMenu& help = *bar.addMenu("&Help");
    menu.miHelpAbout = AddItem(help, "miHelpAbout", "&About...");
    return menu;
}
