/*
 * Pairs a card id with its count, by default one Empty.
 */
#pragma once

#include "game/entities/CardId.h"

class Card {
public:
    Card() = default;
    Card(CardId cardId, int cardCount) : Id(cardId), count(cardCount) {}

    CardId Id = CardId::Empty;
    int count = 1;
};
