/*
 * Answers questions about an item definition from its authored fields, chiefly the list of kinds,
 * without changing it. The kinds decide whether it can be equipped, which main type it counts as
 * and where it sorts; the label falls back to the asset name.
 */
#include "game/items/ItemData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "game/frame/Ext.h"

std::vector<std::string> ItemData::GetTypes() const {
    std::vector<std::string> names;
    names.reserve(type.size());
    for (ItemType entry : type) names.push_back(ItemTypeName(entry));
    return names;
}

const std::vector<std::shared_ptr<Item>>& ItemData::GetItems() const {
    throw std::logic_error("not implemented");
}

// One of the three is enough, but a piece listed only as helmet does not qualify; it needs armor
// as well.
bool ItemData::CanEquip() const {
    return Ext::ContainsOneOrMore(type, {ItemType::armor, ItemType::weapon, ItemType::skin});
}

ItemType ItemData::GetMainType() const {
    for (ItemType piece : {ItemType::helmet, ItemType::boots, ItemType::chest})
        if (std::find(type.begin(), type.end(), piece) != type.end()) return piece;
    return ItemType::weapon;
}

int ItemData::ItemTypeSortIndex() const {
    int sum = 0;
    // Rests on the enumeration's numbers: weapon with bow gives 15000, armor with helmet 21000.
    for (ItemType entry : type) sum += static_cast<int>(entry);
    return sum;
}

std::string ItemData::GetLabel() const {
    if (!labelEn.empty()) return labelEn;
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // One left-to-right pass, so "dadatata" keeps the "data" that the removal closes up.
    std::string stripped;
    constexpr std::string_view Data = "data";
    for (std::size_t i = 0; i < lower.size();) {
        // Near the end compare looks at the shorter remainder, which cannot match, so no bounds
        // check is needed.
        if (lower.compare(i, Data.size(), Data) == 0) {
            i += Data.size();
        } else {
            stripped += lower[i++];
        }
    }
    return Ext::FirstLetterToUpperCase(stripped);
}
