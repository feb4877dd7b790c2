/*
 * Draws single map cells at 16 and 17 pixels and checks them against a synthetic tile sheet. The
 * tests take the layers in turn: terrain with its mine mark, a base, pill or start on top, then
 * the inversion of a selected cell. Each places what it needs on a new map, draws one cell alone
 * and compares the pixels with the expected tile. The last test uses pictures that are too small
 * or missing.
 */
#include <QPoint>

#include "CellDrawing.h"
#include "DrawingChecks.h"
#include "Map.h"

namespace {

constexpr int CellSizes[] = {16, 17};

TEST(DrawCell, MineMarkOnMinedCellsAndTheBandOnly)
{
    struct TCase {
        int X, Y;
        uint8_t Code;
        bool Mark;
    };
    // The band is every cell with x or y below 10 or above 245, so 9 and 246 carry the mark while
    // 10 and 245 do not. Inside those limits the mark depends on a mined code.
    const TCase cases[] = {
        {0, 0, DeepSea, true},       {9, 10, DeepSea, true},     {246, 100, DeepSea, true},
        {100, 9, DeepSea, true},     {100, 246, DeepSea, true},  {3, 3, MinedGrass, true},
        {10, 10, DeepSea, false},    {245, 245, DeepSea, false}, {50, 50, Boat, false},
        {50, 50, MinedSwamp, true},  {50, 50, MinedGrass, true}, {50, 50, Grass, false},
    };
    for (const int size : CellSizes)
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "cell (" << c.X << ", " << c.Y << ") code " << int(c.Code) << " size " << size);
            TMap map;
            map.Cells[c.X][c.Y] = c.Code;
            EXPECT_TRUE(Shows(DrawAlone(map, c.X, c.Y, size), Terrain(map.TileIndex(c.X, c.Y), c.Mark)));
        }
}

TEST(DrawCell, BaseThenPillThenStartCoverTheCell)
{
    struct TCase {
        const char* Name;
        int X, Y;
        std::function<void(TMap&, int, int)> Place;
        int Tile;
    };
    // A pill's tile is 192 plus its armour, so 195, 201 and 197 show which pill was drawn; 176 is
    // the base's tile.
    const TCase cases[] = {
        {"base", 50, 50, [](TMap& m, int x, int y) { AddBase(m, x, y); }, 176},
        {"base over pill and start", 50, 50,
         [](TMap& m, int x, int y) {
             AddStart(m, x, y, 0);
             AddPill(m, x, y, 3);
             AddBase(m, x, y);
         },
         176},
        {"pill over start", 50, 50,
         [](TMap& m, int x, int y) {
             AddStart(m, x, y, 0);
             AddPill(m, x, y, 3);
         },
         195},
        {"earlier of two pills", 50, 50,
         [](TMap& m, int x, int y) {
             AddPill(m, x, y, 9);
             AddPill(m, x, y, 3);
         },
         201},
        {"base hides the mark of a mined cell", 50, 50,
         [](TMap& m, int x, int y) {
             m.Cells[x][y] = MinedGrass;
             AddBase(m, x, y);
         },
         176},
        {"pill hides the band's mark", 0, 0, [](TMap& m, int x, int y) { AddPill(m, x, y, 5); }, 197},
    };
    for (const int size : CellSizes)
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << ", size " << size);
            TMap map;
            c.Place(map, c.X, c.Y);
            EXPECT_TRUE(Shows(DrawAlone(map, c.X, c.Y, size), Terrain(c.Tile, false)));
        }
}

TEST(DrawCell, PillTileByArmourStaysOnTheSheet)
{
    // Armour above 15 is held at tile 207; added without a limit, 255 would give 447.
    const std::pair<uint8_t, int> cases[] = {{0, 192}, {15, 207}, {16, 207}, {200, 207}, {255, 207}};
    for (const auto& [armour, tile] : cases) {
        SCOPED_TRACE(testing::Message() << "armour " << int(armour));
        TMap map;
        AddPill(map, 50, 50, armour);
        EXPECT_TRUE(Shows(DrawAlone(map, 50, 50, 16), Terrain(tile, false)));
    }
}

