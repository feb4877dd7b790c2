#include "CardReading.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include "CardCache.h"

QList<TMapCard> ReadMapCards(const QStringList& files, const TCardCache* cache)
{
    // A pool of its own: the global one ends with the application, and a command may
    // run before one is made or after it is gone.
    QThreadPool pool;
    return QtConcurrent::blockingMapped<QList<TMapCard>>(
        &pool, files, [cache](const QString& file) { return CachedMapCard(cache, file); });
}
