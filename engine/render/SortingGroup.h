#pragma once
// Draws every sprite at and under its object as one piece of the world: the pieces sort by the
// group's sorting layer, order and foot (the object's position), so that an actor's body, hands
// and weapon go in front of or behind a tree together. Inside the group the sprites sort among
// themselves by their own layer, order, foot and creation. The nearest enabled group above a
// sprite is the one it belongs to.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class SpriteRenderer;

class SortingGroup final : public Component {
public:
    SortingGroup();

    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string layer) { _sortingLayer = std::move(layer); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    std::uint64_t Sequence() const { return _sequence; }

    // The group the renderer draws with, or nullptr.
    static const SortingGroup* Of(const SpriteRenderer& renderer);

    // Template fields: "sortingLayer", "sortingOrder".
    const FieldTable& Fields() const override;

private:
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    std::uint64_t _sequence;
};
