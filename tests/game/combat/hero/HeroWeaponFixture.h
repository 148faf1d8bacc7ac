#pragma once
// The weapon world with what the hero's special weapons need beside it: the pop-up service, the
// pet spawner, the hero's gems (in the hero model, where the staff takes them from), a helper
// kind to summon (with a body, so that it has bounds), a hero and monsters to fight.

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextRenderer.h"
#include "game/combat/hero/HeroWeaponComponents.h"
#include "game/entities/UnitModel.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/ui/hud/PopUpProcessor.h"
#include "game/world/ModelTool.h"
#include "game/world/PetSpawner.h"
#include "game/world/Pool.h"
#include "game/world/PoolAssets.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

class HeroWeaponFixture : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        HeroWeaponComponents::Register();
        ToolBox().Add(std::make_unique<PopUpProcessor>());
        popUps = PopUpProcessor::Instance();
        catalogue.templates.Add("pool/LandTarget", nlohmann::json::parse(R"({"name": "LandTarget",
            "components": [{"type": "PoolAsset", "id": "LandTarget", "count": 1}, {"type": "LandTarget"}]})"));
        Pool::Instance()->Fill(PoolAssets{{"pool/LandTarget"}});
        pets = GameObject::Create("pets")->AddComponent<PetSpawner>();
        catalogue.templates.Add("actors/TestHelper", nlohmann::json::parse(R"({"name": "TestHelper",
            "components": [{"type": "Person"}, {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
                           {"type": "BoxCollider2D", "size": [1, 1]}],
            "children": [{"name": "view", "components": [{"type": "SpriteRenderer", "sortingOrder": 4}]}]})"));
        helper = MakeData("HelperData", {{VexCore::StatusType::hp, 10}, {VexCore::StatusType::team, 2}}, {PersonType::monster},
                          1002009);
        helper->actorPrefab = "actors/TestHelper";
    }

    Inventory& HeroBag() { return *ModelTool::Instance()->HeroModel()->inventory; }
    int Gems() { return HeroBag().CountOf(ItemConst::GemstoneData); }
    void GiveGems(int count) { HeroBag().addItem(Item::Create(ItemConst::GemstoneData, count, -1, false)); }

    VexCore::Person* Hero(Vector3 at = {}, StatValues extra = {}) {
        PersonData* data = MakeData("HeroData",
                                    {{VexCore::StatusType::hp, 50}, {VexCore::StatusType::team, 1}, {VexCore::StatusType::dmg, 5},
                                     {VexCore::StatusType::atk_spd, 2}, {VexCore::StatusType::atk_dst, 2},
                                     {VexCore::StatusType::viewdst, 6}},
                                    {PersonType::hero}, 1001001);
        Fill(data->statusList, extra);
        return Fighter(data, at);
    }
    VexCore::Person* Foe(Vector3 at, StatValues stats = {}) {
        PersonData* data = MakeData("SlimeData", {{VexCore::StatusType::hp, 40}, {VexCore::StatusType::team, 2},
                                                  {VexCore::StatusType::spd, 1}});
        Fill(data->statusList, stats);
        return Spawn(data, at);
    }

    // How many texts `text` the pop-up service has made so far: each one made restarts its record's
    // end time, so the distinct end times of the records showing it are counted as they are seen.
    void NotePopUps() {
        for (const PopUpProcessor::PopUpObject& record : popUps->popUps) {
            const GameObject* object = record.popUp.Get();
            const TextRenderer* label = object ? object->GetComponentInChildren<TextRenderer>(true) : nullptr;
            if (!label) continue;
            const std::string key = label->Text() + "@" + std::to_string(record.endTime);
            if (std::find(_seen.begin(), _seen.end(), key) == _seen.end()) {
                _seen.push_back(key);
                shown.push_back(label->Text());
            }
        }
    }
    int Shown(const std::string& text) const { return static_cast<int>(std::count(shown.begin(), shown.end(), text)); }

    // Texts of the floating texts with an image beside them that show now (the gem's "-1").
    std::vector<std::string> ImageTexts() {
        std::vector<std::string> texts;
        for (TextRenderer* label : GetScene().FindObjectsOfType<TextRenderer>(false))
            if (const Transform* parent = label->transform().Parent(); parent && parent->Find("image"))
                texts.push_back(label->Text());
        return texts;
    }

    PopUpProcessor* popUps = nullptr;
    PetSpawner* pets = nullptr;
    PersonData* helper = nullptr;
    std::vector<std::string> shown;

private:
    std::vector<std::string> _seen;
};
