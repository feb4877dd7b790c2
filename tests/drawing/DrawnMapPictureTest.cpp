/*
 * Checks a picture that keeps its drawing between paints against PaintMapArea, which serves as the
 * reference. Each comparison paints both onto equal canvases and looks for the first differing
 * pixel within the area. The edits run in order on one map and one picture, each followed by
 * MarkChanged, so a stale cell left by one step can show up in a later one. The last test checks
 * the opposite: a changed cell that was not marked keeps its old drawing.
 */
#include <QPainter>

#include <algorithm>
#include <functional>

#include "DrawingChecks.h"
#include "DrawnMapPicture.h"
#include "Map.h"
#include "MapRender.h"

namespace {

// The geometries the view keeps a drawn picture for: 50 % without and with lines, and 25 %.
const TGridGeometry CachedGeometries[] = {GridGeometryFor(50, false), GridGeometryFor(50, true),
                                          GridGeometryFor(25, false)};

QRect CellPixels(const QRect& cells, const TGridGeometry& geometry)
{
    // Position and size both scale by the pitch, so grid lines count as part of the cell before
    // them. With a pitch of 8, cells (1, 2) of size 3 x 1 become pixels (8, 16) of size 24 x 8.
    return QRect(cells.topLeft() * geometry.Pitch(), cells.size() * geometry.Pitch());
}

// What the picture paints of area, against what PaintMapArea paints there.
testing::AssertionResult PaintsAsTheDrawingDoes(TDrawnMapPicture& picture, const TMap& map, const QRect& area,
                                                const QRect& selection)
{
    const int side = MapSize * picture.Geometry().Pitch();
    QImage cached(side, side, QImage::Format_RGB32);
    cached.fill(Sentinel);
    QImage drawn = cached;
    {
        // Each painter lives in its own block, so painting has ended before the rows are read.
        QPainter painter(&cached);
        picture.Paint(painter, map, SharedSyntheticPictures(), area, selection);
    }
    {
        QPainter painter(&drawn);
        PaintMapArea(painter, map, SharedSyntheticPictures(), picture.Geometry(), area, selection);
    }
    // The area may run past the canvas, as the 4000 x 4000 one does, and clipping keeps the row
    // pointers within the image. Pixels outside the area are not compared.
    const QRect compared = area & cached.rect();
    for (int y = compared.top(); y <= compared.bottom(); ++y) {
        const auto* cachedRow = reinterpret_cast<const QRgb*>(cached.constScanLine(y));
        const auto* drawnRow = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto [differing, other] =
            std::mismatch(cachedRow + compared.left(), cachedRow + compared.right() + 1, drawnRow + compared.left());
        // QRect::right() is the last column inside, so one past it is the end of the range, and
        // reaching it means the row matches.
        if (differing != cachedRow + compared.right() + 1) {
            const int x = int(differing - cachedRow);
            return testing::AssertionFailure() << "first differing pixel (" << x << ", " << y << "), cell ("
                                               << x / picture.Geometry().Pitch() << ", "
                                               << y / picture.Geometry().Pitch() << ")";
        }
    }
    return testing::AssertionSuccess();
}

// An edit and the cells the editor marks for it.
struct TEdit {
    const char* Name;
    std::function<void(TMap&)> Apply;
    QRect Marked;
};

// The order matters, since later edits build on earlier ones: the pill must be added before it can
// move. Terrain edits mark a border of one cell as well, because a cell's tile depends on its
// neighbours. Object edits mark just the cells they touch, and a move marks both the old and the
// new one.
const TEdit Edits[] = {
    {"one cell", [](TMap& map) { map.Cells[100][100] = Forest; }, QRect(99, 99, 3, 3)},
    {"one cell at a chunk's corner", [](TMap& map) { map.Cells[111][111] = Building; }, QRect(110, 110, 3, 3)},
    {"a block across chunks",
     [](TMap& map) {
         for (int x = 40; x < 70; ++x)
             for (int y = 30; y < 50; ++y)
                 map.Cells[x][y] = Road;
     },
     QRect(39, 29, 32, 22)},
    {"a mine laid", [](TMap& map) { map.Cells[120][90] = MinedGrass; }, QRect(119, 89, 3, 3)},
    {"a mine lifted", [](TMap& map) { map.Cells[120][90] = Grass; }, QRect(119, 89, 3, 3)},
    {"a pill added",
     [](TMap& map) {
         map.Pills.SetCount(1);
         map.Pill(0) = {90, 100, 0, 9, 0};
     },
     QRect(90, 100, 1, 1)},
    {"the pill moved", [](TMap& map) { map.Pill(0).X = 91; }, QRect(90, 100, 2, 1)},
    {"its armour changed", [](TMap& map) { map.Pill(0).Armour = 2; }, QRect(91, 100, 1, 1)},
    {"a base added",
     [](TMap& map) {
         map.Bases.SetCount(1);
         map.Base(0) = {95, 105, 0, 0, 0, 0};
     },
     QRect(95, 105, 1, 1)},
    {"a start added",
     [](TMap& map) {
         map.Starts.SetCount(2);
         map.Start(0) = {97, 101, 3};
         map.Start(1) = {98, 101, 12};
     },
     QRect(97, 101, 2, 1)},
    {"a start moved onto the base", [](TMap& map) { map.Start(1) = {95, 105, 12}; }, QRect(95, 101, 4, 5)},
    {"the pill and a start removed",
     [](TMap& map) {
         // The marked cells reach from the pill at (91, 100) to the second start at (95, 105),
         // where the earlier edits left them.
         map.Pills.SetCount(0);
         map.Starts.SetCount(1);
     },
     QRect(91, 100, 8, 6)},
    {"the whole map",
     [](TMap& map) {
         // The codes run from 0 to DeepSea, changing along both axes.
         for (int x = EditableMin; x <= EditableMax; ++x)
             for (int y = EditableMin; y <= EditableMax; ++y)
                 map.Cells[x][y] = static_cast<uint8_t>((x + y) % (DeepSea + 1));
     },
     QRect(0, 0, MapSize, MapSize)},
};

TEST(DrawnMapPicture, PaintsAsTheDrawingDoesAfterEveryKindOfMarkedEdit)
{
    for (const TGridGeometry& geometry : CachedGeometries) {
        TMap map = MixedMap();
        TDrawnMapPicture picture(geometry);
        // A view's worth around the edits, not aligned to cells, drawn before any edit.
        const QRect viewport = CellPixels(QRect(60, 70, 66, 47), geometry).adjusted(3, 5, -4, -2);
        const QRect selection(96, 98, 6, 5);
        // The picture must hold a drawing before the first edit; otherwise a missed mark would
        // leave nothing stale to find.
        ASSERT_TRUE(PaintsAsTheDrawingDoes(picture, map, viewport, QRect()));
        for (const TEdit& edit : Edits) {
            SCOPED_TRACE(testing::Message() << edit.Name << ", cells of " << geometry.CellSize << " lines "
                                            << geometry.LineWidth);
            edit.Apply(map);
            picture.MarkChanged(edit.Marked);
            // Around the edit, where the selection may cross the area's ragged edge, then
            // the view's worth, then the whole map without a selection.
            const QRect around = CellPixels(edit.Marked.adjusted(-2, -2, 2, 2), geometry).adjusted(3, 1, -2, -5);
            EXPECT_TRUE(PaintsAsTheDrawingDoes(picture, map, around, selection));
            EXPECT_TRUE(PaintsAsTheDrawingDoes(picture, map, viewport, selection));
            // The block at columns 40 to 69 and rows 30 to 49 lies above the viewport, so this
            // paint is the one that shows the view is right beyond it.
            EXPECT_TRUE(PaintsAsTheDrawingDoes(picture, map, QRect(0, 0, 4000, 4000), QRect()));
        }
    }
}

TEST(DrawnMapPicture, RedrawsOnlyTheMarkedCells)
{
    const TGridGeometry geometry = GridGeometryFor(50, true);
    TMap map = MixedMap();
    TDrawnMapPicture picture(geometry);
    const QRect whole(0, 0, MapSize * geometry.Pitch(), MapSize * geometry.Pitch());
    ASSERT_TRUE(PaintsAsTheDrawingDoes(picture, map, whole, QRect()));

    // Two cells of one chunk change; only one is marked, with the neighbours whose tiles it sets.
    const TMap before = map;
    map.Cells[34][35] = Building;
    map.Cells[38][35] = Building;
    picture.MarkChanged(QRect(33, 34, 3, 3));
    // Cell (38, 35) lies outside the marked columns 33 to 35, so it must still show its old tile.
    // If the whole chunk were drawn again, the two would match and this would fail.
    EXPECT_FALSE(PaintsAsTheDrawingDoes(picture, map, whole, QRect()));
    map.Cells[38][35] = before.Cells[38][35];
    // With the unmarked cell put back, all pixels agree, so the mismatch came from that cell alone
    // and the marked one was drawn again.
    EXPECT_TRUE(PaintsAsTheDrawingDoes(picture, map, whole, QRect()));
}

} // namespace
