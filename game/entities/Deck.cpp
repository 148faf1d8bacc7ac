#include "game/entities/Deck.h"

#include <algorithm>

#include "engine/core/Math.h"

Deck::Deck() { AddCard(CardId::Empty, 1); }

Card& Deck::AddCard(CardId cardId, int count) {
    // The map's nodes don't move, so the returned reference outlives later additions.
    auto [it, added] = cardMap.try_emplace(cardId, cardId, count);
    if (!added) it->second.count = Mathf::SaturatingAdd(it->second.count, 1);
    // Checked apart from the map, so an id held only there still gets listed.
    if (std::find(ids.begin(), ids.end(), cardId) == ids.end()) ids.push_back(cardId);
    return it->second;
}

bool Deck::Has(CardId cardId) const { return cardMap.contains(cardId); }
