#pragma once
// Fighters of two teams for the monster weapons, with the pooled ground marker and the effect
// icons (a panel and icon template, and icons for dot_slow and dot_hp) on top of the weapon
// fixture's world.

#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/effects/DotProcessing.h"
#include "game/effects/EffectComponents.h"
#include "game/entities/Person.h"
#include "game/frame/ToolBox.h"
#include "game/frame/UpdateTool.h"
#include "game/items/DatabaseTool.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

class MonsterWeaponFixture : public WeaponFixture {
protected:
    void SetUp() override {
        EffectComponents::Register();
        extraPools.push_back("pool/LandTarget");
        AddTemplate("pool/LandTarget", R"({"name": "LandTarget",
            "components": [{"type": "PoolAsset", "id": "LandTarget", "count": 2}, {"type": "LandTarget"}]})");
        AddTemplate("hud/DotPanel", R"({"name": "DotPanel", "components": [{"type": "DotPanel", "root": "icons"}],
            "children": [{"name": "icons"}]})");
        AddTemplate("hud/DotImage", R"({"name": "DotImage", "components": [{"type": "SpriteRenderer"}]})");
        WeaponFixture::SetUp();
        DataSO data = DatabaseTool::GetDatabase().GameData();
        data.prefabs.dotPanel = "hud/DotPanel";
        data.prefabs.dotImage = "hud/DotImage";
        data.dotsData.values = {{VexCore::StatusDataId::dot_slow, "fx/dot_slow"}, {VexCore::StatusDataId::dot_hp, "fx/dot_hp"}};
        DatabaseTool::GetDatabase().SetGameData(data);
        // Its wake-up does nothing; waking the box again would wake every service twice.
        ToolBox tools;
        tools.Add(std::make_unique<DotProcessing>(catalogue.templates));
        tools.Add(std::make_unique<UpdateTool>());  // the summons' kill timers
    }

    void AddTemplate(const std::string& name, const char* tree) { catalogue.templates.Add(name, nlohmann::json::parse(tree)); }

    using Stats = std::vector<std::pair<VexCore::StatusType, float>>;

    // A fighter of `team` with the given stats (health 50 unless given).
    VexCore::Person* Fighter(int team, Vector3 at, Stats stats, std::vector<PersonType> types = {PersonType::monster}) {
        stats.push_back({VexCore::StatusType::team, static_cast<float>(team)});
        bool hasHp = false;
        for (const auto& [type, value] : stats) hasHp = hasHp || type == VexCore::StatusType::hp;
        if (!hasHp) stats.push_back({VexCore::StatusType::hp, 50});
        ++_made;
        PersonData* data = MakeData("Fighter" + std::to_string(_made), {}, std::move(types), 1002001 + _made);
        for (const auto& [type, value] : stats)
            data->statusList.AddStatus(std::make_shared<VexCore::Status>(type, VexCore::Operation::sum, value));
        return WeaponFixture::Fighter(data, at);
    }

    // Every modifier of `id` on the person.
    static int CountOf(const VexCore::Person& person, VexCore::StatusDataId id) {
        int n = 0;
        for (const auto& status : person.statusList.values) n += status->DataId() == id ? 1 : 0;
        return n;
    }
    static StatusList::StatusPtr StatusOf(const VexCore::Person& person, VexCore::StatusDataId id) {
        return person.statusList.GetStatus([id](const VexCore::Status& s) { return s.DataId() == id; });
    }

private:
    int _made = 0;
};
