#pragma once
// One kind of item (material, weapon, tool, armour piece, bullet, monster weapon): an authored
// definition, loaded from data/items/zoneN/<name>.json and shared by every Item made from it.
// Nothing writes to a definition after loading; an Item copies the stats it works on.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/entities/IEntityData.h"
#include "game/entities/StatusList.h"
#include "game/frame/Sound.h"
#include "game/items/ItemCount.h"
#include "game/items/ItemType.h"

class ItemData final : public IEntityData {
public:
    // IEntityData.
    const std::string& GetIdString() const override { return name; }
    int GetIdInteger() const override { return uid; }
    const StatusList& GetStatusList() const override { return statusList; }
    int GetTeam() const override { return statusList.Team(); }
    std::vector<std::string> GetTypes() const override;
    const std::vector<ItemCount>& GetRecipe() const override { return Recipes(); }
    const Sprite* GetSprite() const override { return icon; }
    // Throws std::logic_error("not implemented").
    const std::vector<std::shared_ptr<Item>>& GetItems() const override;

    const std::vector<ItemCount>& Recipes() const { return recipes; }
    // Weapons, armour and skins can be equipped.
    bool CanEquip() const;
    // helmet, else boots, else chest, else weapon (also for materials).
    ItemType GetMainType() const;
    int ItemTypeSortIndex() const;
    // labelEn, or the asset name lower-cased without "data", first letter upper-cased
    // (SlimeBootsData gives Slimeboots). Throws std::invalid_argument("There is no first letter")
    // when that leaves nothing.
    std::string GetLabel() const;

    std::string name;  // the asset name, unique in the catalogue
    std::vector<ItemType> type;
    StatusList statusList;  // granted while equipped
    ItemCount consumeItem;  // for a weapon that shoots: its bullet definition
    std::string prefab;     // template name (weapon in the hand, pooled bullet, armour visual); "" for none
    const Sprite* icon = nullptr;
    std::string iconName;  // the icon's sprite name ("items/gel"), as authored
    bool canStack = false;
    Sound useSound = Sound::none;
    int uid = 0;
    std::string labelEn;
    std::vector<ItemCount> recipes;  // empty: cannot be crafted
};
