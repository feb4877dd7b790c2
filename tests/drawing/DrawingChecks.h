#pragma once

#include <QImage>
#include <QRect>

#include <functional>

#include <gtest/gtest.h>

#include "MapFixtures.h"
#include "SyntheticPictures.h"

// Paints the canvas around a drawing, so that stray pixels show.
constexpr QRgb Sentinel = qRgb(10, 20, 30);

// A 16 x 16 picture as a function of its pixel (u, v).
using TPicture = std::function<QRgb(int u, int v)>;

// Tile `tile` of the synthetic sheet, with the mine mark when mined.
TPicture Terrain(int tile, bool mined);

// One cell drawn in the middle of a canvas three cells wide.
struct TDrawnCell {
    QImage Canvas;
    QRect Rect;
    QRgb At(int u, int v) const { return Canvas.pixel(Rect.left() + u, Rect.top() + v); }
};

// Terrain that varies from cell to cell, so a misplaced cell shows.
TMap MixedMap();

const TMapPictures& SharedSyntheticPictures();
TDrawnCell DrawAlone(const TMap& map, int x, int y, int cellSize, bool selected = false,
                     const TMapPictures& pictures = SharedSyntheticPictures());

// Every pixel (u, v) of the cell is cellPicture(u, v), or the arrow's blue
// where allowed, and nothing outside the cell is touched.
testing::AssertionResult ShowsExactly(const TDrawnCell& cell, const TPicture& cellPicture, bool arrowAllowed = false);
// The same for a 16 x 16 picture scaled to the cell.
testing::AssertionResult Shows(const TDrawnCell& cell, const TPicture& picture, bool arrowAllowed = false);

// The source pixel that pixel `pixel` of a cell of cellSize shows: a 17-pixel
// cell shows the middle pixel 8 twice.
int SourcePixel(int cellSize, int pixel);
