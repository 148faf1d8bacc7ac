/*
 * Turns an authored list of item definitions and counts into loots in the world. Execute makes the
 * items, DropItems decides which of them are split, and Drop builds the piles through GoFabric.
 * Reading the list looks each name up in GoFabric at once, so the fabric must hold its item
 * definitions before a generator is read.
 */
#include "game/world/LootGenerator.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"
#include "game/frame/Ext.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/world/GoFabric.h"

namespace {

bool IsMaterial(const ItemData& data) { return Ext::ContainsOneOrMore(data.type, {ItemType::material}); }

// [{"itemData": NAME, "stack": N}, ...]
void ReadDropList(const Field& field, const nlohmann::json& list, std::vector<ItemCount>& dropList, TemplateReader&) {
    if (!list.is_array()) throw field.Error("not a list");
    // A list that is read replaces the earlier entries rather than adding to them.
    dropList.clear();
    for (const nlohmann::json& entry : list) {
        std::string name;
        int stack = 1;
        Fields::Require(entry, "itemData", name);
        Fields::Read(entry, "stack", stack);
        const ItemData* data = GoFabric::Instance()->GetItemDataByName(name);
        if (!data) throw field.Error("no item definition \"" + name + "\"");
        dropList.emplace_back(data, stack);
    }
}

}  // namespace

void LootGenerator::Execute() {
    std::vector<std::shared_ptr<Item>> items;
    if (type == LootLogicType::random) {
        const ItemCount& entry = Ext::RandomItem(dropList);
        items.push_back(Item::Create(entry.itemData, entry.count, -1, false));
    } else {
        for (const ItemCount& entry : dropList) items.push_back(Item::Create(entry.itemData, entry.count, -1, false));
    }
    DropItems(items, transform());
}

void LootGenerator::DropItems(const std::vector<std::shared_ptr<Item>>& items, const Transform& parent) {
    for (const std::shared_ptr<Item>& item : items) {
        if (!item) continue;
        const ItemData* data = item->Data();
        if (data && IsMaterial(*data)) {
            const int stack = item->stack;
            // Twelve pieces give 12 / 5 = 2 full piles and one pile of 12 % 5 = 2; five give one
            // full pile and no rest. A stack of zero drops nothing.
            Drop(*item, parent, MaxStack, stack / MaxStack);
            if (stack % MaxStack > 0) Drop(*item, parent, stack % MaxStack, 1);
        } else {
            // The item itself goes into the loot, unlike material piles, which are new items made
            // from the name. An item without data also comes here whole.
            GoFabric::Instance()->createLoot(item, parent);
        }
    }
}

void LootGenerator::Drop(const Item& item, const Transform& parent, int stackCount, int dropCount) {
    GoFabric* fabric = GoFabric::Instance();
    // Needs an item with data; DropItems has checked that before calling.
    const std::string& name = item.Data()->name;
    for (int i = 0; i < dropCount; ++i)
        if (std::shared_ptr<Item> pile = fabric->CreateItem(name, stackCount, -1, false)) fabric->createLoot(pile, parent);
}

const FieldTable& LootGenerator::Fields() const {
    // ReadFields reads this one itself, because the value may also stand under "type".
    static const FieldTable table{Field::Listed("lootType", FieldKind::Choice),
                                  Field::With<&LootGenerator::dropList, ReadDropList>("dropList", FieldKind::List)};
    return table;
}

void LootGenerator::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    // In a template the component's own object carries "type" as its type name, so the logic
    // is authored as "lootType" there; "type" counts when it names a logic (fields given apart
    // from a template).
    std::string typeName;
    // "lootType" wins when both are given. A "type" of "LootGenerator" leaves the logic as it was,
    // "random" sets it, and an unknown word throws.
    const bool authored = Fields::Read(fields, "lootType", typeName) ||
                          (Fields::Read(fields, "type", typeName) && typeName != "LootGenerator");
    if (authored) {
        const auto value = LootLogicTypeNames.ValueOf(typeName);
        if (!value) throw FieldError("field \"lootType\": unknown loot logic \"" + typeName + "\"");
        type = *value;
    }
}
