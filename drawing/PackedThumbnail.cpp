/*
 * Converts a MapSize x MapSize indexed picture to compressed bytes and back, and enlarges or
 * shrinks one for display. Only the indices are packed, so unpacking takes its colours from
 * ThumbnailColourTable.
 */
#include "PackedThumbnail.h"

#include <algorithm>
#include <cstring>

#include "Map.h"
#include "Thumbnail.h"

namespace {

constexpr int PixelCount = MapSize * MapSize;

} // namespace

QByteArray PackThumbnail(const QImage& thumbnail)
{
    QByteArray indices(PixelCount, Qt::Uninitialized);
    for (int y = 0; y < MapSize; ++y)
        std::memcpy(indices.data() + y * MapSize, thumbnail.constScanLine(y), MapSize);
    QByteArray packed = qCompress(indices);
    // qCompress leaves room for the worst case; a collection keeps thousands of these.
    packed.squeeze();
    return packed;
}

QImage UnpackThumbnail(const QByteArray& packed)
{
    const QByteArray indices = qUncompress(packed);
    // Damaged data makes qUncompress return an empty array, which fails here too. Passing also
    // guarantees the range searched below is not empty.
    if (indices.size() != PixelCount)
        return {};
    const auto* first = reinterpret_cast<const uchar*>(indices.constData());
    // An index past the end of the table would have no colour.
    if (*std::max_element(first, first + PixelCount) >= ThumbnailColourTable().size())
        return {};
    QImage thumbnail(MapSize, MapSize, QImage::Format_Indexed8);
    thumbnail.setColorTable(ThumbnailColourTable());
    for (int y = 0; y < MapSize; ++y)
        std::memcpy(thumbnail.scanLine(y), indices.constData() + y * MapSize, MapSize);
    return thumbnail;
}

QImage ScaledThumbnail(const QImage& thumbnail, int size)
{
    // Converted before the size test, so the result is RGB32 at every size.
    const QImage colour = thumbnail.convertToFormat(QImage::Format_RGB32);
    if (size == MapSize)
        return colour;
    return colour.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
