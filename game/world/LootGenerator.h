#pragma once
// Authored drops: a list of item kinds with counts that a scene event drops at the generator's
// place. Also the splitting rule every drop follows: a material comes out in piles of at most
// MaxStack pieces, anything else as one loot.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "game/items/ItemCount.h"
#include "game/world/LootLogicType.h"

class Item;
class Transform;

class LootGenerator final : public Component {
public:
    static constexpr int MaxStack = 5;  // the largest pile of a material dropped as one loot

    // Drops every entry (all) or one entry drawn at random (random) at its own position.
    // Throws std::out_of_range for a random generator with an empty list.
    void Execute();

    // Drops the items at `parent`'s position, split by the rule above.
    static void DropItems(const std::vector<std::shared_ptr<Item>>& items, const Transform& parent);
    // `dropCount` loots of `stackCount` pieces each of the item's kind.
    static void Drop(const Item& item, const Transform& parent, int stackCount, int dropCount);

    // Fields: "lootType" ("all" or "random", default all; also read from "type" when that names
    // a logic rather than the component) and "dropList" [{"itemData": NAME, "stack": N}] (N
    // defaults to 1). Names must be in the item catalogue.
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    LootLogicType type = LootLogicType::all;
    std::vector<ItemCount> dropList;
};
