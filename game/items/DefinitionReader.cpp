/*
 * Turns parsed definition JSON into ItemData, PersonData and Status objects. Each public method
 * runs its reader inside Guarded; the reader wraps a JSON object in a DefinitionObject, which
 * refuses unknown keys before a field is read and then hands out type-checked values, and a
 * refused field ends in Fail with its path. Items and persons share the status readers. ReadItem
 * only checks the shape of an item's links, so LinkItem must follow with the same JSON once the
 * named items can be looked up, while ReadPerson resolves its items at once and needs them loaded
 * beforehand.
 */
#include "game/items/DefinitionReader.h"

#include <climits>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "game/entities/PersonData.h"
#include "game/entities/PersonType.h"
#include "game/entities/StatusDataIdNames.h"
#include "game/entities/StatusList.h"
#include "game/entities/StatusType.h"
#include "game/frame/Sound.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/items/ItemType.h"

using nlohmann::json;
using VexCore::Operation;
using VexCore::Status;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

using SpriteSource = std::function<const SpriteLibrary&()>;

// An empty path stands for the whole definition, so a top-level array gives "definition: expected
// an object, got array". Because this never returns, callers may use the value they have just
// tested straight after the call.
[[noreturn]] void Fail(const std::string& path, const std::string& message) {
    throw DefinitionError((path.empty() ? std::string("definition") : path) + ": " + message);
}

std::string Quoted(std::string_view text) {
    // Built by appending: g++ 12 at -O3 falsely warns of overlapping copies in "\"" + text.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string IndexPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Returns the very reference it was given, so the result lives only as long as the caller's JSON.
const json& ExpectArray(const json& value, const std::string& path) {
    if (!value.is_array()) Fail(path, std::string("expected an array, got ") + value.type_name());
    return value;
}

std::string ExpectString(const json& value, const std::string& path) {
    if (!value.is_string()) Fail(path, std::string("expected a string, got ") + value.type_name());
    return value.get<std::string>();
}

// One JSON object of the format: knows its path for messages and refuses keys it does not list,
// so that a misspelt field cannot pass unnoticed.
class DefinitionObject {
public:
    // All keys are checked on construction, before a field is read. A new field therefore needs
    // its key in the caller's list as well as the line that reads it.
    DefinitionObject(const json& value, std::string path, std::initializer_list<std::string_view> keys)
        : _value(value), _path(std::move(path)) {
        if (!value.is_object()) Fail(_path, std::string("expected an object, got ") + value.type_name());
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool known = false;
            for (std::string_view allowed : keys) known = known || it.key() == allowed;
            if (!known) Fail(PathOf(it.key()), "unknown key");
        }
    }

    // Keys of the root stay bare ("uid"), and deeper ones are joined with a dot: "count" under
    // "recipes[1]" becomes "recipes[1].count".
    std::string PathOf(std::string_view key) const {
        return _path.empty() ? std::string(key) : _path + "." + std::string(key);
    }

    // nullptr when the key is absent.
    const json* Find(const char* key) const {
        // A key whose value is null counts as present, so "uid": null fails with "expected an
        // integer, got null" and not with "missing".
        auto it = _value.find(key);
        return it == _value.end() ? nullptr : &*it;
    }

    const json& Require(const char* key) const {
        const json* value = Find(key);
        if (!value) Fail(PathOf(key), "missing");
        return *value;
    }

    int Int(const char* key, int fallback) const {
        const json* value = Find(key);
        return value ? AsInt(*value, PathOf(key)) : fallback;
    }
    int RequireInt(const char* key) const { return AsInt(Require(key), PathOf(key)); }

    float Float(const char* key, float fallback) const {
        const json* value = Find(key);
        if (!value) return fallback;
        // Any JSON number will do here, so 6 is read as 6.0. The reverse does not hold: AsInt
        // refuses 6.0, because the parser stores it as a floating-point number.
        if (!value->is_number()) Fail(PathOf(key), std::string("expected a number, got ") + value->type_name());
        return value->get<float>();
    }

    bool Bool(const char* key, bool fallback) const {
        const json* value = Find(key);
        if (!value) return fallback;
        if (!value->is_boolean()) Fail(PathOf(key), std::string("expected true or false, got ") + value->type_name());
        return value->get<bool>();
    }

    std::string String(const char* key, const std::string& fallback = {}) const {
        const json* value = Find(key);
        return value ? ExpectString(*value, PathOf(key)) : fallback;
    }
    std::string RequireString(const char* key) const { return ExpectString(Require(key), PathOf(key)); }

    // The array under `key`, or nullptr when absent.
    const json* Array(const char* key) const {
        const json* value = Find(key);
        return value ? &ExpectArray(*value, PathOf(key)) : nullptr;
    }

private:
    static int AsInt(const json& value, const std::string& path) {
        // Unsigned values are tested first and in their own type. Read as int64,
        // 18446744073709551615 would turn into -1 and pass the range test further down.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) Fail(path, "out of range");
            return static_cast<int>(value.get<std::uint64_t>());
        }
        if (!value.is_number_integer()) Fail(path, std::string("expected an integer, got ") + value.type_name());
        const auto number = value.get<std::int64_t>();
        if (number < INT_MIN || number > INT_MAX) Fail(path, "out of range");
        return static_cast<int>(number);
    }

    // Held by reference: the JSON must outlive this object and the pointers that Find and Array
    // hand out.
    const json& _value;
    std::string _path;
};

