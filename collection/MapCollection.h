#pragma once

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>

#include "CardCache.h"
#include "CardModel.h"

// A folder of maps as cards: every card appears at once as waiting, and takes its
// facts as a thread pool reads the files, through the cache when there is one. While
// the folder is open, a map saved, added, renamed or removed there changes its card.
class TMapCollection : public QObject {
    Q_OBJECT

public:
    // Without a cache folder every file is read.
    explicit TMapCollection(const std::optional<QString>& cacheFolder, QObject* parent = nullptr);
    ~TMapCollection() override;

    TMapCardModel& Model() { return FModel; }
    const QString& Folder() const { return FFolder; }

    void Open(const QString& folder, bool includeSubFolders);
    // Stops reading; the cards not read yet stay waiting.
    void Cancel();
    bool Loading() const { return !FJobs.isEmpty(); }

signals:
    // Of the files being read since loading last began.
    void Progress(int done, int total);
    void LoadingFinished();

private:
    void Load(const QStringList& files);
    void TakeResult(QFutureWatcher<TMapCard>* job, int index);
    void JobFinished(QFutureWatcher<TMapCard>* job);
    void ShowReadCards();
    // Follows exactly these folders.
    void Watch(const QStringList& folders);
    void Rescan();

    std::unique_ptr<TCardCache> FCache;
    TMapCardModel FModel;
    QThreadPool FPool;
    QFileSystemWatcher FWatcher;
    QTimer FShowTimer;
    QTimer FRescanTimer;
    QString FFolder;
    bool FIncludeSubFolders = false;
    QList<QFutureWatcher<TMapCard>*> FJobs;
    QList<TMapCard> FReadCards;
    int FDone = 0;
    int FTotal = 0;
};
