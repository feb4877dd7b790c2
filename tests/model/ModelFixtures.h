#pragma once

#include <gtest/gtest.h>

#include "DocumentFeed.h"
#include "Map.h"
#include "MapDocument.h"
#include "MapFixtures.h"
#include "TerrainPaint.h"

// Grass from (20, 20) to (120, 120) in Deep Sea: the land carries pills and bases, the sea starts.
inline TMap GrassLand()
{
    TMap map;
    for (int x = 20; x <= 120; ++x)
        for (int y = 20; y <= 120; ++y)
            map.Cells[x][y] = Grass;
    return map;
}

// A document holding GrassLand under a name, with everything it announces from then on.
class TDocumentTest : public ::testing::Test {
protected:
    TDocumentTest()
    {
        Document.Replace(GrassLand(), "land.map");
        Feed.Clear();
    }

    // Selects rect and paints it, as one step.
    bool Paint(const TGridRect& rect, TPaintChoice choice = TPaintChoice::Forest)
    {
        Document.SetSelection(rect);
        return Document.Apply("Paint", [&](TMap& map) { return PaintSelection(map, rect, choice); });
    }

    int Steps() const { return Document.History().count(); }

    QStringList StepNames() const
    {
        QStringList names;
        for (int i = 0; i < Steps(); ++i)
            names << Document.History().text(i);
        return names;
    }

    TMapDocument Document;
    TDocumentFeed Feed{Document};
    THistoryActions History{Document};
};
