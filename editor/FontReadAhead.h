#pragma once

#include <QFuture>

// Reads the desktop's font database on another thread from the moment it is made. Reading
// it takes about as long as building the main window, and the first text that is
// measured waits for it: begun first, it is mostly read by then. Waits for the reading
// as it goes, so the application outlives it.
class TFontReadAhead {
public:
    TFontReadAhead();
    ~TFontReadAhead();
    TFontReadAhead(const TFontReadAhead&) = delete;
    TFontReadAhead& operator=(const TFontReadAhead&) = delete;

private:
    QFuture<void> FReading;
};
