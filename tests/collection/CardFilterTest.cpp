/*
 * Checks the order and the choice of cards that a filter shows over a card model. The constructor
 * fills the model with four read cards and one failed card, then connects the filter to it; each
 * test changes a sort key or a filter and compares the names that Shown reads through the filter.
 * The figures are picked so that the expected orders and boundaries can be worked out by hand.
 */
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "CardFilter.h"
#include "CardModel.h"
#include "CollectionFixture.h"

namespace {

// Four maps and a file that cannot be read, whose facts tell every order apart.
class CardFilterTest : public ::testing::Test {
protected:
    CardFilterTest()
    {
        // The figures begin with pills, bases, starts and land, and the number after each card is
        // its modification time. Alpha at 94.99 and delta at 95.0 lie on either side of the
        // symmetry limit.
        const QList<TMapCard> cards = {
            ReadCard("delta.map", {16, 16, 16, 900, 0, 0, 0, TSymmetryMode::HalfTurn, 95.0}, 400),
            ReadCard("Alpha.map", {4, 2, 16, 3000, 0, 2, 0, TSymmetryMode::MirrorLeftRight, 94.99}, 100),
            ReadCard("charlie.map", {9, 12, 3, 100, 1, 0, 0}, 300),
            ReadCard("bravo.map", {12, 1, 8, 2000, 0, 0, 5}, 200),
            Failed("echo.map"),
        };
        QStringList paths;
        for (const TMapCard& card : cards)
            paths << card.Path;
        Model.Reset(paths);
        Model.Update(cards);
        Filter.setSourceModel(&Model);
    }

    static TMapCard Failed(const QString& name)
    {
        TMapCard card = WaitingCard("/maps/" + name);
        card.State = TMapCard::TState::Failed;
        card.Failure = "Invalid bmap file";
        return card;
    }

    // Reads the names row by row through the filter, not the model, so both the hiding and the
    // order are seen as a view would see them.
    QStringList Shown() const
    {
        QStringList names;
        for (int row = 0; row < Filter.rowCount(); ++row)
            names << Filter.index(row, 0).data().toString();
        return names;
    }

    // Model is declared first so that it is destroyed last, after the filter that uses it as its
    // source.
    TMapCardModel Model;
    TCardFilter Filter;
};

TEST_F(CardFilterTest, EachSortKeyOrdersTheCardsAndTiesFollowTheName)
{
    // Figures run from high to low. For Starts, Alpha and delta both have 16, so the name decides.
    // For Check, the failed file leads, then charlie with 1 error, Alpha with 2 in the next
    // figure, bravo with 5 in the last, and delta with none: one graver finding outweighs several
    // lesser ones.
    const struct {
        TCardSortKey Key;
        QStringList Names;
    } cases[] = {
        {TCardSortKey::Name, {"Alpha.map", "bravo.map", "charlie.map", "delta.map", "echo.map"}},
        {TCardSortKey::Date, {"delta.map", "charlie.map", "bravo.map", "Alpha.map", "echo.map"}},
        {TCardSortKey::Land, {"Alpha.map", "bravo.map", "delta.map", "charlie.map", "echo.map"}},
        {TCardSortKey::Pills, {"delta.map", "bravo.map", "charlie.map", "Alpha.map", "echo.map"}},
        {TCardSortKey::Bases, {"delta.map", "charlie.map", "Alpha.map", "bravo.map", "echo.map"}},
        {TCardSortKey::Starts, {"Alpha.map", "delta.map", "bravo.map", "charlie.map", "echo.map"}},
        {TCardSortKey::Check, {"echo.map", "charlie.map", "Alpha.map", "bravo.map", "delta.map"}},
    };
    for (const auto& expected : cases) {
        Filter.SetSortKey(expected.Key);
        EXPECT_EQ(Shown(), expected.Names) << int(expected.Key);
    }
}

TEST_F(CardFilterTest, EachFilterKeepsOnlyItsCardsAndTheyCombine)
{
    // Matches charlie in the middle of the name and in another case.
    Filter.SetNameFilter("HAR");
    EXPECT_EQ(Shown(), QStringList({"charlie.map"}));
    Filter.SetNameFilter("");
    Filter.SetHasErrors(true);
    EXPECT_EQ(Shown(), QStringList({"charlie.map", "echo.map"})) << "a file that cannot be read has errors too";
    Filter.SetHasErrors(false);
    Filter.SetAllStarts(true);
    EXPECT_EQ(Shown(), QStringList({"Alpha.map", "delta.map"}));
    // Both cards with all starts end in this text, so nothing more is hidden; the next name leaves
    // only delta.
    Filter.SetNameFilter("a.map");
    EXPECT_EQ(Shown(), QStringList({"Alpha.map", "delta.map"}));
    Filter.SetNameFilter("delta");
    EXPECT_EQ(Shown(), QStringList({"delta.map"}));
    Filter.SetNameFilter("");
    Filter.SetAllStarts(false);
    Filter.SetSymmetric(true);
    EXPECT_EQ(Shown(), QStringList({"delta.map"})) << "95 % or more";
}

TEST_F(CardFilterTest, ACardReadLaterMovesToItsPlaceAndAFactFilterHidesWaitingCards)
{
    Filter.SetSortKey(TCardSortKey::Pills);
    Model.Add({"/maps/foxtrot.map"});
    Filter.SetAllStarts(true);
    EXPECT_EQ(Shown(), QStringList({"delta.map", "Alpha.map"}));
    // No setter is called after this, so the filter must follow the model's own change. With 20
    // pills the new card goes ahead of delta with 16.
    Model.Update({ReadCard("foxtrot.map", {20, 0, 16, 1, 0, 0, 0})});
    EXPECT_EQ(Shown(), QStringList({"foxtrot.map", "delta.map", "Alpha.map"}));
}

} // namespace
