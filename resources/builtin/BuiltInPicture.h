#pragma once

#include <QIcon>
#include <QImage>

// A picture built into the program, by name ("tiles", "tool-draw"). It is
// held in the form Qt paints from, so nothing is decoded when it is asked
// for. An unknown name gives a null image.
QImage BuiltInPicture(const char* name);

// The picture as an icon: each state's pixmap is made once, not read from a file.
QIcon BuiltInIcon(const char* name);