// Enumerator names of the stat model, read back from text.
std::optional<StatusType> StatusTypeFromText(std::string_view name) {
    // Tries each value from none to recharge in turn, so an enumerator placed outside that span
    // cannot be read from text until these bounds are moved.
    for (int value = static_cast<int>(StatusType::none); value <= static_cast<int>(StatusType::recharge); ++value)
        if (VexCore::StatusTypeName(static_cast<StatusType>(value)) == name) return static_cast<StatusType>(value);
    return std::nullopt;
}

constexpr EnumNames<Operation, 3> OperationNames{{{{Operation::sum, "sum"}, {Operation::mult, "mult"}, {Operation::none, "none"}}}};

Sound ReadSound(const DefinitionObject& object, const char* key) {
    // An absent key is looked up as "none" like any written name, so SoundFromName has to know
    // that name, or a definition without the field would fail.
    const std::string name = object.String(key, "none");
    const std::optional<Sound> sound = SoundFromName(name);
    if (!sound) Fail(object.PathOf(key), "unknown sound " + Quoted(name));
    return *sound;
}

std::shared_ptr<Status> ReadStatusAt(const json& value, const std::string& path) {
    // Only "type" is required. {"type": "dmg", "value": 6} gives operation sum, value 6, stack 1,
    // isDot false and upStep 0.
    const DefinitionObject object(value, path,
                                  {"type", "operation", "value", "stack", "isDot", "timeout", "upStep", "dataId"});
    auto status = std::make_shared<Status>();

    const std::string typeName = object.RequireString("type");
    const std::optional<StatusType> type = StatusTypeFromText(typeName);
    if (!type) Fail(object.PathOf("type"), "unknown stat " + Quoted(typeName));
    status->type = *type;

    const std::string operationName = object.String("operation", "sum");
    const std::optional<Operation> operation = OperationNames.ValueOf(operationName);
    if (!operation) Fail(object.PathOf("operation"), "unknown operation " + Quoted(operationName));
    status->operation = *operation;

    status->value = object.Float("value", 0.f);
    status->stack = object.Int("stack", 1);
    status->isDot = object.Bool("isDot", false);
    // Called only when the key is there, so a status without a timeout keeps its constructed state
    // instead of being given 0. The 0.f fallback never comes into play.
    if (object.Find("timeout")) status->SetTimeout(object.Float("timeout", 0.f));
    status->upStep = object.Int("upStep", 0);

    const std::string dataIdName = object.String("dataId", "none");
    const std::optional<StatusDataId> dataId = StatusDataIdNames.ValueOf(dataIdName);
    if (!dataId) Fail(object.PathOf("dataId"), "unknown effect id " + Quoted(dataIdName));
    status->SetDataId(*dataId);
    return status;
}

