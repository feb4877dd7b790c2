/*
 * Keeps map cards as files in one folder, each named by the hash of its map's path. CachedMapCard
 * stats the map, asks Find for a card that still fits, and otherwise reads the map and hands the
 * card to Store. The bytes carry no field names, so encoding and decoding must agree on field
 * order, field widths and stream version.
 */
#include "CardCache.h"

#include <cstdio>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

constexpr quint32 EntryMagic = 0x474D4344; // "GMCD"
// Raise this when the fields or their order change: DecodeEntry then turns down the entries
// written before, and their maps are read again.
constexpr quint16 EntryVersion = 2;
constexpr QCryptographicHash::Algorithm DigestKind = QCryptographicHash::Sha1;

QDataStream& operator<<(QDataStream& out, const TMapSummary& summary)
{
    return out << qint32(summary.Pills) << qint32(summary.Bases) << qint32(summary.Starts)
               << qint32(summary.LandCells) << qint32(summary.Errors) << qint32(summary.Warnings)
               << qint32(summary.Notes) << quint8(summary.Symmetry) << summary.SymmetryPercent;
}

QDataStream& operator>>(QDataStream& in, TMapSummary& summary)
{
    // Read in the order the writer above uses, then placed by position, so the order must also
    // match the members of TMapSummary.
    qint32 fields[7] = {};
    for (qint32& field : fields)
        in >> field;
    quint8 symmetry = 0;
    double percent = 0;
    in >> symmetry >> percent;
    // The check takes QuarterTurns as the highest mode. A larger byte marks the stream corrupt,
    // which makes DecodeEntry drop the whole entry.
    if (symmetry > quint8(TSymmetryMode::QuarterTurns))
        in.setStatus(QDataStream::ReadCorruptData);
    summary = {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], TSymmetryMode(symmetry), percent};
    return in;
}

QByteArray EncodeEntry(const TMapCard& card)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << EntryMagic << EntryVersion << card.Path << card.Size << card.Modified << quint8(card.State)
        << card.Failure << card.Summary << card.Picture;
    // The digest covers all bytes before it: a payload of 500 bytes makes an entry of 520, as
    // SHA-1 gives 20.
    return payload + QCryptographicHash::hash(payload, DigestKind);
}

std::optional<TMapCard> DecodeEntry(const QByteArray& bytes)
{
    const int digestSize = QCryptographicHash::hashLength(DigestKind);
    // Keeps the subtraction below from going negative for an empty or very short file.
    if (bytes.size() < digestSize)
        return std::nullopt;
    const QByteArray payload = bytes.left(bytes.size() - digestSize);
    if (QCryptographicHash::hash(payload, DigestKind) != bytes.right(digestSize))
        return std::nullopt;
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    quint8 state = 0;
    TMapCard card;
    in >> magic >> version >> card.Path >> card.Size >> card.Modified >> state >> card.Failure >> card.Summary >>
        card.Picture;
    // A short payload shows in the status and a long one in atEnd. Only Read and Failed are
    // results worth keeping, so a Waiting state is refused before the cast below.
    if (in.status() != QDataStream::Ok || !in.atEnd() || magic != EntryMagic || version != EntryVersion ||
        (state != quint8(TMapCard::TState::Read) && state != quint8(TMapCard::TState::Failed)))
        return std::nullopt;
    card.State = TMapCard::TState(state);
    return card;
}

} // namespace

TCardCache::TCardCache(QString folder) : FFolder(std::move(folder)) {}

QString TCardCache::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/cards");
}

QString TCardCache::EntryName(const QString& path) const
{
    // Hashing gives a flat name of fixed length, whatever separators or characters the path holds.
    return FFolder + '/' + QCryptographicHash::hash(path.toUtf8(), DigestKind).toHex() + QStringLiteral(".card");
}

std::optional<TMapCard> TCardCache::Find(const QString& path, qint64 size, qint64 modified) const
{
    QFile file(EntryName(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<TMapCard> card = DecodeEntry(file.readAll());
    // The path is compared too, since the file name holds just its hash.
    if (!card || card->Path != path || card->Size != size || card->Modified != modified)
        return std::nullopt;
    return card;
}

void TCardCache::Store(const TMapCard& card) const
{
    // A complete entry replaces the old one in one rename, so a reader never sees half of one.
    // Nothing is synced to disk: an entry lost in a crash is only read again.
    if (!QDir().mkpath(FFolder))
        return;
    // Made in the cache folder itself, so the rename below stays within one file system.
    QTemporaryFile entry(FFolder + QStringLiteral("/entry-XXXXXX"));
    if (!entry.open())
        return;
    const QByteArray bytes = EncodeEntry(card);
    // Without the flush, buffered bytes could be missing from the file when it takes its final
    // name. On an early return the temporary file deletes itself.
    if (entry.write(bytes) != bytes.size() || !entry.flush())
        return;
    // Auto-removal is switched off only after the rename has worked; if it fails, the destructor
    // still clears the temporary file away.
    if (std::rename(QFile::encodeName(entry.fileName()).constData(), QFile::encodeName(EntryName(card.Path)).constData()) == 0)
        entry.setAutoRemove(false);
}

TMapCard CachedMapCard(const TCardCache* cache, const QString& path)
{
    qint64 size = 0, modified = 0;
    const bool cacheable = cache && StatMapFile(path, size, modified);
    if (cacheable)
        if (std::optional<TMapCard> card = cache->Find(path, size, modified))
            return *card;
    TMapCard card = ReadMapCard(path);
    // A file that changed while it was read is read again next time.
    if (cacheable && card.Size == size && card.Modified == modified)
        cache->Store(card);
    return card;
}
