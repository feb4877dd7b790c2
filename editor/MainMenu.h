#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

// The menu bar MainMenu1. Items carry their control names as object names;
// the File items also carry the platform's standard keys.
struct TMainMenu {
    QAction* miFileNew = nullptr;
    QAction* miFileOpen = nullptr;
    // The recent maps above a separator and Clear Menu, filled by the window.
    QMenu* miFileRecent = nullptr;
    QAction* miFileClearRecent = nullptr;
    QAction* miFileBrowse = nullptr;
    QAction* miFileSave = nullptr;
    QAction* miFileSaveAs = nullptr;
    QAction* miFileExit = nullptr;

    // Follow the history: greyed when empty, named after the step ("&Undo Paint").
    QAction* miEditUndo = nullptr;
    QAction* miEditRedo = nullptr;
    QAction* miEditSelectAll = nullptr;
    QAction* miEditClear = nullptr;
    QAction* miEditProperties = nullptr;
    QAction* miEditCentreMap = nullptr;
    QAction* miEditCut = nullptr;
    QAction* miEditCopy = nullptr;
    QAction* miEditPaste = nullptr;
    QAction* miEditFlipX = nullptr;
    QAction* miEditFlipY = nullptr;
    QAction* miEditRotateACW = nullptr;
    QAction* miEditRotateCW = nullptr;

    QAction* miViewThumbnail = nullptr;
    QAction* miViewCheckMap = nullptr;
    QAction* miViewGrid = nullptr; // check item, unchecked at start
    QAction* miViewOverview = nullptr; // check item, checked at start
    QAction* miViewZoomIn = nullptr;
    QAction* miViewZoomOut = nullptr;
    QAction* miViewActualSize = nullptr;
    QAction* miViewFitMap = nullptr;

    // Filled with the pointer tools by BuildToolsMenu.
    QMenu* Tools = nullptr;

    QAction* miHelpAbout = nullptr;
};

// overviewItem shows and hides the overview panel, and follows it: the panel's own toggle.
TMainMenu BuildMainMenu(QMenuBar& bar, const QUndoStack& history, QAction& overviewItem);
