#include "MinePictures.h"

#include "Palette.h"

namespace {

constexpr int MineSize = 16;

// The 25 pixels of the X-shaped mark, by row: the first and last column of each run.
struct TMarkRun {
    int Y, FromX, ToX;
};
constexpr TMarkRun MarkRuns[] = {
    {4, 4, 4}, {4, 10, 10}, {5, 5, 6}, {5, 8, 9}, {6, 5, 9}, {7, 6, 8},
    {8, 5, 9}, {9, 5, 6}, {9, 8, 9}, {10, 4, 4}, {10, 10, 10},
};

QImage FilledPicture(QRgb ground, QRgb mark)
{
    QImage picture(MineSize, MineSize, QImage::Format_RGB32);
    picture.fill(ground);
    DrawMineMark(picture, mark);
    return picture;
}

} // namespace

void DrawMineMark(QImage& picture, QRgb colour)
{
    for (const TMarkRun& run : MarkRuns)
        for (int x = run.FromX; x <= run.ToX; ++x)
            picture.setPixel(x, run.Y, colour);
}

QImage DrawMinePicture() { return FilledPicture(Palette::Black, Palette::MineYellow); }

QImage DrawMineMask() { return FilledPicture(Palette::White, Palette::Black); }
