/*
 * Lays named thumbnails out on one white sheet. PictureRect alone fixes where each picture goes,
 * and Draw sizes the sheet from the same grid and centres each name below its picture.
 */
#include "ContactSheet.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "PackedThumbnail.h"

// At least one column even for a count of 0, since both methods divide by FColumns.
TContactSheet::TContactSheet(int count, int columns, int size)
    : FCount(count), FColumns(std::max(1, std::min(columns, count))), FSize(size)
{
}

QRect TContactSheet::PictureRect(int index) const
{
    const int column = index % FColumns, row = index / FColumns;
    return QRect(Gap + column * (FSize + Gap), Gap + row * (FSize + NameHeight + Gap), FSize, FSize);
}

QImage TContactSheet::Draw(const QList<TSheetEntry>& entries) const
{
    // Rounded up: 7 entries in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (FCount + FColumns - 1) / FColumns;
    QImage sheet(Gap + FColumns * (FSize + Gap), Gap + rows * (FSize + NameHeight + Gap), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(NameHeight - 6);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 0; i < std::min<int>(FCount, int(entries.size())); ++i) {
        const QRect picture = PictureRect(i);
        painter.drawImage(picture.topLeft(), ScaledThumbnail(entries[i].Thumbnail, FSize));
        // QRect's bottom() is the last row inside it, hence the + 1.
        const QRect name(picture.left(), picture.bottom() + 1, FSize, NameHeight);
        painter.setPen(Qt::black);
        painter.drawText(name, Qt::AlignCenter, metrics.elidedText(entries[i].Name, Qt::ElideMiddle, FSize));
    }
    return sheet;
}
