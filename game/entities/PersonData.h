#pragma once
// One kind of actor (hero, monster, boss, tree, stone, fishing spot, healer, ...): an authored
// definition loaded from data/persons/zoneN/<name>.json. Actors differ only by their definition
// and by the behaviour components of their template.

#include <memory>
#include <string>
#include <vector>

#include "game/entities/IEntityData.h"
#include "game/entities/PersonType.h"
#include "game/entities/Status.h"
#include "game/entities/StatusList.h"
#include "game/frame/Sound.h"

class PersonData final : public IEntityData {
public:
    // IEntityData.
    const std::string& GetIdString() const override { return name; }
    int GetIdInteger() const override { return uid; }
    const StatusList& GetStatusList() const override { return statusList; }
    int GetTeam() const override { return statusList.Team(); }
    std::vector<std::string> GetTypes() const override;
    // Throws std::logic_error("not implemented").
    const std::vector<ItemCount>& GetRecipe() const override;
    // The first sprite drawn by the actor template (resolved when the definition is loaded).
    const Sprite* GetSprite() const override { return sprite; }
    const std::vector<std::shared_ptr<Item>>& GetItems() const override { return items; }
    std::vector<PersonType> GetPersonTypes() const override { return type; }

    std::string name;  // the asset name
    std::vector<PersonType> type;
    StatusList statusList;  // base stats, with the list's level
    std::string actorPrefab;  // template name
    std::vector<std::shared_ptr<Item>> items;  // what it carries: starting inventory and loot
    std::vector<std::shared_ptr<VexCore::Status>> attackCondition;  // stats an attacker must have
    Sound hitSound = Sound::none;  // none plays hit1
    int uid = 0;
    const Sprite* sprite = nullptr;
};
