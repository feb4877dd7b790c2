/*
 * Turns a map file into a card. ReadMapCard starts from a waiting card, notes the file's size and
 * time, then loads the map for its facts and packed picture. A standard exception on the way
 * becomes a Failed card with its reason instead of reaching the caller.
 */
#include "MapCard.h"

#include <exception>
#include <new>

#include <QFile>
#include <QFileInfo>

#include "Map.h"
#include "PackedThumbnail.h"
#include "Thumbnail.h"

QString TMapCard::Name() const
{
    return QFileInfo(Path).fileName();
}

TMapCard::TCheckResult TMapCard::Check() const
{
    if (Summary.Errors > 0)
        return TCheckResult::Error;
    return Summary.Warnings > 0 ? TCheckResult::Warning : TCheckResult::Clean;
}

QImage TMapCard::Thumbnail() const
{
    return State == TState::Read ? UnpackThumbnail(Picture) : QImage();
}

TMapCard WaitingCard(const QString& path)
{
    TMapCard card;
    card.Path = path;
    return card;
}

bool StatMapFile(const QString& path, qint64& size, qint64& modified)
{
    const QFileInfo info(path);
    // The outputs stay untouched here, so a card for a missing file keeps size and time 0.
    if (!info.isFile())
        return false;
    size = info.size();
    modified = info.lastModified().toMSecsSinceEpoch();
    return true;
}

TMapCard ReadMapCard(const QString& path)
{
    TMapCard card = WaitingCard(path);
    // Taken before the load: if the file is written meanwhile, the card keeps the older values and
    // a later comparison sees the change.
    StatMapFile(path, card.Size, card.Modified);
    try {
        TMap map;
        map.LoadFromFile(QFile::encodeName(path).toStdString());
        card.Summary = SummarizeMap(map);
        card.Picture = PackThumbnail(BuildThumbnail(map));
        card.State = TMapCard::TState::Read;
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler has to come first.
        card.State = TMapCard::TState::Failed;
        card.Failure = QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        card.State = TMapCard::TState::Failed;
        card.Failure = QString::fromLocal8Bit(error.what());
    }
    return card;
}
