/*
 * Reads a folder's maps on a thread pool and keeps the model in step with the folder. Open and
 * Rescan list the files and pass them to Load, which starts one job per call; jobs may overlap,
 * and FDone and FTotal count across them. Results gather in FReadCards until ShowReadCards moves
 * them to the model. Job signals are handled on this object's thread, so these members need no
 * lock.
 */
#include "MapCollection.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include "MapFolder.h"

namespace {

// Cards read are shown together at this pace, so a fast cache does not repaint per card.
constexpr int ShowIntervalMs = 40;
// A save is a burst of changes in the folder; the folder is looked at once it is over.
constexpr int RescanDelayMs = 150;

} // namespace

TMapCollection::TMapCollection(const std::optional<QString>& cacheFolder, QObject* parent) : QObject(parent)
{
    if (cacheFolder)
        FCache = std::make_unique<TCardCache>(*cacheFolder);
    FShowTimer.setInterval(ShowIntervalMs);
    connect(&FShowTimer, &QTimer::timeout, this, &TMapCollection::ShowReadCards);
    FRescanTimer.setSingleShot(true);
    FRescanTimer.setInterval(RescanDelayMs);
    connect(&FRescanTimer, &QTimer::timeout, this, &TMapCollection::Rescan);
    // Each change restarts the single-shot timer: changes at 0, 60 and 120 ms lead to one rescan
    // at about 270 ms.
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, &FRescanTimer, qOverload<>(&QTimer::start));
}

TMapCollection::~TMapCollection()
{
    // The readers use the cache; none may outlive it.
    Cancel();
    // Cancelling does not interrupt a file already being read, so the wait is needed as well.
    FPool.waitForDone();
}

void TMapCollection::Open(const QString& folder, bool includeSubFolders)
{
    // Must come before the model is reset, so that no result of the former folder arrives among
    // the new rows.
    Cancel();
    FFolder = folder;
    FIncludeSubFolders = includeSubFolders;
    const TMapFolderScan scan = ScanMapFolder(folder, includeSubFolders);
    Watch(scan.Folders);
    FModel.Reset(scan.Files);
    Load(scan.Files);
}

void TMapCollection::Cancel()
{
    for (QFutureWatcher<TMapCard>* job : std::as_const(FJobs)) {
        // Disconnected before anything else, so a late result or finish cannot reach a job no
        // longer in FJobs.
        job->disconnect(this);
        job->cancel();
        job->deleteLater();
    }
    const bool wasLoading = !FJobs.isEmpty();
    // Emptied before ShowReadCards, which then still delivers the cards already read but emits no
    // Progress.
    FJobs.clear();
    ShowReadCards();
    FShowTimer.stop();
    FDone = FTotal = 0;
    if (wasLoading)
        emit LoadingFinished();
}

void TMapCollection::Load(const QStringList& files)
{
    if (files.isEmpty())
        return;
    auto* job = new QFutureWatcher<TMapCard>(this);
    connect(job, &QFutureWatcherBase::resultReadyAt, this, [this, job](int index) { TakeResult(job, index); });
    connect(job, &QFutureWatcherBase::finished, this, [this, job] { JobFinished(job); });
    FJobs << job;
    FTotal += int(files.size());
    const TCardCache* cache = FCache.get();
    // The signals are connected before the future is set, so no result is missed. The workers hold
    // a bare cache pointer, which the destructor keeps valid until they are done.
    job->setFuture(QtConcurrent::mapped(&FPool, files, [cache](const QString& file) { return CachedMapCard(cache, file); }));
    FShowTimer.start();
    emit Progress(FDone, FTotal);
}

void TMapCollection::TakeResult(QFutureWatcher<TMapCard>* job, int index)
{
    FReadCards << job->resultAt(index);
    ++FDone;
}

void TMapCollection::JobFinished(QFutureWatcher<TMapCard>* job)
{
    FJobs.removeOne(job);
    job->deleteLater();
    ShowReadCards();
    if (!FJobs.isEmpty())
        return;
    FShowTimer.stop();
    // Reset only when the last job ends: 3 files added while 10 are loading make a total of 13,
    // and the next load counts from 0.
    FDone = FTotal = 0;
    emit LoadingFinished();
}

void TMapCollection::ShowReadCards()
{
    if (!FReadCards.isEmpty()) {
        FModel.Update(FReadCards);
        FReadCards.clear();
    }
    if (!FJobs.isEmpty())
        emit Progress(FDone, FTotal);
}

void TMapCollection::Watch(const QStringList& folders)
{
    const QStringList watched = FWatcher.directories();
    // Qt warns when asked to remove an empty list of paths.
    if (!watched.isEmpty())
        FWatcher.removePaths(watched);
    FWatcher.addPaths(folders);
}

void TMapCollection::Rescan()
{
    const TMapFolderScan scan = ScanMapFolder(FFolder, FIncludeSubFolders);
    // Only a scan with subfolders can find new folders to watch or lose old ones.
    if (FIncludeSubFolders)
        Watch(scan.Folders);
    const QStringList& files = scan.Files;
    const QSet<QString> present(files.begin(), files.end());
    QStringList gone, changed;
    // Paths are only collected here, as removing rows would change the list being walked. Waiting
    // cards are not compared, since they hold no read result and a job may still bring one.
    for (const TMapCard& card : FModel.Cards()) {
        qint64 size = 0, modified = 0;
        if (!present.contains(card.Path))
            gone << card.Path;
        else if (card.State != TMapCard::TState::Waiting && StatMapFile(card.Path, size, modified) &&
                 (size != card.Size || modified != card.Modified))
            changed << card.Path;
    }
    QStringList added;
    for (const QString& file : files)
        if (FModel.RowOf(file) < 0)
            added << file;
    FModel.Remove(gone);
    // New rows must exist before their cards arrive, because Update drops cards without a row.
    // Changed cards keep their old facts until read again.
    FModel.Add(added);
    Load(added + changed);
}
