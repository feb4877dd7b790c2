#include "PngWriter.h"

#include <QBuffer>
#include <QImageWriter>

#include "MapError.h"

namespace {

// Qt's PNG writer turns quality into the zlib level, 100 - quality in 9
// steps. 50 is level 4: a render's file comes out a third to a half the
// size of the full-colour one at the default level 6, in a sixth of its
// time. Level 3 is twice as fast again on dense maps, but an empty map's
// file would then be barely smaller than full colour's.
constexpr int PngQuality = 50;

} // namespace

std::vector<uint8_t> EncodePng(const QImage& picture)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(PngQuality);
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(picture))
        throw EMapError("Cannot encode the picture as PNG: " + writer.errorString().toStdString());
    return std::vector<uint8_t>(encoded.begin(), encoded.end());
}
