#include "game/world/ContentValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/TiledMap.h"
#include "engine/render/TiledMapError.h"
#include "game/GameComponents.h"
#include "game/entities/PersonConst.h"
#include "game/entities/PersonId.h"
#include "game/items/DataSO.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/items/ProgressionOrder.h"
#include "game/world/CatalogueReader.h"
#include "game/world/LevelCheck.h"
#include "game/world/LevelMap.h"
#include "game/world/PoolAsset.h"

namespace {
bool Has(const std::vector<ItemType>& types, ItemType type) { return std::find(types.begin(), types.end(), type) != types.end(); }

// The zone of a definition's folder ("zone2" gives 2), or nothing.
std::optional<int> FolderZone(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().filename().string();
    if (folder.rfind("zone", 0) != 0 || folder.size() == 4) return std::nullopt;
    const std::string digits = folder.substr(4);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 6)
        return std::nullopt;
    return std::stoi(digits);
}

bool InSkins(const std::string& file) { return std::filesystem::path(file).parent_path().filename() == "skins"; }

// Checks one list of handles: each bound one must bind the definition of its own name, when
// there is one; the unbound ones are listed.
template <class Handles, class Definitions, class Report>
void CheckHandleSet(const Handles& handles, const Definitions& definitions, const CatalogueReader& reader,
                    std::vector<std::string>& unbound, Report&& error) {
    for (const auto& handle : handles) {
        const auto* bound = *handle.handle;
        if (!bound) {
            unbound.emplace_back(handle.name);
            continue;
        }
        const auto same =
            std::find_if(definitions.begin(), definitions.end(), [&](const auto& d) { return d->name == handle.name; });
        if (same != definitions.end() && same->get() != bound)
            error(reader.FileOf(**same), fmt::format("the handle {} binds {} ({}), which is loaded first and contains the name",
                                                     handle.name, bound->name, reader.FileOf(*bound)));
    }
}
}  // namespace

ContentValidator::ContentValidator(std::filesystem::path dataFolder, const TemplateLibrary& templates,
                                   const CatalogueReader& reader, const std::vector<std::unique_ptr<ItemData>>& items,
                                   const std::vector<std::unique_ptr<PersonData>>& persons)
    : _dataFolder(std::move(dataFolder)), _templates(templates), _reader(reader), _items(items), _persons(persons) {}

ContentReport ContentValidator::Run() {
    _report = {};
    _report.errors = _reader.Problems();
    CheckFolders();
    CheckItemIds();
    CheckPersonIds();
    CheckRecipes();
    CheckPool();
    CheckTemplatesBuild();
    CheckTemplateFields();
    CheckObtainable();
    CheckHandles();
    CheckProgression();
    CheckHeroBase();
    _report.items = static_cast<int>(_items.size());
    _report.persons = static_cast<int>(_persons.size());
    return std::move(_report);
}

void ContentValidator::Error(const std::string& file, std::string message) { _report.errors.push_back({file, std::move(message)}); }

// Every definition in its zone's folder (skins in their own), and no asset name twice: the
// catalogue would only ever find the first.
void ContentValidator::CheckFolders() {
    std::map<std::string, std::string> seen;  // name -> first file
    const auto check = [&](const IEntityData& definition, const std::string& name) {
        const std::string& file = _reader.FileOf(definition);
        if (!FolderZone(file) && !InSkins(file)) Error(file, "definitions live in a zoneN folder");
        if (auto [it, fresh] = seen.emplace(name, file); !fresh)
            Error(file, fmt::format("duplicate name {} (also {})", name, it->second));
    };
    for (const auto& item : _items) check(*item, item->name);
    seen.clear();
    for (const auto& person : _persons) check(*person, person->name);
}

// What the id scheme asks of items and actors alike: the zone of the file's folder, a running
// number, and no id twice among definitions of one kind.
void ContentValidator::CheckSharedId(const IEntityData& definition, std::map<int, std::string>& byUid) {
    const std::string& file = _reader.FileOf(definition);
    const int uid = definition.GetIdInteger();
    const std::optional<int> zone = FolderZone(file);
    if (zone && definition.GetZoneFromId() != *zone)
        Error(file, fmt::format("uid: {} is in zone {}, but the file is in zone{}", uid, definition.GetZoneFromId(), *zone));
    if (uid % 1000 == 0) Error(file, fmt::format("uid: {} has no running number", uid));
    if (auto [it, fresh] = byUid.emplace(uid, file); !fresh) Error(file, fmt::format("uid: {} is also the id of {}", uid, it->second));
}

