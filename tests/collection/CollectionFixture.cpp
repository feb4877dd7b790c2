/*
 * Builds the maps and cards that the collection tests share, with contents fixed by the arguments
 * so that results can be predicted.
 */
#include "CollectionFixture.h"

#include "MapFixtures.h"

TMap MapWith(int pills, int land)
{
    TMap map = CleanMap();
    // Counts on from the pills CleanMap already has, so a smaller number than that removes none.
    for (int i = map.Pills.Count(); i < pills; ++i)
        AddPill(map, 50 + i, 60);
    // Fills rows of 100 cells from (100, 100): cell 250 is (150, 102).
    for (int i = 0; i < land; ++i)
        map.Cells[100 + i % 100][100 + i / 100] = Grass;
    return map;
}

void SaveMap(TMap map, const std::filesystem::path& path)
{
    map.SaveToFile(path.string());
}

TMapCard ReadCard(const QString& name, const TMapSummary& facts, qint64 modified)
{
    TMapCard card = WaitingCard("/maps/" + name);
    card.State = TMapCard::TState::Read;
    card.Summary = facts;
    card.Modified = modified;
    return card;
}
