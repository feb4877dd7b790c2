#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// What the program's arguments, `gridmoor [FILE]`, ask for.
struct TCommandLine {
    // Set when the arguments are answered without a window: --help and
    // --version (0), wrong usage (2). Output goes to standard output, Errors
    // to standard error.
    std::optional<int> ExitStatus;
    QString Output;
    QString Errors;
    // The map to open at start, as a full path; empty for none.
    QString FileName;
};

// arguments as QCoreApplication::arguments() gives them, the program first;
// needs an application object. A relative FILE is taken from the working folder.
TCommandLine ParseCommandLine(const QStringList& arguments);
