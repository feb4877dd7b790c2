#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct TSheetEntry {
    QImage Thumbnail;
    QString Name;
};

// The thumbnails in a grid of columns, row by row, each at size x size pixels
// (as ScaledThumbnail makes it) with its name under it. The names need the
// fonts of a running QGuiApplication.
class TContactSheet {
public:
    TContactSheet(int count, int columns, int size);

    QImage Draw(const QList<TSheetEntry>& entries) const;
    // Where entry index's picture stands on the sheet.
    QRect PictureRect(int index) const;

    static constexpr int Gap = 8;
    static constexpr int NameHeight = 18;

private:
    int FCount;
    int FColumns;
    int FSize;
};
