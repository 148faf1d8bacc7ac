/*
 * Writes item definitions as JSON into a temporary folder, adds matching object templates, and
 * starts the game's tools on top of both. An item's prefab names a template, the pool list names
 * the same templates, and the factory and pool hand out objects built from them. Component types
 * are registered and the database filled before the tools wake. Derived tests then create actors,
 * fire bullets or drop loot, and search the scene for the outcome.
 */
#pragma once
// A running engine with the services that bullets and loot use (catalogue, factory, database,
// pool, culling) over a small catalogue: materials, an armour piece and ammunition of every
// flight kind, with their pooled templates. Actors are built in code (PersonFixture) and are
// never switched off by culling, which has no camera here.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletComponents.h"
#include "game/entities/EntityComponents.h"
#include "game/frame/ToolBox.h"
#include "game/items/Database.h"
#include "game/items/DatabaseTool.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/Loot.h"
#include "game/world/LootComponents.h"
#include "game/ui/hud/PopUpProcessor.h"
#include "game/world/PersonCulling.h"
#include "game/world/Pool.h"
#include "game/world/WorldComponents.h"
#include "tests/game/entities/PersonFixture.h"
#include "tests/game/world/CatalogueFixture.h"
#include "tests/support/TempFolder.h"

// The tools are given the addresses of the sprite and template libraries held here. TearDown
// therefore resets the tools while those members still exist.
class PooledWorldFixture : public PersonFixture {
protected:
    // The order matters: the item files are written before FabricDataTool is given their folders,
    // and component types are registered before a template naming them is instantiated. A new
    // component used in a template needs its registration here too.
    void SetUp() override {
        PersonFixture::SetUp();
        WriteCatalogue();
        RenderComponents::Register();
        EntityComponents::Register();
        WorldComponents::Register();
        BulletComponents::Register();
        LootComponents::Register();
        ComponentRegistry::Register<AnimationEventHandler>("AnimationEventHandler");
        AddTemplates();

        GameObject* resolver = GameObject::Create("resolver");
        DataSO data;
        // These names are template keys. The loot, landing mark, explosion and four bullet entries
        // must match the keys in AddTemplates, and the bullet ones also match the prefab fields in
        // the item files, so a rename has to be made in each of those places.
        data.poolAssets.values = {"pool/PopupText", "pool/PopupImage", "pool/Loot",        "pool/LandTarget",
                                  "pool/Explosion", "bullets/Shot",    "bullets/Axe",      "bullets/Grenade",
                                  "bullets/Impulse"};
        GameObject::Create("Database")->AddComponent<Database>()->SetGameData(data);
        ToolBox tools;
        tools.Add(std::make_unique<FabricDataTool>(catalogue / "items", catalogue / "persons", &sprites, &templates));
        tools.Add(std::make_unique<GoFabric>(templates));
        tools.Add(std::make_unique<DatabaseTool>());
        tools.Add(std::make_unique<Pool>(resolver->transform(), templates));
        tools.Add(std::make_unique<PopUpProcessor>());
        tools.Add(std::make_unique<PersonCulling>());
        // Tools are woken together after the last one has been added, and enabled after that. The
        // instance pointers below are taken once both passes are done.
        tools.Awake();
        tools.OnEnable();
        fabric = GoFabric::Instance();
        pool = Pool::Instance();
    }
    // Undoes SetUp in reverse: the tools go first, then the base world they were started in.
    void TearDown() override {
        ToolBox::ResetForTests();
        PersonFixture::TearDown();
    }

    // A fighting actor: health, damage and team, plus whatever else it is given.
    VexCore::Person* Actor(const std::string& name, int team, Vector3 position, StatValues extra = {}) {
        // A base of 10 health and 3 damage that tests can reckon with. Status values are floats,
        // so the team number is cast.
        PersonData* data = MakeData(name, {{VexCore::StatusType::hp, 10}, {VexCore::StatusType::dmg, 3},
                                           {VexCore::StatusType::team, static_cast<float>(team)}});
        Fill(data->statusList, extra);
        VexCore::Person* person = Spawn(data, position);
        person->canCullingSetActive = false;
        return person;
    }

    // Returns the factory's own definition, so its address can be compared with what an item
    // reports as its data.
    const ItemData* ItemNamed(const std::string& name) { return fabric->GetItemDataByName(name); }

    // A bullet of `ammo` fired by `shooter` from `from` along `dir`.
    template <class T = Bullet>
    T* Fire(VexCore::Person& shooter, const std::string& ammo, Vector3 from, Vector2 dir) {
        // T has to fit the component in the ammunition's template: AxeShotData leads to
        // bullets/Axe, which carries an AxeBullet. The direction is set before Run starts the
        // flight.
        T* bullet = fabric->createBullet<T>(&shooter, ItemNamed(ammo), from);
        bullet->SetDirection(dir);
        bullet->Run();
        return bullet;
    }

    template <class T>
    std::vector<T*> InUse() {
        // The pool's template asks for two loots, yet tests count just the dropped ones. This
        // relies on the scene search passing over objects that are switched off.
        return GetScene().FindObjectsOfType<T>();
    }

    // The floating texts on screen now.
    std::vector<std::string> ShownTexts() {
        // One entry per text renderer, so equal texts appear as often as they are shown.
        std::vector<std::string> texts;
        for (TextRenderer* text : GetScene().FindObjectsOfType<TextRenderer>()) texts.push_back(text->Text());
        return texts;
    }

private:
    // Creates the parent folders first, because an output stream does not make them. The stream is
    // a temporary that closes at the end of its statement, so the content is on disk before a tool
    // reads it.
    void Write(const std::string& relative, const std::string& content) {
        const std::filesystem::path path = catalogue / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
    }

