// Draws every picture of the program into the folder named on the command line.

#include <QDir>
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
#include "TileSheet.h"
#include "ToolPictures.h"

namespace {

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
    for (TNamedPicture& tool : DrawToolPictures(tileSheet))
        pictures.push_back(std::move(tool));
    for (TNamedPicture& mark : DrawCheckPictures())
        pictures.push_back(std::move(mark));
    for (TNamedPicture& icon : DrawAppIcons())
        pictures.push_back(std::move(icon));
    return pictures;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gridmoor-artwork OUTPUT-FOLDER\n");
        return 2;
    }
    try {
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        if (!folder.mkpath(".")) {
            std::fprintf(stderr, "gridmoor-artwork: cannot create %s\n", argv[1]);
            return 1;
        }
        for (const TNamedPicture& named : DrawAllPictures()) {
            const QString path = folder.filePath(named.Name + ".png");
            if (!named.Picture.save(path, "PNG")) {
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
