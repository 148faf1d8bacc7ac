#pragma once
// A running engine with the game's services over the shipped catalogue (definitions, actor
// templates, database and pool as the game loads them), a ground tile map of real floor tiles,
// and spawn areas built from their authored fields as a level builds them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Tilemap.h"
#include "game/GameComponents.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/ToolBox.h"
#include "game/items/Database.h"
#include "game/items/DatabaseTool.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/world/PersonCulling.h"
#include "game/world/Pool.h"
#include "game/world/SpawnArea.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/support/ServiceFrame.h"

class SpawnWorldFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameComponents();
        GameObject* resolver = GameObject::Create("resolver");
        // A camera over the whole test field, so that culling keeps every actor awake.
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->SetOrthographicSize(20);
        GameObject::Create("Database")->AddComponent<Database>();
        ToolBox tools;
        tools.Add(std::make_unique<FabricDataTool>());
        tools.Add(std::make_unique<GoFabric>());
        tools.Add(std::make_unique<ModelTool>());
        tools.Add(std::make_unique<DatabaseTool>());
        tools.Add(std::make_unique<Pool>(resolver->transform()));
        tools.Add(std::make_unique<PersonCulling>());
        tools.Awake();
        tools.OnEnable();
        // The services' frame (the culling pass among them), as the resolver gives it in the game.
        resolver->AddComponent<ServiceFrame>();
        floorTile = std::make_shared<Tile>();
        floorTile->name = "grass";
    }
    void TearDown() override {
        ToolBox::ResetForTests();
        EngineFixture::TearDown();
    }

    const PersonData* Definition(const std::string& name) {
        for (const auto& person : FabricDataTool::Instance()->persons)
            if (person->name == name) return person.get();
        return nullptr;
    }

    // The level's walkable floor: a tile on every cell of the rectangle except the holes.
    Tilemap* Ground(RectInt area, const std::vector<Vector2Int>& holes = {}) {
        GameObject* object = GameObject::Create("Ground");
        ground = object->AddComponent<Tilemap>();
        for (int x = area.x; x < area.x + area.width; ++x)
            for (int y = area.y; y < area.y + area.height; ++y) ground->SetTile({x, y, 0}, floorTile);
        for (Vector2Int hole : holes) ground->ClearTile({hole.x, hole.y, 0});
        return ground;
    }

    // A spawn area of kind `type` built from its authored fields, under the ground.
    template <class A = SpawnArea>
    A* Area(Vector2 position, nlohmann::json fields, const std::string& type = "SpawnArea") {
        fields["type"] = type;
        const nlohmann::json tree = {{"name", type},
                                     {"position", {position.x, position.y, 0}},
                                     {"components", nlohmann::json::array({fields})}};
        GameObject* object = TemplateLibrary::Build(tree, ground ? &ground->transform() : nullptr, nullptr, "test area");
        return object->GetComponent<A>();
    }

    // The living actors an area made (children that still carry a person).
    static std::vector<VexCore::Person*> Spawned(const SpawnArea& area) {
        std::vector<VexCore::Person*> persons;
        for (Transform* child : area.transform().Children())
            if (auto* person = child->gameObject().GetComponent<VexCore::Person>(); person && !person->IsDestroyed())
                persons.push_back(person);
        return persons;
    }

    // Steps whole frames until `seconds` of game time have passed.
    void Run(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f)); }

    std::shared_ptr<Tile> floorTile;
    Tilemap* ground = nullptr;
};
