#pragma once
// A running engine with the world's services registered and awake in the game's order (the
// catalogue, the factory, the models, the database, the pool) over the small catalogue of
// CatalogueFixture. The registry is emptied again at the end.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/frame/ToolBox.h"
#include "game/items/Database.h"
#include "game/items/DatabaseTool.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/world/PersonCulling.h"
#include "game/world/Pool.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/world/CatalogueFixture.h"

// The world's services over `catalogue`, registered and awake in the game's order, with a
// database that pools `poolAssets`; `withCulling` adds the culling grid after them.
inline void AwakeWorldServices(CatalogueFixture& catalogue, SpriteLibrary& sprites, std::vector<std::string> poolAssets,
                               bool withCulling) {
    GameObject* resolver = GameObject::Create("resolver");
    DataSO data;
    data.poolAssets.values = std::move(poolAssets);
    GameObject::Create("Database")->AddComponent<Database>()->SetGameData(data);
    ToolBox tools;
    tools.Add(std::make_unique<FabricDataTool>(catalogue.Items(), catalogue.Persons(), &sprites, &catalogue.templates));
    tools.Add(std::make_unique<GoFabric>(catalogue.templates));
    tools.Add(std::make_unique<ModelTool>());
    tools.Add(std::make_unique<DatabaseTool>());
    tools.Add(std::make_unique<Pool>(resolver->transform(), catalogue.templates));
    if (withCulling) tools.Add(std::make_unique<PersonCulling>());
    tools.Awake();
}

class WorldServicesFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AwakeWorldServices(catalogue, sprites, {"pool/PopupText", "pool/PopupImage"}, false);
        catalog = FabricDataTool::Instance();
        fabric = GoFabric::Instance();
        models = ModelTool::Instance();
        pool = Pool::Instance();
    }
    void TearDown() override {
        ToolBox::ResetForTests();
        EngineFixture::TearDown();
    }

    const ItemData* ItemNamed(const char* name) { return fabric->GetItemDataByName(name); }
    const PersonData* PersonNamed(const char* name) {
        for (const auto& person : catalog->persons)
            if (person->name == name) return person.get();
        return nullptr;
    }

    CatalogueFixture catalogue;
    SpriteLibrary sprites;
    FabricDataTool* catalog = nullptr;
    GoFabric* fabric = nullptr;
    ModelTool* models = nullptr;
    Pool* pool = nullptr;
};
