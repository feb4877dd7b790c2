// Draws every picture of the program into the folder named on the command line.

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <exception>
#include <vector>

#include "AppIcons.h"
#include "Banner.h"
#include "CheckPictures.h"
#include "Emblem.h"
#include "MinePictures.h"
#include "NamedPicture.h"
#include "PictureLayout.h"
#include "TileSheet.h"
#include "ToolPictures.h"

namespace {

// Gathers the pictures in the order main writes them. The tile sheet is drawn once and handed to
// both the banner and the tool pictures, so they show the same tiles as the sheet itself.
std::vector<TNamedPicture> DrawAllPictures()
{
    const QImage tileSheet = DrawTileSheet();
    std::vector<TNamedPicture> pictures = {
        {"tiles", tileSheet},
        {"mine", DrawMinePicture()},
        {"minemask", DrawMineMask()},
        {"emblem", DrawEmblem()},
        {"banner", DrawBanner(tileSheet)},
    };
    // The loop takes each element by non-const reference so that its name and picture can be moved
    // into the list.
    for (TNamedPicture& tool : DrawToolPictures(tileSheet))
        pictures.push_back(std::move(tool));
    for (TNamedPicture& mark : DrawCheckPictures())
        pictures.push_back(std::move(mark));
    for (TNamedPicture& icon : DrawAppIcons())
        pictures.push_back(std::move(icon));
    return pictures;
}

// The picture in the format Qt paints from, as long as that keeps every
// pixel as drawn: opaque pictures as RGB32, others premultiplied unless
// that would round a translucent pixel.
QImage PaintableForm(const QImage& picture)
{
    // ARGB32 keeps colour and alpha apart, so it serves as the exact form to compare against.
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    // Premultiplying rounds each colour to eight bits: a red of 100 at alpha 1 becomes 100 * 1 /
    // 255, which is 0, and cannot come back as 100. One such pixel makes the comparison below
    // fail, and the whole picture then stays in ARGB32.
    const QImage paintable =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return paintable.convertToFormat(QImage::Format_ARGB32) == drawn ? paintable : drawn;
}

// The picture as BuiltInPicture reads it: its header, then its rows.
bool WritePixels(const QImage& picture, const QString& path)
{
    // The three formats PaintableForm can give all use four bytes a pixel, so rows have no padding
    // and bytesPerLine is 4 * width. A 3 by 2 picture takes 12 bytes of header and 24 of pixels,
    // 36 in all.
    const QImage paintable = PaintableForm(picture);
    // The fields are written in this machine's byte order and read back with memcpy, so the
    // program that reads them must run with the same byte order.
    const TPictureHeader header{uint32_t(paintable.width()), uint32_t(paintable.height()), uint32_t(paintable.format())};
    QFile file(path);
    // A short write counts as a failure just as a failed open does, and && stops at the first one.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header) &&
           file.write(reinterpret_cast<const char*>(paintable.constBits()), paintable.sizeInBytes()) ==
               paintable.sizeInBytes();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gridmoor-artwork OUTPUT-FOLDER\n");
        return 2;
    }
    // Drawing happens inside the try as well, so a standard exception from it ends in a message
    // and status 1.
    try {
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        // Making "." creates the folder itself with its missing parents, and succeeds if it is
        // already there.
        if (!folder.mkpath(".")) {
            std::fprintf(stderr, "gridmoor-artwork: cannot create %s\n", argv[1]);
            return 1;
        }
        // The first picture that cannot be written ends the run; files written before it stay in
        // the folder.
        for (const TNamedPicture& named : DrawAllPictures()) {
            const QString path = folder.filePath(named.Name + ".png");
            const QString pixelsPath = folder.filePath(named.Name + ".pixels");
            if (!named.Picture.save(path, "PNG") || !WritePixels(named.Picture, pixelsPath)) {
                std::fprintf(stderr, "gridmoor-artwork: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridmoor-artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
