#pragma once
// A running engine with the shipped catalogue and the world's services (factory, models,
// database, pool, culling), a camera over the origin, and a floor: the tile map "Ground" covering
// x and y from -10 to 9 with a spawn area of 12 x 12 units at the origin under it.
//
// Actors are made by the factory from their shipped definitions, over templates written here: a
// body, a round collider, the behaviour under test, a "view" with the animator, its wrapper and
// its relay, and a "hand". Every weapon item is held as a plain weapon, so that the attack cycle
// runs on the test's animation: an attack clip of 0.5 s at speed 1 that sends "AttackEvent" at
// 0.2 s and whatever events the test adds.

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Tilemap.h"
#include "game/behaviour/BehaviourComponents.h"
#include "game/behaviour/StateMachine.h"
#include "game/combat/BulletComponents.h"
#include "game/combat/WeaponComponents.h"
#include "game/entities/EntityComponents.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/ServiceOrder.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/items/ConstantsFiller.h"
#include "game/items/Database.h"
#include "game/items/DatabaseTool.h"
#include "game/items/ItemData.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/world/PersonCulling.h"
#include "game/world/Pool.h"
#include "game/world/SpawnArea.h"
#include "game/world/SpawnComponents.h"
#include "game/world/WorldComponents.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/support/AttackAnimator.h"
#include "tests/support/LogCapture.h"

class BehaviourFixture : public EngineFixture {
protected:
    static constexpr float AttackClip = 0.5f;
    static constexpr float AttackMoment = 0.2f;

    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::RegisterComponents();
        AnimationSystem::RegisterComponents();
        RenderComponents::Register();
        EntityComponents::Register();
        WorldComponents::Register();
        SpawnComponents::Register();
        WeaponComponents::Register();
        BulletComponents::Register();
        BehaviourComponents::Register();

        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->SetOrthographicSize(12);

        GameObject* ground = GameObject::Create("Ground");
        floor = ground->AddComponent<Tilemap>();
        auto tile = std::make_shared<Tile>();
        tile->name = "floor";
        for (int x = -10; x < 10; ++x)
            for (int y = -10; y < 10; ++y) floor->SetTile({x, y, 0}, tile);
        GameObject* areaObject = GameObject::Create("Area", &ground->transform());
        area = areaObject->AddComponent<SpawnArea>();
        area->size = {12, 12};

        for (const char* name : {"SlimeBubblesData", "HamsterBulletData"})
            templates.Add(std::string("bullets/") + name,
                          nlohmann::json{{"name", name},
                                         {"components",
                                          {{{"type", "PoolAsset"}, {"count", 1}},
                                           {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                           {{"type", "CircleCollider2D"}, {"radius", 0.5}, {"isTrigger", true}},
                                           {{"type", "Bullet"}, {"lifeTime", 5}}}}});
        for (const char* name : {"PopupText", "PopupImage"})
            templates.Add(std::string("pool/") + name,
                          nlohmann::json{{"name", name}, {"components", {{{"type", "PoolAsset"}, {"count", 1}}}}});

        DataSO data;
        data.poolAssets.values = {"pool/PopupText", "pool/PopupImage", "bullets/SlimeBubblesData",
                                  "bullets/HamsterBulletData"};
        GameObject::Create("Database")->AddComponent<Database>()->SetGameData(data);
        LogCapture quiet;
        // The services run as in the game, so that culling passes switch the actors near the camera on.
        std::vector<ServiceSlot> services = {
            {1, "FabricDataTool", DefaultFactory<FabricDataTool>()},
            {2, "GoFabric", [this](Transform&) -> std::unique_ptr<ITool> { return std::make_unique<GoFabric>(templates); }},
            {3, "ModelTool", DefaultFactory<ModelTool>()},
            {4, "DatabaseTool", DefaultFactory<DatabaseTool>()},
            {5, "Pool", [this](Transform& root) -> std::unique_ptr<ITool> { return std::make_unique<Pool>(root, templates); }},
            {6, "PersonCulling", DefaultFactory<PersonCulling>()}};
        GameObject::Create("Services")->AddComponent<ToolsResolver>(std::move(services));
        catalog = FabricDataTool::Instance();
        fabric = GoFabric::Instance();
        // Every weapon is a plain one here: what is under test is who attacks when.
        for (const auto& item : catalog->items)
            if (item->prefab.rfind("weapons/", 0) == 0)
                templates.Add(item->prefab, nlohmann::json{{"name", item->name}, {"components", {{{"type", "Weapon"}}}}});
        controller = Controller({});
    }
    void TearDown() override {
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        EngineFixture::TearDown();
        ConstantsFiller::ClearConstants();
    }

    // The attack clip sends "AttackEvent" at AttackMoment and the `extra` events.
    static std::shared_ptr<const AnimatorController> Controller(std::vector<AnimationEventData> extra,
                                                                float attackLength = AttackClip) {
        return AttackAnimator("monster", {attackLength, AttackMoment, 0.5f}, std::move(extra));
    }

    const PersonData* Definition(const std::string& name) const {
        for (const auto& person : catalog->persons)
            if (person->name == name) return person.get();
        throw std::out_of_range("no actor definition " + name);
    }
    const ItemData* ItemNamed(const std::string& name) const {
        const ItemData* item = fabric->GetItemDataByName(name);
        if (!item) throw std::out_of_range("no item definition " + name);
        return item;
    }

    // The shipped definition `name` made by the factory at `at`, with `behaviour` (none for "")
    // on its root; under the spawn area unless `inArea` is false.
    VexCore::Person* Actor(const std::string& name, const std::string& behaviour, Vector2 at, bool inArea = true) {
        nlohmann::json components = {{{"type", "Person"}},
                                     {{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"freezeRotation", true}},
                                     {{"type", "CircleCollider2D"}, {"radius", 0.3}}};
        if (!behaviour.empty()) components.push_back({{"type", behaviour}});
        const PersonData* data = Definition(name);
        templates.Add(data->actorPrefab,
                      nlohmann::json{{"name", name},
                                     {"components", components},
                                     {"children",
                                      {{{"name", "view"},
                                        {"components",
                                         {{{"type", "SpriteRenderer"}},
                                          {{"type", "Animator"}},
                                          {{"type", "AnimationEventHandler"}},
                                          {{"type", "ImprovedAnimator"}}}}},
                                       {{"name", "hand"}, {"position", {0.3, 0.3, 0}}}}}});
        VexCore::Person* person = fabric->createPerson<VexCore::Person>(data, inArea ? &area->transform() : nullptr);
        person->SetSpawnPosition(at);
        if (Animator* animator = person->GetAnimator()) animator->SetController(controller);
        return person;
    }

    template <class T = StateMachine>
    static T& Brain(VexCore::Person& person) {
        T* machine = person.GetComponent<T>();
        if (!machine) throw std::logic_error("no behaviour of that kind on " + person.ToString());
        return *machine;
    }

    // Actors start switched off until the first culling pass near the camera switches them on.
    static constexpr int FirstCullingPass = 10;
    int StepUntilAwake(const StateMachine& machine) {
        return StepUntil([&] { return machine.CurrentState() != nullptr; }, FirstCullingPass);
    }

    TemplateLibrary templates;
    std::shared_ptr<const AnimatorController> controller;
    Tilemap* floor = nullptr;
    SpawnArea* area = nullptr;
    FabricDataTool* catalog = nullptr;
    GoFabric* fabric = nullptr;
};
