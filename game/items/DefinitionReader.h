#pragma once
// Reads the authored definitions (data/items/**.json, data/persons/**.json) into ItemData and
// PersonData. It only parses: the catalogue decides where the files come from and owns the
// results.
//
// Items are read in two passes, because recipes and ammunition name other items: ReadItem fills
// everything but the cross references, and once every item of the catalogue exists, LinkItem
// resolves consumeItem and recipes by name. Persons name their items the same way.
//
// Every key of the format is checked: a missing required field, a value of the wrong type, an
// unknown name (stat, item kind, sound, item) and an unknown key (a typo) all throw
// DefinitionError, whose message starts with the field's path ("recipes[1].itemData: no item
// named \"GelDta\""). The caller adds the file. No input crashes the reader.
//
// Sprites come from a SpriteLibrary and actor templates from a TemplateLibrary; the short forms
// use the game's default libraries, and only touch them when a definition names a sprite or a
// template.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

#include "game/entities/Status.h"

class ItemData;
class PersonData;
class SpriteLibrary;
class StatusList;
class TemplateLibrary;

class DefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DefinitionReader {
public:
    // The loaded definition of that asset name, or nullptr.
    using ItemLookup = std::function<const ItemData*(const std::string&)>;

    // Pass 1 of an item: every field but consumeItem and recipes, which are checked for shape
    // only. `name` is the asset name.
    static std::unique_ptr<ItemData> ReadItem(const nlohmann::json& json, const std::string& name);
    static std::unique_ptr<ItemData> ReadItem(const nlohmann::json& json, const std::string& name,
                                              const SpriteLibrary& sprites);
    // Pass 2 of an item: consumeItem and recipes, their items found by name.
    static void LinkItem(ItemData& item, const nlohmann::json& json, const ItemLookup& lookup);

    // An actor definition; its items become new Items, and its sprite is the first sprite that
    // its actor template draws.
    static std::unique_ptr<PersonData> ReadPerson(const nlohmann::json& json, const std::string& name,
                                                  const ItemLookup& lookup);
    static std::unique_ptr<PersonData> ReadPerson(const nlohmann::json& json, const std::string& name,
                                                  const ItemLookup& lookup, const SpriteLibrary& sprites,
                                                  const TemplateLibrary& templates);

    // { "level": 0, "values": [ <status>, ... ] }: fills `list` (which should be empty).
    static void ReadStatusList(const nlohmann::json& json, StatusList& list);
    // { "type": "dmg", "operation": "sum", "value": 6, ... }.
    static std::shared_ptr<VexCore::Status> ReadStatus(const nlohmann::json& json);
};