void ReadStatusListAt(const json& value, const std::string& path, StatusList& list) {
    const DefinitionObject object(value, path, {"level", "values"});
    // Without a "level" key the list is set to 0, whatever level it had before.
    list.SetLevel(object.Int("level", 0));
    if (const json* values = object.Array("values")) {
        // The path grows with each step down: the third status of an item's list is
        // "statusList.values[2]", so leaving out its type gives "statusList.values[2].type:
        // missing".
        for (std::size_t i = 0; i < values->size(); ++i)
            list.AddStatus(ReadStatusAt((*values)[i], IndexPath(object.PathOf("values"), i)));
    }
}

// The definition named by an "itemData" field; without a lookup only the shape is checked.
const ItemData* ReadItemName(const DefinitionObject& object, const DefinitionReader::ItemLookup* lookup) {
    // The name is read before the lookup is tested, so the first pass already reports a missing or
    // non-string name, though it cannot tell whether the item exists.
    const std::string name = object.RequireString("itemData");
    if (!lookup) return nullptr;
    const ItemData* data = (*lookup)(name);
    if (!data) Fail(object.PathOf("itemData"), "no item named " + Quoted(name));
    return data;
}

int ReadPositive(const DefinitionObject& object, const char* key) {
    // An absent key means 1, which passes the test below. A written 0 is an error; it does not
    // mean "none of this item".
    const int count = object.Int(key, 1);
    if (count < 1) Fail(object.PathOf(key), "must be at least 1, got " + std::to_string(count));
    return count;
}

ItemCount ReadItemCount(const json& value, const std::string& path, const DefinitionReader::ItemLookup* lookup) {
    const DefinitionObject object(value, path, {"itemData", "count"});
    const ItemData* data = ReadItemName(object, lookup);
    return ItemCount(data, ReadPositive(object, "count"));
}

// consumeItem and recipes; shape only without a lookup.
void ReadItemLinks(const DefinitionObject& root, const DefinitionReader::ItemLookup* lookup, ItemData* item) {
    // Both links are gathered in locals and assigned only at the end, so a bad row, say
    // recipes[1], throws before the item is touched. Assigning also replaces what was there:
    // linking an item twice does not double its recipe, and a key absent from the JSON resets that
    // link to empty.
    ItemCount consumeItem;
    if (const json* value = root.Find("consumeItem")) consumeItem = ReadItemCount(*value, root.PathOf("consumeItem"), lookup);
    std::vector<ItemCount> recipes;
    if (const json* rows = root.Array("recipes")) {
        for (std::size_t i = 0; i < rows->size(); ++i)
            recipes.push_back(ReadItemCount((*rows)[i], IndexPath(root.PathOf("recipes"), i), lookup));
    }
    // The first pass gives no item, and what was read is then thrown away.
    if (item) {
        item->consumeItem = consumeItem;
        item->recipes = std::move(recipes);
    }
}

// Shared by both passes: LinkItem is handed the whole item definition again and has to accept the
// keys that it does not read itself.
const std::initializer_list<std::string_view> ItemKeys = {
    "uid", "type", "labelEn", "icon", "prefab", "canStack", "useSound", "statusList", "consumeItem", "recipes"};

std::unique_ptr<ItemData> ReadItemWith(const json& value, const std::string& name, const SpriteSource& sprites) {
    const DefinitionObject root(value, "", ItemKeys);
    auto item = std::make_unique<ItemData>();
    item->name = name;
    item->uid = root.RequireInt("uid");

    // The key is required but the array may be empty, which leaves the item without a type. Order
    // and repeated names are kept as written.
    const json& types = ExpectArray(root.Require("type"), "type");
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string path = IndexPath("type", i);
        const std::string typeName = ExpectString(types[i], path);
        const std::optional<ItemType> type = ItemTypeFromName(typeName);
        if (!type) Fail(path, "unknown item type " + Quoted(typeName));
        item->type.push_back(*type);
    }

    item->labelEn = root.String("labelEn");
    item->iconName = root.String("icon");
    if (!item->iconName.empty()) {
        // The library is requested only inside this branch, so an item without an icon never calls
        // sprites().
        item->icon = sprites().Find(item->iconName).get();
        if (!item->icon) Fail("icon", "no sprite named " + Quoted(item->iconName));
    }
    item->prefab = root.String("prefab");
    item->canStack = root.Bool("canStack", false);
    item->useSound = ReadSound(root, "useSound");
    if (const json* list = root.Find("statusList")) ReadStatusListAt(*list, "statusList", item->statusList);
    // Run only for its errors: a malformed consumeItem or recipe is reported now, before the items
    // it names have to exist.
    ReadItemLinks(root, nullptr, nullptr);
    return item;
}

