#pragma once

// Sides and corners carry the tile picker's weights:
// sides 1 above, 2 right, 4 below, 8 left;
// corners 1 upper right, 2 lower right, 4 lower left, 8 upper left.
constexpr int Above = 1, Right = 2, Below = 4, Left = 8;
constexpr int AllSides = Above | Right | Below | Left;
constexpr int AllCorners = 15;

int OppositeSides(int sides);
// The corners that lie between two of the given sides.
int FlankedCorners(int sides);

// How far an open edge is pushed into the tile, per side and position along it.
// The first and last entries of a side match, so edges run on across tiles.
struct TEdgeWobble {
    int Inset[4][16];
};

// The part of a tile that a terrain covers when it runs on into its joined
// neighbours: the whole tile, less a margin along each open side. Where two
// joined sides meet at a notched corner the margin turns round that corner;
// where two open sides meet, the corner is rounded.
class TTileShape {
public:
    TTileShape(int joinedSides, int notchedCorners, double cornerRadius, const TEdgeWobble* wobble = nullptr);

    // Distance of the pixel's centre from the nearest open edge. Pixels beyond a
    // joined side are measured as if the shape ran on into the next tile.
    double Depth(int x, int y) const;
    bool Covers(int x, int y, double margin) const { return Depth(x, y) >= margin; }

private:
    double SideDistance(int side, int x, int y) const;
    bool Joined(int side) const { return JoinedSides >> side & 1; }

    int JoinedSides;
    int NotchedCorners;
    double CornerRadius;
    const TEdgeWobble* Wobble;
};
