/*
 * Checks that the object lookup gives the same answers as the map's own linear searches, and that
 * painting keeps up with moved objects. One lookup follows one map through a chain of changes,
 * with Update called after each, so anything remembered from an earlier step shows as a wrong
 * answer. The paint test reaches the same behaviour through PaintMapArea, with no explicit update
 * between the change and the paint.
 */
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

#include "DrawingChecks.h"
#include "Map.h"
#include "MapRender.h"
#include "ObjectLookup.h"

namespace {

// Every cell, every kind: the lookup against the linear searches.
testing::AssertionResult AnswersAsTheSearches(const TObjectLookup& lookup, const TMap& map)
{
    // Empty cells are compared too, so an object left behind on its old cell is caught as surely
    // as one that is missing.
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            const std::pair<int, int> answers[] = {{lookup.Base(x, y), map.FindBase(x, y)},
                                                   {lookup.Pill(x, y), map.FindPill(x, y)},
                                                   {lookup.Start(x, y), map.FindStart(x, y)}};
            for (const auto& [found, searched] : answers)
                if (found != searched)
                    return testing::AssertionFailure()
                           << "cell (" << x << ", " << y << "): " << found << ", the search finds " << searched;
        }
    return testing::AssertionSuccess();
}

// Each step changes the lists of one map as an edit or a load can, most of
// them leaving every count as it was, so only the records tell the change.
TEST(ObjectLookup, AnswersAsTheLinearSearchesAfterEveryChange)
{
    struct TStep {
        const char* Name;
        std::function<void(TMap&)> Change;
    };
    // Steps depend on those before them. Pills 0 and 2 share (50, 50) until pill 0 moves to (50,
    // 51), which must uncover pill 2. Pill 1 then joins pill 0 there, and deleting pill 0 leaves
    // the other to answer for that cell.
    const TStep steps[] = {
        {"objects on the corners and shared cells",
         [](TMap& m) {
             AddPill(m, 50, 50, 9);
             AddPill(m, 0, 0);
             AddPill(m, 50, 50, 3);
             AddBase(m, 50, 50);
             AddBase(m, 255, 255);
             AddStart(m, 50, 50);
             AddStart(m, 255, 0);
         }},
        {"a pill moves", [](TMap& m) { m.Pill(1).X = 200; }},
        {"the earlier of two pills moves away", [](TMap& m) { m.Pill(0).Y = 51; }},
        {"a pill moves onto a shared cell", [](TMap& m) { m.Pill(1) = TPillInfo{50, 51, 0, 0, 0}; }},
        {"the earlier of two pills goes", [](TMap& m) { m.Pills.Delete(0); }},
        {"a start turns", [](TMap& m) { m.Start(0).Direction = 12; }},
        {"two bases change places", [](TMap& m) { std::swap(m.Base(0), m.Base(1)); }},
        {"every list full, as a file can hold them",
         [](TMap& m) {
             m.Clear();
             // The remainders crowd 255 pills onto 35 cells and 255 bases onto 33, while each
             // start gets a cell of its own on the diagonal.
             for (int i = 0; i < 255; ++i) {
                 AddPill(m, i % 7, i % 5);
                 AddBase(m, i % 3, i % 11);
                 AddStart(m, i, 255 - i);
             }
         }},
        {"cleared", [](TMap& m) { m.Clear(); }},
    };
    TMap map;
    TObjectLookup lookup;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Change(map);
        lookup.Update(map);
        EXPECT_TRUE(AnswersAsTheSearches(lookup, map));
    }
}

// The view hands the same map to every paint; an object moved between two
// paints must show where it now stands.
TEST(ObjectLookup, ThePaintAfterAChangeShowsIt)
{
    const TGridGeometry geometry = GridLinesOff;
    TMap map;
    AddPill(map, 1, 0, 4);
    QImage image(4 * geometry.Pitch(), geometry.Pitch(), QImage::Format_RGB32);
    // The image is not cleared between paints, so the old pill disappears only if its cell is
    // painted over.
    const auto paint = [&] {
        QPainter painter(&image);
        PaintMapArea(painter, map, SharedSyntheticPictures(), geometry, image.rect(), QRect());
    };
    paint();
    // Column 16 is the first pixel of cell 1. Armour 4 shows tile 196, and armour 7 below shows
    // tile 199.
    ASSERT_EQ(image.pixel(16, 0), TilePixel(196, 0, 0));
    map.Pill(0).X = 2;
    map.Pill(0).Armour = 7;
    paint();
    EXPECT_EQ(image.pixel(16, 0), TilePixel(map.TileIndex(1, 0), 0, 0)) << "the pill is gone from its old cell";
    EXPECT_EQ(image.pixel(32, 0), TilePixel(199, 0, 0)) << "and shows on its new one with its new armour";
}

} // namespace