// What the first SpriteRenderer of a template tree draws, searched depth-first with the children
// in order, through the templates that children clone. `found` is false when there is no
// SpriteRenderer at all.
struct TemplateSprite {
    bool found = false;
    std::string spriteName;  // "" when the first renderer draws nothing
};

// The depth grows by one for each child level and for each template followed, starting from 0. A
// node at depth 32 is still searched; one at 33 counts as having no renderer, which also ends a
// cycle.
TemplateSprite FindTemplateSprite(const json& node, const TemplateLibrary& templates, int depth) {
    // Templates may clone each other; a cycle is the template loader's error, not a reason to hang.
    if (depth > 32 || !node.is_object()) return {};
    // A node that names a template is judged by that template alone: its own components and
    // children are not looked at. An unknown name yields "not found", so the search goes on with
    // the node's next sibling.
    if (auto nested = node.find("template"); nested != node.end() && nested->is_string()) {
        if (const json* tree = templates.Find(nested->get<std::string>()))
            return FindTemplateSprite(*tree, templates, depth + 1);
        return {};
    }
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const json& component : *components) {
            if (!component.is_object()) continue;
            auto type = component.find("type");
            // A type that is not a string simply compares unequal, so an odd component is skipped
            // and raises no error here.
            if (type == component.end() || *type != "SpriteRenderer") continue;
            // Reports found even without a sprite name. That stops the search in the callers
            // above, so a later renderer does not stand in for a first one that draws nothing.
            auto sprite = component.find("sprite");
            return {true, sprite != component.end() && sprite->is_string() ? sprite->get<std::string>() : ""};
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const json& child : *children) {
            TemplateSprite result = FindTemplateSprite(child, templates, depth + 1);
            if (result.found) return result;
        }
    }
    return {};
}

// There are three outcomes. An unknown template is an error, and so is a sprite name that the
// library does not have; a template with no renderer, or whose first renderer names no sprite, is
// accepted and gives nullptr.
const Sprite* ActorSprite(const std::string& templateName, const SpriteSource& sprites,
                          const std::function<const TemplateLibrary&()>& templates) {
    const json* tree = templates().Find(templateName);
    if (!tree) Fail("actorPrefab", "no template named " + Quoted(templateName));
    const TemplateSprite drawn = FindTemplateSprite(*tree, templates(), 0);
    if (drawn.spriteName.empty()) return nullptr;
    const Sprite* sprite = sprites().Find(drawn.spriteName).get();
    if (!sprite)
        Fail("actorPrefab", "template " + Quoted(templateName) + " draws " + Quoted(drawn.spriteName) +
                                ", which is no sprite");
    return sprite;
}

std::unique_ptr<PersonData> ReadPersonWith(const json& value, const std::string& name,
                                           const DefinitionReader::ItemLookup& lookup, const SpriteSource& sprites,
                                           const std::function<const TemplateLibrary&()>& templates) {
    const DefinitionObject root(value, "",
                                {"uid", "type", "actorPrefab", "hitSound", "statusList", "items", "attackCondition"});
    auto person = std::make_unique<PersonData>();
    person->name = name;
    person->uid = root.RequireInt("uid");

    const json& types = ExpectArray(root.Require("type"), "type");
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string path = IndexPath("type", i);
        const std::string typeName = ExpectString(types[i], path);
        const std::optional<PersonType> type = PersonTypeFromName(typeName);
        if (!type) Fail(path, "unknown actor type " + Quoted(typeName));
        person->type.push_back(*type);
    }

    person->actorPrefab = root.String("actorPrefab");
    person->hitSound = ReadSound(root, "hitSound");
    if (const json* list = root.Find("statusList")) ReadStatusListAt(*list, "statusList", person->statusList);

    if (const json* entries = root.Array("items")) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const DefinitionObject entry((*entries)[i], IndexPath("items", i), {"itemData", "stack", "equipped", "order"});
            // With a lookup given, ReadItemName either returns a definition or throws, so
            // Item::Create below is not reached with a null one.
            const ItemData* data = ReadItemName(entry, &lookup);
            const int stack = ReadPositive(entry, "stack");
            const bool equipped = entry.Bool("equipped", false);
            // -1 is what an absent order becomes, and it may be written out too; -2 and below are
            // refused.
            const int order = entry.Int("order", -1);
            if (order < -1) Fail(entry.PathOf("order"), "must be -1 or more, got " + std::to_string(order));
            // Each entry makes its own Item, so two entries naming the same definition are not
            // merged into one stack.
            person->items.push_back(Item::Create(data, stack, order, equipped));
        }
    }
    if (const json* conditions = root.Array("attackCondition")) {
        // Conditions use the same format and defaults as the statuses of a statusList, with paths
        // such as "attackCondition[0].type".
        for (std::size_t i = 0; i < conditions->size(); ++i)
            person->attackCondition.push_back(ReadStatusAt((*conditions)[i], IndexPath("attackCondition", i)));
    }

    // Last: the template library is only needed once the rest of the file is known to be sound.
    if (!person->actorPrefab.empty()) person->sprite = ActorSprite(person->actorPrefab, sprites, templates);
    return person;
}

