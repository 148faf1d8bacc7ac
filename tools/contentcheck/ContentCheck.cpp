/*
 * Reads a data folder's items, persons, templates and database through the game's own readers and
 * collects the faults in a ContentReport, so one run can show many of them. CheckContent sets up
 * an engine and runs a Checker, which parses each definition file into a Source, turns the sources
 * into linked definitions and then runs its checks over them. The checks share the Checker's
 * members, and some fill what a later one reads, so the order in Run matters. A definition that
 * cannot be read is reported and left out of the later checks.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "game/GameComponents.h"
#include "game/entities/PersonConst.h"
#include "game/entities/PersonData.h"
#include "game/entities/PersonId.h"
#include "game/items/ConstantsFiller.h"
#include "game/items/DefinitionFiles.h"
#include "game/items/DataSO.h"
#include "game/items/DefinitionReader.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "game/items/ProgressionOrder.h"
#include "game/world/PoolAsset.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One parsed definition file. The zone stays empty for files in "skins", and the id checks then
// skip comparing it with the uid.
struct Source {
    fs::path path;
    std::string file;  // as reported: relative to the data folder
    std::string name;  // the asset name
    std::optional<int> zone;  // from the "zoneN" folder
    json tree;
};

// Works for a single Run. It owns the definitions through _items and _persons; the maps and sets
// hold plain pointers to them.
class Checker {
public:
    explicit Checker(fs::path data) : _data(std::move(data)) {}

    ContentReport Run() {
        _templates.LoadFolder(_data / "templates");
        // _itemFile and _personFile point into these two vectors, so they must not change after
        // loading, and the maps are of use only until Run returns.
        std::vector<Source> itemSources = ReadSources("items");
        std::vector<Source> personSources = ReadSources("persons");
        // Items come first because persons look up the things they carry by item name.
        LoadItems(itemSources);
        LoadPersons(personSources);
        CheckItemIds();
        CheckPersonIds();
        // Has to come before CheckTemplatesBuild, which also builds the pooled templates this
        // check collects.
        CheckPool();
        CheckTemplatesBuild();
        CheckTemplateFields();
        CheckObtainable();
        // Binds the handles that CheckProgression reads, so it has to come first.
        CheckHandles();
        CheckProgression();
        // The handles name this check's definitions, which go when it returns.
        ConstantsFiller::ClearConstants();
        _report.items = static_cast<int>(_items.size());
        _report.persons = static_cast<int>(_persons.size());
        // A member is not moved out on its own; the explicit move avoids a copy and leaves the
        // report spent.
        return std::move(_report);
    }

private:
    void Error(const std::string& file, std::string message) { _report.errors.push_back({file, std::move(message)}); }

    // Returns only the files that sit in an accepted folder, parse as JSON and have a name of
    // their own. The others get an error and are dropped.
    std::vector<Source> ReadSources(const std::string& folder) {
        std::vector<Source> sources;
        std::map<std::string, std::string> seen;  // name -> first file
        for (const fs::path& path : DefinitionFiles(_data / folder)) {
            Source s;
            s.path = path;
            s.file = fs::relative(path, _data).generic_string();
            s.name = path.stem().string();
            const std::string parent = path.parent_path().filename().string();
            // The folder "zone3" gives 3. A name like "zone" or "zoneX" makes stoi throw, which
            // leaves the zone empty for the test below to report.
            if (parent.rfind("zone", 0) == 0) {
                try {
                    s.zone = std::stoi(parent.substr(4));
                } catch (const std::exception&) {
                }
            }
            if (!s.zone && parent != "skins") {
                Error(s.file, "definitions live in a zoneN folder");
                continue;
            }
            std::ifstream in(path);
            try {
                s.tree = json::parse(in);
            } catch (const std::exception& e) {
                Error(s.file, fmt::format("not valid JSON: {}", e.what()));
                continue;
            }
            // The first file keeps the name and later ones are dropped, because _itemByName holds
            // one item per name.
            if (auto [it, fresh] = seen.emplace(s.name, s.file); !fresh) {
                Error(s.file, fmt::format("duplicate name {} (also {})", s.name, it->second));
                continue;
            }
            sources.push_back(std::move(s));
        }
        return sources;
    }

    // Returns null for an unknown name, which includes an item whose file could not be read.
    const ItemData* FindItem(const std::string& name) const {
        auto it = _itemByName.find(name);
        return it == _itemByName.end() ? nullptr : it->second;
    }

    // Names every reference of `list` (an array of {"itemData": NAME, ...}) that names no item.
    bool CheckReferences(const Source& s, const json& tree, const char* field) {
        auto it = tree.find(field);
        // A missing list is no fault here: this pass looks only for unknown names and, in recipes,
        // for repeats.
        if (it == tree.end() || !it->is_array()) return true;
        bool ok = true;
        std::set<std::string> named;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& row = (*it)[i];
            if (!row.is_object() || !row.contains("itemData") || !row["itemData"].is_string()) continue;
            const std::string name = row["itemData"].get<std::string>();
            if (!FindItem(name)) {
                Error(s.file, fmt::format("{}[{}].itemData: no item named \"{}\"", field, i, name));
                // Goes on after a fault so that every bad row is reported in one run.
                ok = false;
            } else if (std::string(field) == "recipes" && !named.insert(name).second) {
                Error(s.file, fmt::format("{}[{}].itemData: {} is named twice in one recipe", field, i, name));
                ok = false;
            }
        }
        return ok;
    }

    // Works in two passes, since a recipe may name an item from a file read later: first every
    // item is created and entered by name, then the references are linked.
    void LoadItems(const std::vector<Source>& sources) {
        std::vector<const Source*> read;
        for (const Source& s : sources) {
            try {
                std::unique_ptr<ItemData> item = DefinitionReader::ReadItem(s.tree, s.name);
                // The plain pointer stays good when the unique_ptr moves into _items and when that
                // vector grows, since the item itself does not move.
                _itemByName[item->name] = item.get();
                _itemFile[item.get()] = &s;
                _items.push_back(std::move(item));
                read.push_back(&s);
            } catch (const std::exception& e) {
                Error(s.file, e.what());
            }
        }
        const DefinitionReader::ItemLookup lookup = [this](const std::string& name) { return FindItem(name); };
        for (const Source* s : read) {
            bool ok = CheckReferences(*s, s->tree, "recipes");
            // Same test as for recipes, written out because consumeItem is a single object and not
            // a list.
            if (auto c = s->tree.find("consumeItem"); c != s->tree.end() && c->is_object() && c->contains("itemData") &&
                                                    (*c)["itemData"].is_string() && !FindItem((*c)["itemData"].get<std::string>())) {
                Error(s->file, fmt::format("consumeItem.itemData: no item named \"{}\"", (*c)["itemData"].get<std::string>()));
                ok = false;
            }
            // Relies on ReadItem having kept the name it was given; at() would throw for any
            // other.
            ItemData& item = *_itemByName.at(s->name);
            try {
                // Linking is tried only when all names were found, so an unknown name is not
                // reported a second time from here.
                if (ok) DefinitionReader::LinkItem(item, s->tree, lookup);
            } catch (const std::exception& e) {
                Error(s->file, e.what());
                ok = false;
            }
            // Its recipe and ammunition are unknown: the checks that read them would only echo this fault.
            if (!ok) _unlinked.insert(&item);
        }
    }

    // Unlike an item, a person with an unknown item is dropped whole. What it carries then does
    // not count as obtainable, and its id counts as missing in CheckPersonIds, so one wrong name
    // can bring further errors.
    void LoadPersons(const std::vector<Source>& sources) {
        const DefinitionReader::ItemLookup lookup = [this](const std::string& name) { return FindItem(name); };
        for (const Source& s : sources) {
            if (!CheckReferences(s, s.tree, "items")) continue;
            try {
                std::unique_ptr<PersonData> person =
                    DefinitionReader::ReadPerson(s.tree, s.name, lookup, SpriteLibrary::Default(), _templates);
                _personFile[person.get()] = &s;
                _persons.push_back(std::move(person));
            } catch (const std::exception& e) {
                Error(s.file, e.what());
            }
        }
    }

    void CheckItemIds() {
        // Remembers the first file that used each uid; a later file with the same uid gets the
        // error, which names the first.
        std::map<int, const Source*> byUid;
        for (const auto& item : _items) {
            const Source& s = *_itemFile.at(item.get());
            const int uid = item->uid;
            if (s.zone && item->GetZoneFromId() != *s.zone)
                Error(s.file, fmt::format("uid: {} is in zone {}, but the file is in zone{}", uid, item->GetZoneFromId(), *s.zone));
            if (item->GetZoneFromId() < 1) Error(s.file, fmt::format("uid: {} names no zone (zones start at 1)", uid));
            const int code = item->GetTypeFromId();
            // The division drops the last three digits, so a kind with the value 2000 would match
            // code 2. Armor is left out of the match: an item needs a more exact kind whose code
            // its uid carries.
            const bool codeOfOwnType = std::any_of(item->type.begin(), item->type.end(), [&](ItemType t) {
                return t != ItemType::armor && static_cast<int>(t) / 1000 == code;
            });
            if (!codeOfOwnType) Error(s.file, fmt::format("uid: kind code {} is none of the item's own kinds", code));
            // The last three digits are the running number: 12001 passes, 12000 does not.
            if (uid % 1000 == 0) Error(s.file, fmt::format("uid: {} has no running number", uid));
            if (auto [it, fresh] = byUid.emplace(uid, &s); !fresh)
                Error(s.file, fmt::format("uid: {} is also the id of {}", uid, it->second->file));
            // An empty prefab is a fault only for items that can be equipped; a prefab that is
            // given must exist for any item.
            if (item->CanEquip() && item->prefab.empty()) Error(s.file, "prefab: an item that can be equipped needs a template");
            if (!item->prefab.empty() && !_templates.Has(item->prefab))
                Error(s.file, fmt::format("prefab: no template named \"{}\"", item->prefab));
            const bool bow = std::find(item->type.begin(), item->type.end(), ItemType::bow) != item->type.end();
            // An unlinked item is passed over, since its ammunition may be missing only because
            // the name was not found.
            if (bow && !item->consumeItem.itemData && !_unlinked.count(item.get())) Error(s.file, "consumeItem: a bow needs the bullet it shoots");
            // Holds for every item that consumes something, not just for bows.
            if (item->consumeItem.itemData) {
                const ItemData& bullet = *item->consumeItem.itemData;
                if (std::find(bullet.type.begin(), bullet.type.end(), ItemType::bullet) == bullet.type.end())
                    Error(s.file, fmt::format("consumeItem.itemData: {} is not a bullet", bullet.name));
            }
        }
    }

    void CheckPersonIds() {
        std::map<int, const Source*> byUid;
        for (const auto& person : _persons) {
            const Source& s = *_personFile.at(person.get());
            const int uid = person->uid;
            if (s.zone && person->GetZoneFromId() != *s.zone)
                Error(s.file, fmt::format("uid: {} is in zone {}, but the file is in zone{}", uid, person->GetZoneFromId(), *s.zone));
            const int kind = person->GetTypeFromId();
            if (kind < 1 || kind > 5) Error(s.file, fmt::format("uid: kind {} is not an actor kind (1 to 5)", kind));
            if (uid % 1000 == 0) Error(s.file, fmt::format("uid: {} has no running number", uid));
            if (auto [it, fresh] = byUid.emplace(uid, &s); !fresh)
                Error(s.file, fmt::format("uid: {} is also the id of {}", uid, it->second->file));
        }
        // The check in the other direction: each id the code knows needs a definition. No single
        // file is to blame, so the error goes to the folder.
        for (const auto& [name, id] : PersonIds) {
            if (!byUid.count(static_cast<int>(id)))
                Error("persons", fmt::format("no actor definition has the id of {} ({})", name, static_cast<int>(id)));
        }
    }

    // Every template the content names must build: unknown components, bad fields and missing
    // sprites show here.
    void CheckTemplatesBuild() {
        // A set, so a template named by several items or actors is built only once.
        std::set<std::string> named(_pooledTemplates.begin(), _pooledTemplates.end());
        for (const auto& item : _items)
            if (!item->prefab.empty()) named.insert(item->prefab);
        for (const auto& person : _persons) named.insert(person->actorPrefab);
        for (const std::string& name : named) {
            if (!_templates.Has(name)) continue;  // reported where it is named
            try {
                // Building is the whole test; the object is destroyed at once so that none pile up
                // in the scene.
                GameObject* object = _templates.Instantiate(name);
                GameObject::DestroyImmediate(object);
            } catch (const std::exception& e) {
                Error("templates/" + name + ".json", e.what());
            }
        }
    }

    // A field that no table knows is a misspelt one, which cloning would pass over in silence.
    void CheckTemplateFields() {
        // Covers every template in the library, also those that no content names.
        for (const std::string& name : _templates.Names())
            for (std::string& message : _templates.UnknownFields(name)) Error("templates/" + name + ".json", std::move(message));
    }

    // The pool's own readers: what they refuse, the pool would refuse at start.
    void CheckPool() {
        DataSO database;
        try {
            database = DataSO::Load(_data / "database.json");
        } catch (const std::exception& e) {
            Error("database.json", e.what());
            // Without the list every bullet template would be reported as not pooled, so the check
            // ends here.
            return;
        }
        std::set<std::string> pooled;
        const std::vector<std::string>& list = database.poolAssets.values;
        for (std::size_t i = 0; i < list.size(); ++i) {
            try {
                const PoolAsset::Pooled described = PoolAsset::Describe(_templates, list[i]);
                // Compares the ids that Describe works out and not the listed names, because two
                // different entries can end up with the same id.
                if (!pooled.insert(described.Id()).second)
                    Error("database.json", fmt::format("poolAssets[{}]: pool id \"{}\" is used twice", i, described.Id()));
                // Recorded even when the id is a repeat: the template could be described, so it is
                // still built and still counts for bullets.
                _pooledTemplates.insert(list[i]);
            } catch (const std::exception& e) {
                Error("database.json", fmt::format("poolAssets[{}]: {}", i, e.what()));
            }
        }
        for (const auto& item : _items) {
            const bool bullet = std::find(item->type.begin(), item->type.end(), ItemType::bullet) != item->type.end();
            if (bullet && !item->prefab.empty() && !_pooledTemplates.count(item->prefab))
                Error(_itemFile.at(item.get())->file, fmt::format("prefab: bullet template \"{}\" is not pooled", item->prefab));
        }
    }

    // A material can be had when an actor carries it (and drops it) or it can be crafted from
    // materials that can be had; a recipe naming anything else can never be made.
    void CheckObtainable() {
        std::set<const ItemData*> obtainable;
        for (const auto& person : _persons)
            for (const auto& item : person->items) obtainable.insert(item->Data());
        // Sweeps over the items until one sweep adds nothing. If an actor carries wood, planks
        // need wood and a table needs planks, a table listed before planks is added in the second
        // sweep and the third ends the loop. Two items that need only each other are never added,
        // so both recipes are reported.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& item : _items) {
                // The test for an empty recipe is needed because all_of is true for an empty list,
                // which would make every item without a recipe obtainable.
                if (obtainable.count(item.get()) || item->recipes.empty()) continue;
                const bool all = std::all_of(item->recipes.begin(), item->recipes.end(),
                                             [&](const ItemCount& row) { return obtainable.count(row.itemData) != 0; });
                if (all) grew = obtainable.insert(item.get()).second;
            }
        }
        for (const auto& item : _items)
            for (std::size_t i = 0; i < item->recipes.size(); ++i) {
                const ItemData* material = item->recipes[i].itemData;
                if (material && !obtainable.count(material))
                    Error(_itemFile.at(item.get())->file,
                          fmt::format("recipes[{}].itemData: {} is neither carried by an actor nor craftable", i, material->name));
            }
    }

    template <class Handles, class Definitions, class Files>
    void CheckHandleSet(const Handles& handles, const Definitions& definitions, const Files& files,
                        std::vector<std::string>& unbound) {
        // Serves items and persons alike. A handle that nothing bound is only listed in the
        // report, not counted as an error.
        for (const auto& handle : handles) {
            const auto* bound = *handle.handle;
            if (!bound) {
                unbound.emplace_back(handle.name);
                continue;
            }
            // A handle may bind a definition that merely contains its name. That is a fault only
            // if another definition has exactly that name: a handle Wood bound to WoodSword is
            // reported when Wood exists as well.
            const auto same = std::find_if(definitions.begin(), definitions.end(),
                                           [&](const auto& d) { return d->name == handle.name; });
            if (same != definitions.end() && same->get() != bound)
                Error(files.at(same->get())->file,
                      fmt::format("the handle {} binds {} ({}), which is loaded first and contains the name", handle.name,
                                  bound->name, files.at(bound)->file));
        }
    }

    void CheckHandles() {
        // Clears first, so that no handle still points at a definition from elsewhere; files.at
        // would throw for one this check does not know.
        ConstantsFiller::ClearConstants();
        ConstantsFiller::CreateItemsConstants(_items);
        ConstantsFiller::CreatePersonsConstants(_persons);
        CheckHandleSet(ItemConst::Handles(), _items, _itemFile, _report.unboundItemHandles);
        CheckHandleSet(PersonConst::Handles(), _persons, _personFile, _report.unboundPersonHandles);
        // These three are required, so a missing one is an error, while other unbound handles are
        // just listed.
        if (!PersonConst::HeroData) Error("persons", "no definition binds PersonConst.HeroData");
        if (!ItemConst::StartToolData) Error("items", "no definition binds ItemConst.StartToolData");
        if (!ItemConst::GemstoneData) Error("items", "no definition binds ItemConst.GemstoneData");
    }

    // The recipe guide walks this order; every step must exist and be craftable.
    void CheckProgression() {
        for (const auto& step : ProgressionOrder()) {
            // The step holds the address of a handle, so this reads what CheckHandles bound; null
            // means no definition matched.
            const ItemData* item = *step.handle;
            // An unlinked item may have an empty recipe only because its references failed, and
            // that has been reported already.
            if (!item) Error("items", fmt::format("progression step {} has no definition", step.name));
            else if (item->recipes.empty() && !_unlinked.count(item)) Error(_itemFile.at(item)->file, fmt::format("recipes: progression step {} cannot be crafted", step.name));
        }
    }

    fs::path _data;
    TemplateLibrary _templates;
    std::vector<std::unique_ptr<ItemData>> _items;
    std::vector<std::unique_ptr<PersonData>> _persons;
    // Not const, because LinkItem fills in the items after all of them have been entered here.
    std::unordered_map<std::string, ItemData*> _itemByName;
    std::unordered_map<const ItemData*, const Source*> _itemFile;
    std::unordered_map<const PersonData*, const Source*> _personFile;
    // Filled by CheckPool with the entries that could be described, and read by
    // CheckTemplatesBuild.
    std::set<std::string> _pooledTemplates;
    std::set<const ItemData*> _unlinked;  // items whose references did not resolve
    ContentReport _report;
};

}  // namespace

ContentReport CheckContent(const std::filesystem::path& dataFolder) {
    // Templates are built in a scene of their own, with the game's components known.
    Engine engine(EngineOptions{});
    // Has to run before the checker builds templates, or their components would be unknown.
    RegisterGameComponents();
    // Declared after the engine and so destroyed before it, which lets the templates and
    // definitions go while the engine still exists.
    Checker checker(dataFolder);
    return checker.Run();
}
