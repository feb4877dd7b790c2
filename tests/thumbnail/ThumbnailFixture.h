#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include "Map.h"
#include "MapFixtures.h"

// Land with every kind of terrain and all three kinds of object, some sharing a cell.
inline TMap MixedMap()
{
    TMap map;
    for (int x = 20; x < 236; ++x)
        for (int y = 20; y < 236; ++y)
            map.Cells[x][y] = static_cast<uint8_t>((x * 7 + y * 3) % 17);
    AddPill(map, 30, 40);
    AddBase(map, 30, 40);
    AddStart(map, 50, 60);
    AddBase(map, 70, 80);
    return map;
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
