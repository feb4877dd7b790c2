#pragma once

class QAction;
class QMenuBar;

// The menu bar MainMenu1. Items carry their control names as object names.
struct TMainMenu {
    QAction* miFileNew = nullptr;
    QAction* miFileOpen = nullptr;
    QAction* miFileSave = nullptr;
    QAction* miFileSaveAs = nullptr;
    QAction* miFileExit = nullptr;

    QAction* miEditSelectAll = nullptr;
    QAction* miEditClear = nullptr;
    QAction* miEditProperties = nullptr;
    QAction* miEditCentreMap = nullptr;
    QAction* miEditCut = nullptr;
    QAction* miEditCopy = nullptr;
    QAction* miEditPaste = nullptr;

    QAction* miViewThumbnail = nullptr;
    QAction* miViewGrid = nullptr; // check item, unchecked at start

    QAction* miHelpAbout = nullptr;
};

TMainMenu BuildMainMenu(QMenuBar& bar);
