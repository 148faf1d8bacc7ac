/*
 * Checks how a deck counts its cards: cardMap holds the count for each id, and ids lists each id
 * once, in the order of first adding.
 */
#include "game/entities/Deck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DeckTest, ANewDeckHoldsOnlyTheEmptyCard) {
    Deck deck;
    EXPECT_TRUE(deck.Has(CardId::Empty));
    EXPECT_EQ(deck.cardMap.at(CardId::Empty).count, 1);
    EXPECT_FALSE(deck.Has(CardId::HedgehogBossKilled));
    EXPECT_EQ(deck.ids, std::vector<CardId>{CardId::Empty});
}

TEST(DeckTest, TheCountArgumentStartsANewCardAndRepeatsCountByOne) {
    Deck deck;
    EXPECT_EQ(deck.AddCard(CardId::HedgehogBossKilled, 5).count, 5);
    EXPECT_EQ(deck.AddCard(CardId::HedgehogBossKilled, 5).count, 6);
    EXPECT_EQ(deck.AddCard(CardId::RouterBossKilled).count, 1);
    // The empty card is there from the start with count 1, so the 9 is ignored and the count
    // becomes 2.
    EXPECT_EQ(deck.AddCard(CardId::Empty, 9).count, 2);
    EXPECT_EQ(deck.cardMap.at(CardId::HedgehogBossKilled).Id, CardId::HedgehogBossKilled);
    EXPECT_EQ(deck.ids, (std::vector<CardId>{CardId::Empty, CardId::HedgehogBossKilled, CardId::RouterBossKilled}));
}

}  // namespace
