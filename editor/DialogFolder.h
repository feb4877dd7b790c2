#pragma once

#include <QString>

// Where the file dialogs start: the folder of the open file (openFile empty
// for an untitled document), else startFolder, the folder the program was
// started in, when it can be written there, else the user's home folder.
QString FileDialogFolder(const QString& openFile, const QString& startFolder);
