#pragma once
// The hero's cards (boss kills and the like), kept and saved with its progress.

#include <map>
#include <vector>

#include "game/entities/Card.h"

class Deck {
public:
    // A new deck holds Empty with count 1.
    Deck();

    // A card already held counts up by one (`count` is used only for a new card).
    Card& AddCard(CardId cardId, int count = 1);
    bool Has(CardId cardId) const;

    std::map<CardId, Card> cardMap;
    std::vector<CardId> ids;  // each once, in the order first added
};