TEST(DrawCell, StartArrowFromTheCellsTopLeftCornerClippedToTheCell)
{
    struct TCase {
        uint8_t Direction;
        QPoint Points[4];
    };
    // Each case lists the shaft's tail and tip, then the two ends of the head: direction 0 runs
    // from (6, 8) to (16, 8), and 4 points up to (8, 0). Direction 16 repeats 0, so the value
    // wraps after a full turn.
    const TCase cases[] = {
        {0, {{6, 8}, {16, 8}, {12, 12}, {12, 4}}},  {1, {{6, 9}, {15, 5}, {13, 10}, {10, 3}}},
        {2, {{7, 9}, {14, 2}, {14, 8}, {8, 2}}},    {4, {{8, 10}, {8, 0}, {12, 4}, {4, 4}}},
        {8, {{10, 8}, {0, 8}, {4, 4}, {4, 12}}},    {12, {{8, 6}, {8, 16}, {4, 12}, {12, 12}}},
        {16, {{6, 8}, {16, 8}, {12, 12}, {12, 4}}},
    };
    for (const int size : CellSizes)
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "direction " << int(c.Direction) << " size " << size);
            TMap map;
            AddStart(map, 100, 5, c.Direction);
            const TDrawnCell cell = DrawAlone(map, 100, 5, size);
            // Terrain and mark of the band cell stay around the arrow; beyond the cell nothing changes.
            EXPECT_TRUE(Shows(cell, Terrain(map.TileIndex(100, 5), true), true));
            for (const QPoint& point : c.Points) {
                // At size 16 the tip (16, 8) is beyond the last pixel, 15, and is not probed; at
                // 17 it must be blue.
                const bool insideCell = point.x() < size && point.y() < size;
                EXPECT_TRUE(!insideCell || cell.At(point.x(), point.y()) == ArrowBlue)
                    << "at " << point.x() << ", " << point.y();
            }
            // A cell filled with blue would pass the probes above, so the corners must stay free
            // of it.
            for (const QPoint& corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
                EXPECT_NE(cell.At(corner.x(), corner.y()), ArrowBlue);
        }
}

TEST(DrawCell, SelectionInvertsEveryLayer)
{
    TMap map;
    AddStart(map, 0, 0, 2);
    for (const int size : CellSizes) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const TDrawnCell plain = DrawAlone(map, 0, 0, size);
        const TDrawnCell selected = DrawAlone(map, 0, 0, size, true);
        EXPECT_TRUE(ShowsExactly(selected, [&](int u, int v) { return Inverted(plain.At(u, v)); }));
        // The comparison above would also hold if a layer were absent from both drawings; these
        // two pixels prove that mark and arrow are there. (14, 2) is the arrow's tip for direction
        // 2.
        EXPECT_EQ(selected.At(4, 4), ArrowBlue) << "the yellow mark turns blue";
        EXPECT_EQ(selected.At(14, 2), MarkYellow) << "the blue arrow turns yellow";
    }
}

TEST(DrawCell, PicturesOfTheWrongSizeArePaddedNotOverread)
{
    // The sheet is cut to 100 x 100 pixels and the other two images are null. Tile 0 still fits in
    // the cut, while the base's tile lies outside it and has to come out black.
    const TMapPictures pictures(SyntheticSheet().copy(0, 0, 100, 100), QImage(), QImage());
    TMap map;
    map.Cells[50][50] = Building;
    AddBase(map, 60, 60);
    EXPECT_TRUE(Shows(DrawAlone(map, 50, 50, 16, false, pictures), Terrain(0, false)));
    EXPECT_TRUE(Shows(DrawAlone(map, 60, 60, 16, false, pictures), [](int, int) { return qRgb(0, 0, 0); }));
    EXPECT_TRUE(Shows(DrawAlone(map, 0, 0, 17, false, pictures), [](int, int) { return qRgb(0, 0, 0); }))
        << "no mark without mine pictures, on a tile beyond the sheet";
}

} // namespace
