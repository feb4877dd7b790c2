#include "BuiltPictures.h"

#include <QString>

QImage Picture(const char* name) { return QImage(QString(":/pictures/%1.png").arg(name)); }

QImage Tile(const QImage& sheet, int tile)
{
    return sheet.copy(1 + 16 * (tile % 16), 1 + 16 * (tile / 16), 16, 16);
}
