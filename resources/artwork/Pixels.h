#pragma once

#include <QImage>
#include <QPoint>

// One 16 x 16 tile inside a larger picture. Writes outside the tile are dropped,
// so painters may overshoot without spilling into a neighbour.
class TTile {
public:
    static constexpr int Size = 16;

    TTile(QImage& image, QPoint origin) : Image(image), Origin(origin) {}

    void Set(int x, int y, QRgb colour);
    QRgb At(int x, int y) const;
    // Lays the opaque pixels of a 16 x 16 picture over the tile.
    void Overlay(const QImage& picture);

    template <typename ColourAt>
    void Paint(ColourAt colourAt)
    {
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                Set(x, y, colourAt(x, y));
    }

private:
    QImage& Image;
    QPoint Origin;
};

// A fixed pseudo-random value 0..255 for a pixel. It repeats every 16 pixels,
// so a texture built from it runs on seamlessly from one tile into the next.
int Noise(int x, int y, int salt);

// Lighter for a positive amount, darker for a negative one.
QRgb Shade(QRgb colour, int amount);