// The reader checks every type itself; this only turns a slip of that checking into the reader's
// own error instead of a library exception.
template <class F>
auto Guarded(F&& read) {
    // Only library exceptions are converted; a DefinitionError passes through with its path
    // intact. The return type follows the callable, and returning a void call is valid, so readers
    // without a result fit as well.
    try {
        return read();
    } catch (const json::exception& e) {
        throw DefinitionError(std::string("definition: ") + e.what());
    }
}

}  // namespace

std::unique_ptr<ItemData> DefinitionReader::ReadItem(const json& value, const std::string& name) {
    // The library is passed as a function, so Default() runs only when sprites() is called. The
    // written return type is needed: a deduced one would drop the reference and return a copy, and
    // the caller would be left with a reference to a temporary.
    return Guarded([&] { return ReadItemWith(value, name, []() -> const SpriteLibrary& { return SpriteLibrary::Default(); }); });
}

std::unique_ptr<ItemData> DefinitionReader::ReadItem(const json& value, const std::string& name,
                                                     const SpriteLibrary& sprites) {
    // Capturing by reference is enough, because the function is called only while this call is
    // running.
    return Guarded([&] { return ReadItemWith(value, name, [&]() -> const SpriteLibrary& { return sprites; }); });
}

void DefinitionReader::LinkItem(ItemData& item, const json& value, const ItemLookup& lookup) {
    Guarded([&] {
        // Builds the root object anew, so the key check is repeated on the JSON passed here. The
        // temporary lives until ReadItemLinks returns.
        ReadItemLinks(DefinitionObject(value, "", ItemKeys), &lookup, &item);
    });
}

std::unique_ptr<PersonData> DefinitionReader::ReadPerson(const json& value, const std::string& name,
                                                         const ItemLookup& lookup) {
    return Guarded([&] {
        return ReadPersonWith(
            value, name, lookup, []() -> const SpriteLibrary& { return SpriteLibrary::Default(); },
            []() -> const TemplateLibrary& { return TemplateLibrary::Default(); });
    });
}

std::unique_ptr<PersonData> DefinitionReader::ReadPerson(const json& value, const std::string& name,
                                                         const ItemLookup& lookup, const SpriteLibrary& sprites,
                                                         const TemplateLibrary& templates) {
    return Guarded([&] {
        // Both libraries are wrapped as functions again. The template library is called on only
        // when actorPrefab is set, and the sprite library only when that template names a sprite.
        return ReadPersonWith(
            value, name, lookup, [&]() -> const SpriteLibrary& { return sprites; },
            [&]() -> const TemplateLibrary& { return templates; });
    });
}

void DefinitionReader::ReadStatusList(const json& value, StatusList& list) {
    Guarded([&] {
        // The empty path makes messages start inside the list: "values[0].type: missing". Statuses
        // are added as they are read, so after a throw the list holds those that came before the
        // bad one.
        ReadStatusListAt(value, "", list);
    });
}

std::shared_ptr<Status> DefinitionReader::ReadStatus(const json& value) {
    // With no enclosing path, a missing type is reported simply as "type: missing".
    return Guarded([&] { return ReadStatusAt(value, ""); });
}
