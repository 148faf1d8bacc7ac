#pragma once

#include "game/entities/CardId.h"

class Card {
public:
    Card() = default;
    Card(CardId id, int count) : Id(id), count(count) {}

    CardId Id = CardId::Empty;
    int count = 1;
};
