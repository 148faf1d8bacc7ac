#pragma once
// A running engine with the world's services (catalogue, factory, models, database, pool with a
// bullet and the loot, culling) and fighters built in code: a body, a unit box, a "view" child
// playing a small attack graph through the game's animator wrapper and event relay, and a
// "hand". The attack clip lasts 0.8 s at speed 1 and sends "AttackEvent" half way through.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/BulletComponents.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/Weapon.h"
#include "game/combat/WeaponComponents.h"
#include "game/frame/ToolBox.h"
#include "game/world/GoFabric.h"
#include "game/world/LootComponents.h"
#include "game/world/PersonCulling.h"
#include "tests/game/entities/PersonFixture.h"
#include "tests/game/support/AttackAnimator.h"
#include "tests/game/world/CatalogueFixture.h"
#include "tests/game/world/WorldServicesFixture.h"

class WeaponFixture : public PersonFixture {
protected:
    static constexpr float AttackClip = 0.8f;
    static constexpr float AttackMoment = 0.4f;  // clip time of "AttackEvent"
    static constexpr float DeathClip = 0.5f;

    void SetUp() override {
        PersonFixture::SetUp();
        AnimationSystem::RegisterComponents();
        WeaponComponents::Register();
        BulletComponents::Register();
        LootComponents::Register();
        catalogue.templates.Add("bullets/TestBullet", nlohmann::json::parse(R"({"name": "TestBullet",
            "components": [{"type": "PoolAsset", "count": 1}, {"type": "Bullet", "lifeTime": 5},
                           {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]})"));
        catalogue.templates.Add("pool/Loot", nlohmann::json::parse(R"({"name": "Loot",
            "components": [{"type": "PoolAsset", "id": "Loot", "count": 1}, {"type": "SpriteRenderer"},
                           {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}, {"type": "Loot"}]})"));
        // The culling grid switches off whoever stands outside the camera's area: the fight is
        // filmed, 10 units high, around the origin.
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->SetOrthographicSize(5);
        std::vector<std::string> pools{"pool/PopupText", "pool/PopupImage", "pool/Loot", "bullets/TestBullet"};
        pools.insert(pools.end(), extraPools.begin(), extraPools.end());
        AwakeWorldServices(catalogue, sprites, pools, true);
        fabric = GoFabric::Instance();
        culling = PersonCulling::Instance();
        culling->UpdateCulling();
    }
    void TearDown() override {
        ToolBox::ResetForTests();
        PersonFixture::TearDown();
    }

    // Idle (no clip) -> Attack on the trigger, back to Idle at its end; Die from anywhere.
    static std::shared_ptr<const AnimatorController> AttackController() {
        return AttackAnimator("fighter", {AttackClip, AttackMoment, DeathClip});
    }

    // The animated parts of an actor's template: the view with its animator, wrapper and relay.
    static ImprovedAnimator* AddView(GameObject& object) {
        GameObject* view = GameObject::Create("view", &object.transform());
        view->AddComponent<Animator>()->SetController(AttackController());
        view->AddComponent<AnimationEventHandler>();
        return view->AddComponent<ImprovedAnimator>();
    }

    // A fighter at `position` with a view and a hand.
    VexCore::Person* Fighter(const PersonData* data, Vector3 position = {}) {
        return Spawn(data, position, [](GameObject& object) {
            AddView(object);
            GameObject::Create("hand", &object.transform())->transform().SetLocalPosition({0.3f, 0.3f, 0});
        });
    }

    // A weapon of kind W in the fighter's hand, attacking with the fighter's own animation.
    template <class W>
    W* Arm(VexCore::Person& fighter) {
        GameObject* object = GameObject::Create("weapon", fighter.ShootAnchor());
        object->AddComponent<SpriteRenderer>();
        W* weapon = object->AddComponent<W>();
        weapon->SetAnimator(fighter.GetImprovedAnimator());
        weapon->SetOwner(&fighter);
        return weapon;
    }

    // An item of the definition put into the person's inventory and equipped (which is what
    // announces it to the person).
    std::shared_ptr<Item> Equip(VexCore::Person& person, const ItemData* data) {
        std::shared_ptr<Item> item = Give(person, data);
        item->SetEquipped(true);
        return item;
    }

    CatalogueFixture catalogue;
    SpriteLibrary sprites;
    // More pooled templates of `catalogue`, set by a derived fixture before SetUp.
    std::vector<std::string> extraPools;
    GoFabric* fabric = nullptr;
    PersonCulling* culling = nullptr;
};
