#include "CardReading.h"

#include <QtConcurrent/QtConcurrentMap>

#include "CardCache.h"

QList<TMapCard> ReadMapCards(const QStringList& files, const TCardCache* cache)
{
    return QtConcurrent::blockingMapped<QList<TMapCard>>(
        files, [cache](const QString& file) { return CachedMapCard(cache, file); });
}
