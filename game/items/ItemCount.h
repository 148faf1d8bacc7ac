#pragma once
// A definition and a number of pieces: one row of a recipe, a weapon's ammunition, one entry of
// any list of items to consume.

class ItemData;

class ItemCount {
public:
    ItemCount() = default;
    ItemCount(const ItemData* data, int pieces) : itemData(data), count(pieces) {}

    ItemCount Copy() const { return ItemCount(itemData, count); }

    const ItemData* itemData = nullptr;  // definitions live as long as the game
    int count = 0;
};