void ContentValidator::CheckItemIds() {
    std::map<int, std::string> byUid;
    for (const auto& item : _items) {
        const std::string& file = _reader.FileOf(*item);
        CheckSharedId(*item, byUid);
        if (item->GetZoneFromId() < 1) Error(file, fmt::format("uid: {} names no zone (zones start at 1)", item->uid));
        const int code = item->GetTypeFromId();
        const bool codeOfOwnType = std::any_of(item->type.begin(), item->type.end(), [&](ItemType t) {
            return t != ItemType::armor && static_cast<int>(t) / 1000 == code;
        });
        if (!codeOfOwnType) Error(file, fmt::format("uid: kind code {} is none of the item's own kinds", code));
        if (item->CanEquip() && item->prefab.empty()) Error(file, "prefab: an item that can be equipped needs a template");
        if (!item->prefab.empty() && !_templates.Has(item->prefab))
            Error(file, fmt::format("prefab: no template named \"{}\"", item->prefab));
        // An item whose links did not resolve has its fault already; its ammunition is unknown.
        if (Has(item->type, ItemType::bow) && !item->consumeItem.itemData && _reader.Linked(*item))
            Error(file, "consumeItem: a bow needs the bullet it shoots");
        if (const ItemData* bullet = item->consumeItem.itemData; bullet && !Has(bullet->type, ItemType::bullet))
            Error(file, fmt::format("consumeItem.itemData: {} is not a bullet", bullet->name));
    }
}

void ContentValidator::CheckPersonIds() {
    std::map<int, std::string> byUid;
    for (const auto& person : _persons) {
        CheckSharedId(*person, byUid);
        const int kind = person->GetTypeFromId();
        if (kind < 1 || kind > 5) Error(_reader.FileOf(*person), fmt::format("uid: kind {} is not an actor kind (1 to 5)", kind));
    }
    for (const auto& [name, id] : PersonIds) {
        if (!byUid.count(static_cast<int>(id)))
            Error("persons", fmt::format("no actor definition has the id of {} ({})", name, static_cast<int>(id)));
    }
}

void ContentValidator::CheckRecipes() {
    for (const auto& item : _items) {
        std::set<const ItemData*> named;
        for (std::size_t i = 0; i < item->recipes.size(); ++i)
            if (!named.insert(item->recipes[i].itemData).second)
                Error(_reader.FileOf(*item),
                      fmt::format("recipes[{}].itemData: {} is named twice in one recipe", i, item->recipes[i].itemData->name));
    }
}

// The pool's own readers: what they refuse, the pool would refuse at start.
void ContentValidator::CheckPool() {
    DataSO database;
    try {
        database = DataSO::Load(_dataFolder / "database.json");
    } catch (const std::exception& e) {
        Error("database.json", e.what());
        return;
    }
    std::set<std::string> ids;
    const std::vector<std::string>& list = database.poolAssets.values;
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            const PoolAsset::Pooled described = PoolAsset::Describe(_templates, list[i]);
            if (!ids.insert(described.Id()).second)
                Error("database.json", fmt::format("poolAssets[{}]: pool id \"{}\" is used twice", i, described.Id()));
            _pooledTemplates.push_back(list[i]);
        } catch (const std::exception& e) {
            Error("database.json", fmt::format("poolAssets[{}]: {}", i, e.what()));
        }
    }
    for (const auto& item : _items) {
        const bool pooled = std::find(_pooledTemplates.begin(), _pooledTemplates.end(), item->prefab) != _pooledTemplates.end();
        if (Has(item->type, ItemType::bullet) && !item->prefab.empty() && !pooled)
            Error(_reader.FileOf(*item), fmt::format("prefab: bullet template \"{}\" is not pooled", item->prefab));
    }
}

