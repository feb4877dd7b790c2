#pragma once

#include <QImage>
#include <QString>

// A picture with the file name (without ".png") it is built in under.
struct TNamedPicture {
    QString Name;
    QImage Picture;
};
