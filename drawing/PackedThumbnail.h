#pragma once

#include <QByteArray>
#include <QImage>

// A thumbnail held small, for collections of thousands of maps: its 65,536
// colour indices compressed. Unpacking gives the thumbnail back exactly, or a
// null picture when the bytes are damaged.
QByteArray PackThumbnail(const QImage& thumbnail);
QImage UnpackThumbnail(const QByteArray& packed);

// The thumbnail at size x size pixels, as cards and contact sheets show it.
QImage ScaledThumbnail(const QImage& thumbnail, int size);
