#pragma once
// A small catalogue written into a temporary folder: items across two zones (a bow in zone 1
// whose ammunition is defined in zone 2, so linking needs every file read first) and two actors,
// the hero and a slime, with their actor templates and the two pop-up templates of the pool. The
// constant handles it binds are unbound again at the end, so no later test sees definitions that
// are gone.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/render/RenderComponents.h"
#include "game/entities/EntityComponents.h"
#include "game/entities/PersonConst.h"
#include "game/items/ConstantsFiller.h"
#include "game/items/ItemConst.h"
#include "game/world/WorldComponents.h"
#include "tests/support/TempFolder.h"

// The two pop-up templates of the pool: a floating text, and a text beside an image.
inline void AddPopUpTemplates(TemplateLibrary& templates) {
    templates.Add("pool/PopupText", nlohmann::json::parse(R"({"name": "PopupText",
        "components": [{"type": "PoolAsset", "count": 1}],
        "children": [{"name": "text", "components": [{"type": "TextRenderer", "fontSize": 14}]}]})"));
    templates.Add("pool/PopupImage", nlohmann::json::parse(R"({"name": "PopupImage",
        "components": [{"type": "PoolAsset", "count": 1}],
        "children": [{"name": "text", "components": [{"type": "TextRenderer"}]},
                     {"name": "image", "components": [{"type": "SpriteRenderer"}]}]})"));
}

class CatalogueFixture {
public:
    CatalogueFixture() {
        Write("items/zone1/GelData.json", R"({"uid": 1000001, "type": ["material"], "canStack": true})");
        Write("items/zone1/GemstoneData.json", R"({"uid": 1011001, "type": ["special"], "canStack": true})");
        Write("items/zone1/SlimeBowData.json", R"({"uid": 1005001, "type": ["weapon", "bow"],
            "consumeItem": {"itemData": "ArrowData", "count": 1},
            "recipes": [{"itemData": "GelData", "count": 5}, {"itemData": "ArrowData", "count": 2}]})");
        // Byte order: capitals sort before lower case, so the sub-folder comes after the files.
        Write("items/zone1/extra/AcornData.json", R"({"uid": 1000002, "type": ["material"]})");
        Write("items/zone1/notes.txt", "not a definition");
        Write("items/zone2/ArrowData.json", R"({"uid": 2030001, "type": ["bullet"], "canStack": true})");
        Write("persons/zone1/HeroData.json", R"({"uid": 1001001, "type": ["hero"], "actorPrefab": "actors/HeroData",
            "statusList": {"level": 0, "values": [{"type": "hp", "value": 30}, {"type": "team", "value": 1}]},
            "items": [{"itemData": "SlimeBowData", "equipped": true}, {"itemData": "GelData", "stack": 3}]})");
        Write("persons/zone1/SlimeData.json", R"({"uid": 1002001, "type": ["monster"], "actorPrefab": "actors/SlimeData",
            "statusList": {"level": 0, "values": [{"type": "hp", "value": 20}, {"type": "team", "value": 2}]},
            "items": [{"itemData": "GelData", "stack": 2}]})");
        RenderComponents::Register();
        EntityComponents::Register();
        WorldComponents::Register();
        for (const char* name : {"HeroData", "SlimeData"})
            templates.Add(std::string("actors/") + name,
                          nlohmann::json::parse(std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Person"}],
                              "children": [{"name": "view", "components": [{"type": "SpriteRenderer"}]}, {"name": "hand"}]})"));
        AddPopUpTemplates(templates);
    }
    ~CatalogueFixture() { ConstantsFiller::ClearConstants(); }
    CatalogueFixture(const CatalogueFixture&) = delete;
    CatalogueFixture& operator=(const CatalogueFixture&) = delete;

    void Write(const std::string& relative, const std::string& content) {
        const std::filesystem::path path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
    }
    std::filesystem::path Items() const { return folder / "items"; }
    std::filesystem::path Persons() const { return folder / "persons"; }

    TempFolder folder;
    TemplateLibrary templates;
};