    void WriteCatalogue() {
        // The folder is made but left empty: no person files are needed, as Actor builds its
        // definitions in code.
        std::filesystem::create_directories(catalogue / "persons");
        Write("items/zone1/GelData.json", R"({"uid": 1000001, "type": ["material"], "canStack": true})");
        Write("items/zone1/WoodData.json", R"({"uid": 1000002, "type": ["material"], "canStack": true})");
        // No canStack here, unlike the two materials. Tests that fill an inventory with helmets
        // depend on it, since each helmet then takes a place of its own.
        Write("items/zone1/SlimeHelmetData.json", R"({"uid": 1007001, "type": ["armor", "helmet"]})");
        // An unfinished piece of JSON shared by the ammunition files. It opens statusList and its
        // values array, so each user must end with ]}} to close the array, statusList and the
        // file's object.
        const std::string ammo = R"("type": ["bullet"], "statusList": {"level": 0, "values": [)";
        Write("items/zone1/ShotData.json", R"({"uid": 1030001, "prefab": "bullets/Shot", )" + ammo +
                                               R"({"type": "hp", "value": 1}, {"type": "spd", "value": 10}]}})");
        // Uses the same template as ShotData and differs in its hp of 2 instead of 1, so the two
        // can be compared with flight and collider unchanged.
        Write("items/zone1/PiercingShotData.json", R"({"uid": 1030002, "prefab": "bullets/Shot", )" + ammo +
                                                       R"({"type": "hp", "value": 2}, {"type": "spd", "value": 10}]}})");
        Write("items/zone1/AxeShotData.json", R"({"uid": 1030003, "prefab": "bullets/Axe", )" + ammo +
                                                  R"({"type": "hp", "value": 1}, {"type": "spd", "value": 5}]}})");
        Write("items/zone1/GrenadeShotData.json", R"({"uid": 1030004, "prefab": "bullets/Grenade", )" + ammo +
                                                      R"({"type": "hp", "value": 1}, {"type": "spd", "value": 10}]}})");
        Write("items/zone1/ImpulseShotData.json", R"({"uid": 1030005, "prefab": "bullets/Impulse", )" + ammo +
                                                      R"({"type": "hp", "value": 1}, {"type": "spd", "value": 10}]}})");
    }

    // The trees are parsed here, so malformed JSON throws during SetUp. Component type names must
    // be among those registered in SetUp.
    void AddTemplates() {
        AddPopUpTemplates(templates);
        // The speed of 10 is a number tests count on: six frames at 60 a second move a claimed
        // loot by one unit. The collider is a trigger, so an actor can walk onto the pile.
        templates.Add("pool/Loot", nlohmann::json::parse(R"({"name": "Loot", "components": [
            {"type": "PoolAsset", "id": "Loot", "count": 2}, {"type": "SpriteRenderer"},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
            {"type": "Loot", "speed": 10}]})"));
        templates.Add("pool/LandTarget", nlohmann::json::parse(R"({"name": "LandTarget", "components": [
            {"type": "PoolAsset", "id": "LandTarget", "count": 1}, {"type": "SpriteRenderer"}, {"type": "LandTarget"}]})"));
        templates.Add("pool/Explosion", nlohmann::json::parse(R"({"name": "Explosion", "components": [
            {"type": "PoolAsset", "id": "Explosion", "count": 1}, {"type": "SpriteRenderer"},
            {"type": "AnimationEventHandler"}, {"type": "ExplosionFX"}]})"));
        // Two components without surrounding brackets, spliced into the bullet templates below.
        // The commas before and after it belong to the neighbouring pieces.
        const std::string flying = R"({"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": false},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true})";
        templates.Add("bullets/Shot", nlohmann::json::parse(R"({"name": "Shot", "components": [
            {"type": "PoolAsset", "count": 2}, )" + flying + R"(, {"type": "Bullet", "lifeTime": 3}]})"));
        templates.Add("bullets/Axe", nlohmann::json::parse(R"({"name": "Axe", "components": [
            {"type": "PoolAsset", "count": 1}, )" + flying + R"(, {"type": "AxeBullet", "lifeTime": 2, "destructible": false}]})"));
        templates.Add("bullets/Grenade", nlohmann::json::parse(R"({"name": "Grenade", "components": [
            {"type": "PoolAsset", "count": 1}, )" + flying + R"(, {"type": "Grenade", "lifeTime": 1.5, "radius": 2, "range": 4}]})"));
        templates.Add("bullets/Impulse", nlohmann::json::parse(R"({"name": "Impulse", "components": [
            {"type": "PoolAsset", "count": 1}, )" + flying + R"(, {"type": "ImpulseGrenade", "lifeTime": 1.5, "radius": 2, "range": 4}]})"));
    }

    // Holds the JSON files for the length of one test; Write and WriteCatalogue put their files
    // under it.
    TempFolder catalogue;

protected:
    TemplateLibrary templates;
    SpriteLibrary sprites;
    // Both pointers are set at the end of SetUp and own nothing: the objects were handed to the
    // tool box, so they must not be used after TearDown has reset it.
    GoFabric* fabric = nullptr;
    Pool* pool = nullptr;
};
