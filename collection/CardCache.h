#pragma once

#include <optional>

#include <QString>

#include "MapCard.h"

// Cards kept on disk between runs, one file each, found by the map's path and
// valid only while the map file has the size and modification time it had when
// read. An entry that is missing, stale or damaged is simply not found, and the
// next Store replaces it. Safe to use from several threads at once.
class TCardCache {
public:
    explicit TCardCache(QString folder);

    // The user's cache folder for cards.
    static QString DefaultFolder();

    const QString& Folder() const { return FFolder; }

    std::optional<TMapCard> Find(const QString& path, qint64 size, qint64 modified) const;
    // A failure to write leaves the cache without the card, and says nothing.
    void Store(const TMapCard& card) const;

private:
    QString EntryName(const QString& path) const;

    QString FFolder;
};

// The card of path from the cache when the file has not changed since, otherwise
// read from the file and stored; without a cache, always read.
TMapCard CachedMapCard(const TCardCache* cache, const QString& path);
