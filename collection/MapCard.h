#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QString>

#include "MapSummary.h"

// One map file of a collection as its card shows it: the file as it was when
// read, the map's facts and its thumbnail, packed.
struct TMapCard {
    enum class TState : quint8 { Waiting, Read, Failed };
    enum class TCheckResult { Clean, Warning, Error };

    QString Path;
    qint64 Size = 0;
    qint64 Modified = 0; // milliseconds since the epoch
    TState State = TState::Waiting;
    QString Failure; // why a file could not be read
    TMapSummary Summary;
    QByteArray Picture; // PackThumbnail's bytes

    QString Name() const;
    // The worst the map check found; notes alone leave a map clean.
    TCheckResult Check() const;
    // The map's thumbnail; a null picture unless the card is read.
    QImage Thumbnail() const;
};

Q_DECLARE_METATYPE(const TMapCard*)

// A card not read yet: the path alone.
TMapCard WaitingCard(const QString& path);

// Reads the map file into a card: its facts and picture, or why it cannot be read.
TMapCard ReadMapCard(const QString& path);

// Size and modification time as a card keeps them; false when path is no regular file.
bool StatMapFile(const QString& path, qint64& size, qint64& modified);