// Every template the content names must build: unknown components, bad fields and missing
// sprites show here.
void ContentValidator::CheckTemplatesBuild() {
    std::set<std::string> named(_pooledTemplates.begin(), _pooledTemplates.end());
    for (const auto& item : _items)
        if (!item->prefab.empty()) named.insert(item->prefab);
    for (const auto& person : _persons)
        if (!person->actorPrefab.empty()) named.insert(person->actorPrefab);
    // Every component the game's templates may use, and a scene of their own: nothing of the
    // check is left in the scene being loaded.
    RegisterGameComponents();
    Scene* const previous = Scene::ActiveOrNull();
    Scene scratch;
    scratch.MakeActive();
    GameObject* holder = GameObject::Create("ContentValidator");
    holder->SetActive(false);
    for (const std::string& name : named) {
        if (!_templates.Has(name)) continue;  // reported where it is named
        try {
            _templates.Instantiate(name, &holder->transform());
        } catch (const std::exception& e) {
            Error("templates/" + name + ".json", e.what());
        }
    }
    scratch.Clear();
    if (previous) previous->MakeActive();
}

// A material can be had when an actor carries it (and drops it) or it can be crafted from
// materials that can be had; a recipe naming anything else can never be made.
// A field that no component declares is a typing slip of the template's author.
void ContentValidator::CheckTemplateFields() {
    for (const std::string& name : _templates.Names())
        for (std::string& message : _templates.UnknownFields(name)) Error("templates/" + name + ".json", std::move(message));
}

void ContentValidator::CheckObtainable() {
    std::set<const ItemData*> obtainable;
    for (const auto& person : _persons)
        for (const auto& item : person->items) obtainable.insert(item->Data());
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& item : _items) {
            if (obtainable.count(item.get()) || item->recipes.empty()) continue;
            const bool all = std::all_of(item->recipes.begin(), item->recipes.end(),
                                         [&](const ItemCount& row) { return obtainable.count(row.itemData) != 0; });
            if (all) grew = obtainable.insert(item.get()).second || grew;
        }
    }
    for (const auto& item : _items)
        for (std::size_t i = 0; i < item->recipes.size(); ++i) {
            const ItemData* material = item->recipes[i].itemData;
            if (material && !obtainable.count(material))
                Error(_reader.FileOf(*item),
                      fmt::format("recipes[{}].itemData: {} is neither carried by an actor nor craftable", i, material->name));
        }
}

void ContentValidator::CheckHandles() {
    const auto error = [this](const std::string& file, std::string message) { Error(file, std::move(message)); };
    CheckHandleSet(ItemConst::Handles(), _items, _reader, _report.unboundItemHandles, error);
    CheckHandleSet(PersonConst::Handles(), _persons, _reader, _report.unboundPersonHandles, error);
    if (!PersonConst::HeroData) Error("persons", "no definition binds PersonConst.HeroData");
    if (!ItemConst::StartToolData) Error("items", "no definition binds ItemConst.StartToolData");
    if (!ItemConst::GemstoneData) Error("items", "no definition binds ItemConst.GemstoneData");
}

// The recipe guide walks this order; every step must exist and be craftable.
void ContentValidator::CheckProgression() {
    for (const auto& step : ProgressionOrder()) {
        const ItemData* item = *step.handle;
        if (!item) Error("items", fmt::format("progression step {} has no definition", step.name));
        else if (item->recipes.empty() && _reader.Linked(*item))
            Error(_reader.FileOf(*item), fmt::format("recipes: progression step {} cannot be crafted", step.name));
    }
}

// The shipped hero base holds an area for every kind defined, on floor the camp reaches. A data
// folder without one (a test's) has no level to check; the level's own build reports a missing map.
void ContentValidator::CheckHeroBase() {
    const std::filesystem::path file = LevelMap::HeroBaseIn(_dataFolder);
    if (!std::filesystem::exists(file)) return;
    const std::string where = std::filesystem::relative(file, _dataFolder).generic_string();
    TiledMap map;
    try {
        map = TiledMap::Load(file);
    } catch (const TiledMapError& e) {
        Error(where, e.what());
        return;
    }
    std::vector<LevelActorKind> kinds;
    for (const auto& person : _persons)
        if (const std::optional<int> zone = FolderZone(_reader.FileOf(*person))) kinds.push_back({person->name, *zone});
    for (std::string& fault : LevelCheck::Run(map, kinds)) Error(where, std::move(fault));
}
