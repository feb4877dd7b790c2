/*
 * Describes a rectangle whose edge cells belong to it, so a default one is the single cell (0, 0),
 * not an empty area.
 */
#pragma once

// A selection of cells: inclusive coordinates with Left <= Right and Top <= Bottom.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // Columns 3 to 5 give 5 - 3 + 1 = 3.
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
    bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
    bool IsSingleCell() const { return Left == Right && Top == Bottom; }
    bool operator==(const TGridRect& other) const
    {
        return Left == other.Left && Top == other.Top && Right == other.Right && Bottom == other.Bottom;
    }
    bool operator!=(const TGridRect& other) const { return !(*this == other); }
};
