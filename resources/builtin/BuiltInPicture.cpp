#include "BuiltInPicture.h"

#include <QPixmap>
#include <QResource>
#include <QString>

#include <cstring>

#include "PictureLayout.h"

QImage BuiltInPicture(const char* name)
{
    // Built in uncompressed, so the resource's bytes are the pixels.
    const QResource resource(QStringLiteral(":/pictures/%1.pixels").arg(QLatin1String(name)));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof(TPictureHeader)))
        return QImage();
    TPictureHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
    const uchar* pixels = resource.data() + sizeof header;
    // The resource's bytes need not be aligned as a picture's rows must be:
    // the rows are copied once into a picture of its own.
    QImage picture(int(header.Width), int(header.Height), QImage::Format(header.Format));
    const qsizetype rowBytes = picture.bytesPerLine();
    if (resource.size() < qint64(sizeof header) + rowBytes * picture.height())
        return QImage();
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y), pixels + y * rowBytes, rowBytes);
    return picture;
}

QIcon BuiltInIcon(const char* name) { return QIcon(QPixmap::fromImage(BuiltInPicture(name))); }
