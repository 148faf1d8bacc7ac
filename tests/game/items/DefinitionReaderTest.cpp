/*
 * Turns JSON texts into item and person definitions and checks the resulting fields, or the exact
 * error text when a field is bad. The fixture supplies what the reader depends on: a small sprite
 * sheet, a few actor templates and a catalogue of three items behind a lookup function. Items are
 * read in two passes, ReadItem for their own fields and then LinkItem for references to other
 * items, while persons resolve their items in a single call. Two tables of bad inputs fix the
 * error messages, and a sweep over damaged documents checks that DefinitionError is the only
 * exception that gets out.
 */
#include "game/items/DefinitionReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "game/entities/PersonData.h"
#include "game/entities/StatusList.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;
using VexCore::Operation;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

// One sheet "items" with the sprites "items/gel" and "items/slime".
class SheetFolder {
public:
    // Writes a texture of two pixels and its sheet description to a temporary folder, then loads
    // that folder. Both files have to be on disk before LoadFolder runs.
    SheetFolder() {
        Texture("items", 2, 1, {0xffffffffu, 0xff0000ffu}).SavePng(_folder / "items.png");
        // The sheet lists the bare names gel and slime, while lookups use them with the sheet's
        // name in front, as in items/gel. Each sprite covers one pixel of the texture, at x 0 and
        // x 1.
        const json sheet = {{"texture", "items.png"},
                            {"pixelsPerUnit", 16},
                            {"sprites",
                             {{{"name", "gel"}, {"rect", {0, 0, 1, 1}}, {"pivot", {0.5, 0.5}}},
                              {{"name", "slime"}, {"rect", {1, 0, 1, 1}}, {"pivot", {0.5, 0}}}}}};
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the folder is loaded. A named stream would still be open at that point and might
        // hold unwritten text.
        std::ofstream(_folder / "items.json") << sheet.dump();
        library.LoadFolder(_folder.Path());
    }

    SpriteLibrary library;

private:
    TempFolder _folder;
};

// GoogleTest builds a new fixture for every test, so each one starts with its own sheet, templates
// and catalogue.
class DefinitionReaderTest : public testing::Test {
protected:
    DefinitionReaderTest() {
        for (const char* name : {"GelData", "WoodData", "ArrowData"}) {
            auto item = std::make_unique<ItemData>();
            item->name = name;
            item->canStack = true;
            catalogue[name] = std::move(item);
        }
        // Returns null for an unknown name, which the reader reports as "no item named". The
        // function captures this and reads the live map, so it must not outlive the fixture.
        lookup = [this](const std::string& name) -> const ItemData* {
            auto it = catalogue.find(name);
            return it == catalogue.end() ? nullptr : it->second.get();
        };
        // The tree is shaped to tell search orders apart. The view's body, with items/slime, sits
        // one level deeper than the shadow, with items/gel, but comes earlier depth-first. A
        // search level by level would find the gel sprite instead.
        templates.Add("actors/SlimeData",
                      json::parse(R"({ "name": "SlimeData",
                                        "components": [ { "type": "Person" }, { "type": "Rigidbody2D" } ],
                                        "children": [ { "name": "hand" },
                                                      { "name": "view", "children": [ { "template": "parts/Body" } ] },
                                                      { "name": "shadow", "components": [ { "type": "SpriteRenderer", "sprite": "items/gel" } ] } ] })"));
        // Added after the template that refers to it, so the reference cannot be resolved at the
        // moment actors/SlimeData is added.
        templates.Add("parts/Body", json::parse(R"({ "name": "Body",
            "components": [ { "type": "SpriteRenderer", "sprite": "items/slime" } ] })"));
        // Names a sprite that the sheet lacks, for the error case of a template that draws an
        // unknown sprite.
        templates.Add("actors/Ghost", json::parse(R"({ "name": "Ghost",
            "components": [ { "type": "SpriteRenderer", "sprite": "items/none" } ] })"));
        // A valid actor without any renderer, which must give a null sprite and no error.
        templates.Add("actors/Empty", json::parse(R"({ "name": "Empty", "components": [ { "type": "Person" } ] })"));
    }

    // Runs the first pass only. A test that needs consumeItem or recipes calls LinkItem afterwards
    // with the same JSON.
    std::unique_ptr<ItemData> ItemFrom(const std::string& text, const std::string& name = "TestData") {
        return DefinitionReader::ReadItem(json::parse(text), name, sheets.library);
    }
    // Hands over the lookup at once, because a person's items are resolved while it is read. The
    // item catalogue must therefore be filled beforehand.
    std::unique_ptr<PersonData> PersonFrom(const std::string& text) {
        return DefinitionReader::ReadPerson(json::parse(text), "TestPerson", lookup, sheets.library, templates);
    }

    SheetFolder sheets;
    TemplateLibrary templates;
    std::map<std::string, std::unique_ptr<ItemData>> catalogue;
    DefinitionReader::ItemLookup lookup;
};

TEST_F(DefinitionReaderTest, ReadsAFullItemInTwoPasses) {
    const std::string text = R"({
        "uid": 1005001, "type": ["weapon", "bow"], "labelEn": "Slime Bow", "icon": "items/slime",
        "prefab": "weapons/SlimeBowData", "canStack": false, "useSound": "bow",
        "statusList": { "level": 2, "values": [
            { "type": "dmg", "operation": "sum", "value": 6 },
            { "type": "atk_spd", "operation": "mult", "value": 0.25, "upStep": 1 },
            { "type": "curhp", "value": -3, "stack": 4, "isDot": true, "timeout": 0.5, "dataId": "dot_hp" } ] },
        "consumeItem": { "itemData": "ArrowData", "count": 1 },
        "recipes": [ { "itemData": "GelData", "count": 5 }, { "itemData": "WoodData", "count": 3 } ] })";
    auto bow = ItemFrom(text, "SlimeBowData");
    EXPECT_EQ(bow->name, "SlimeBowData");
    EXPECT_EQ(bow->uid, 1005001);
    EXPECT_EQ(bow->type, (std::vector<ItemType>{ItemType::weapon, ItemType::bow}));
    EXPECT_EQ(bow->labelEn, "Slime Bow");
    EXPECT_EQ(bow->iconName, "items/slime");
    EXPECT_EQ(bow->icon, sheets.library.Find("items/slime").get());
    EXPECT_EQ(bow->prefab, "weapons/SlimeBowData");
    EXPECT_FALSE(bow->canStack);
    EXPECT_EQ(bow->useSound, Sound::bow);
    // Cross references wait for the second pass.
    EXPECT_EQ(bow->consumeItem.itemData, nullptr);
    EXPECT_TRUE(bow->recipes.empty());

    const StatusList& stats = bow->statusList;
    EXPECT_EQ(stats.Level(), 2);
    ASSERT_EQ(stats.values.size(), 3u);
    EXPECT_EQ(stats.values[0]->type, StatusType::dmg);
    EXPECT_FLOAT_EQ(stats.values[0]->value, 6);
    EXPECT_EQ(stats.values[1]->operation, Operation::mult);
    // The effective value is 0.25 + 2 × 1 = 2.25, while the plain value field keeps what the
    // definition says.
    EXPECT_FLOAT_EQ(stats.values[1]->Value(), 2.25f);  // level 2 × upStep 1
    const auto& dot = *stats.values[2];
    EXPECT_TRUE(dot.isDot);
    EXPECT_EQ(dot.stack, 4);
    EXPECT_FLOAT_EQ(dot.timeout, 0.5f);
    // The single timeout key fills both timeout and timeoutMax.
    EXPECT_FLOAT_EQ(dot.timeoutMax, 0.5f);
    EXPECT_EQ(dot.DataId(), StatusDataId::dot_hp);

    // The first pass left the references empty, so the names are taken from the JSON again.
    // Splitting the passes lets an item refer to one that is read after it, as long as all of them
    // are in the lookup by the time of linking.
    DefinitionReader::LinkItem(*bow, json::parse(text), lookup);
    EXPECT_EQ(bow->consumeItem.itemData, catalogue["ArrowData"].get());
    EXPECT_EQ(bow->consumeItem.count, 1);
    ASSERT_EQ(bow->recipes.size(), 2u);
    EXPECT_EQ(bow->recipes[0].itemData, catalogue["GelData"].get());
    EXPECT_EQ(bow->recipes[0].count, 5);
    EXPECT_EQ(bow->recipes[1].itemData, catalogue["WoodData"].get());
    EXPECT_EQ(bow->recipes[1].count, 3);
}

TEST_F(DefinitionReaderTest, OnlyIdAndKindsAreRequired) {
    auto gel = ItemFrom(R"({ "uid": 1000001, "type": ["material"] })");
    // The second pass runs here as well, to show that absent consumeItem and recipes keys are
    // accepted and leave a null item and an empty list.
    DefinitionReader::LinkItem(*gel, json::parse(R"({ "uid": 1000001, "type": ["material"] })"), lookup);
    EXPECT_EQ(gel->labelEn, "");
    EXPECT_EQ(gel->icon, nullptr);
    EXPECT_EQ(gel->prefab, "");
    EXPECT_FALSE(gel->canStack);
    EXPECT_EQ(gel->useSound, Sound::none);
    EXPECT_TRUE(gel->statusList.values.empty());
    EXPECT_EQ(gel->consumeItem.itemData, nullptr);
    EXPECT_TRUE(gel->recipes.empty());

    // A status names only its stat; the rest defaults.
    auto status = DefinitionReader::ReadStatus(json::parse(R"({ "type": "spd" })"));
    EXPECT_EQ(status->operation, Operation::sum);
    EXPECT_FLOAT_EQ(status->value, 0);
    // A missing stack counts as 1, not 0.
    EXPECT_EQ(status->stack, 1);
    EXPECT_FALSE(status->isDot);
    EXPECT_FALSE(status->hasTimeout());
    EXPECT_EQ(status->upStep, 0);
    EXPECT_EQ(status->DataId(), StatusDataId::none);
}

TEST_F(DefinitionReaderTest, ReadsAPersonWithItemsConditionsAndTemplateSprite) {
    auto slime = PersonFrom(R"({
        "uid": 1002003, "type": ["monster", "animal"], "actorPrefab": "actors/SlimeData", "hitSound": "tree_hit",
        "statusList": { "level": 1, "values": [ { "type": "hp", "value": 20 }, { "type": "team", "value": 2 } ] },
        "items": [ { "itemData": "GelData", "stack": 2 },
                   { "itemData": "WoodData", "equipped": true, "order": 3 } ],
        "attackCondition": [ { "type": "dig", "value": 1 } ] })");
    EXPECT_EQ(slime->name, "TestPerson");
    EXPECT_EQ(slime->uid, 1002003);
    EXPECT_EQ(slime->type, (std::vector<PersonType>{PersonType::monster, PersonType::animal}));
    EXPECT_EQ(slime->actorPrefab, "actors/SlimeData");
    EXPECT_EQ(slime->hitSound, Sound::tree_hit);
    EXPECT_EQ(slime->statusList.Level(), 1);
    EXPECT_EQ(slime->statusList.MaxHp(), 20);
    // The team is not a key of its own: it comes from the team stat in the status list.
    EXPECT_EQ(slime->GetTeam(), 2);

    ASSERT_EQ(slime->items.size(), 2u);
    EXPECT_EQ(slime->items[0]->Data(), catalogue["GelData"].get());
    EXPECT_EQ(slime->items[0]->stack, 2);
    // The two rows set different keys, so each one checks the defaults of the other: order is -1
    // and equipped is false here, and stack is 1 in the second row.
    EXPECT_EQ(slime->items[0]->order, -1);
    EXPECT_FALSE(slime->items[0]->Equipped());
    EXPECT_EQ(slime->items[1]->stack, 1);
    EXPECT_EQ(slime->items[1]->order, 3);
    EXPECT_TRUE(slime->items[1]->Equipped());

    ASSERT_EQ(slime->attackCondition.size(), 1u);
    EXPECT_EQ(slime->attackCondition[0]->type, StatusType::dig);

    // Depth-first with children in order, through cloned templates: the view's body comes
    // before the later shadow.
    EXPECT_EQ(slime->sprite, sheets.library.Find("items/slime").get());
}

TEST_F(DefinitionReaderTest, PersonWithoutRendererOrTemplateHasNoSprite) {
    // A null sprite has two legal causes, a template without a renderer and, on the next line, no
    // actorPrefab key at all. Naming a template that does not exist is an error instead. An empty
    // type list is accepted too, though the key itself is required for items.
    EXPECT_EQ(PersonFrom(R"({ "uid": 1, "type": [], "actorPrefab": "actors/Empty" })")->sprite, nullptr);
    EXPECT_EQ(PersonFrom(R"({ "uid": 1, "type": ["hero"] })")->sprite, nullptr);
}

// One row of the bad input tables, shared by the item and person suites. The label in what only
// appears in failure output.
struct BadCase {
    const char* what;
    const char* text;
    const char* message;  // the whole message
};

class BadItemTest : public DefinitionReaderTest, public testing::WithParamInterface<BadCase> {};

// Each case goes through both passes, as the catalogue does.
TEST_P(BadItemTest, NamesTheField) {
    const json value = json::parse(GetParam().text);
    try {
        auto item = DefinitionReader::ReadItem(value, "TestData", sheets.library);
        // An unknown item name can only be noticed in this pass, since ReadItem is given no
        // lookup.
        DefinitionReader::LinkItem(*item, value, lookup);
        // Reached only when both passes return normally, which means the bad input was accepted.
        ADD_FAILURE() << GetParam().what << ": no error";
    } catch (const DefinitionError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message) << GetParam().what;
    }
}

// A message is the path to the field, a colon and the reason, with list indexes counted from zero:
// in ["weapon", "bowx"] the bad entry is type[1]. The root has no path and is called "definition".
// Unknown keys are errors, so a misspelt optional key such as "valeu" is reported and does not
// quietly leave the default 0. The uid 99999999999 is a proper integer that is too large, so it
// gets a range message and not a type message.
INSTANTIATE_TEST_SUITE_P(
    Items, BadItemTest,
    testing::Values(
        BadCase{"root", R"([1, 2])", "definition: expected an object, got array"},
        BadCase{"no uid", R"({ "type": [] })", "uid: missing"},
        BadCase{"no kinds", R"({ "uid": 1 })", "type: missing"},
        BadCase{"uid as text", R"({ "uid": "1", "type": [] })", "uid: expected an integer, got string"},
        BadCase{"fractional uid", R"({ "uid": 1.5, "type": [] })", "uid: expected an integer, got number"},
        BadCase{"huge uid", R"({ "uid": 99999999999, "type": [] })", "uid: out of range"},
        BadCase{"kinds not a list", R"({ "uid": 1, "type": "weapon" })", "type: expected an array, got string"},
        BadCase{"unknown kind", R"({ "uid": 1, "type": ["weapon", "bowx"] })", "type[1]: unknown item type \"bowx\""},
        BadCase{"kind as number", R"({ "uid": 1, "type": [10000] })", "type[0]: expected a string, got number"},
        BadCase{"typo", R"({ "uid": 1, "type": [], "lable": "x" })", "lable: unknown key"},
        BadCase{"flag as text", R"({ "uid": 1, "type": [], "canStack": "yes" })",
                "canStack: expected true or false, got string"},
        BadCase{"null label", R"({ "uid": 1, "type": [], "labelEn": null })", "labelEn: expected a string, got null"},
        BadCase{"unknown sound", R"({ "uid": 1, "type": [], "useSound": "boom" })", "useSound: unknown sound \"boom\""},
        BadCase{"missing icon", R"({ "uid": 1, "type": [], "icon": "items/nope" })",
                "icon: no sprite named \"items/nope\""},
        BadCase{"stats not an object", R"({ "uid": 1, "type": [], "statusList": [] })",
                "statusList: expected an object, got array"},
        BadCase{"values not a list", R"({ "uid": 1, "type": [], "statusList": { "values": {} } })",
                "statusList.values: expected an array, got object"},
        BadCase{"unknown stat", R"({ "uid": 1, "type": [], "statusList": { "values": [ { "type": "dmg" }, { "type": "power" } ] } })",
                "statusList.values[1].type: unknown stat \"power\""},
        BadCase{"stat without type", R"({ "uid": 1, "type": [], "statusList": { "values": [ { "value": 3 } ] } })",
                "statusList.values[0].type: missing"},
        BadCase{"value as text", R"({ "uid": 1, "type": [], "statusList": { "values": [ { "type": "hp", "value": "3" } ] } })",
                "statusList.values[0].value: expected a number, got string"},
        BadCase{"unknown operation", R"({ "uid": 1, "type": [], "statusList": { "values": [ { "type": "hp", "operation": "add" } ] } })",
                "statusList.values[0].operation: unknown operation \"add\""},
        BadCase{"unknown effect", R"({ "uid": 1, "type": [], "statusList": { "values": [ { "type": "hp", "dataId": "burn" } ] } })",
                "statusList.values[0].dataId: unknown effect id \"burn\""},
        BadCase{"status typo", R"({ "uid": 1, "type": [], "statusList": { "values": [ { "type": "hp", "valeu": 1 } ] } })",
                "statusList.values[0].valeu: unknown key"},
        BadCase{"level as number", R"({ "uid": 1, "type": [], "statusList": { "level": 0.5 } })",
                "statusList.level: expected an integer, got number"},
        BadCase{"unknown recipe item", R"({ "uid": 1, "type": [], "recipes": [ { "itemData": "GelData" }, { "itemData": "GelDta" } ] })",
                "recipes[1].itemData: no item named \"GelDta\""},
        BadCase{"recipe without item", R"({ "uid": 1, "type": [], "recipes": [ { "count": 2 } ] })",
                "recipes[0].itemData: missing"},
        BadCase{"recipe row not an object", R"({ "uid": 1, "type": [], "recipes": [ "GelData" ] })",
                "recipes[0]: expected an object, got string"},
        BadCase{"free recipe", R"({ "uid": 1, "type": [], "recipes": [ { "itemData": "GelData", "count": 0 } ] })",
                "recipes[0].count: must be at least 1, got 0"},
        BadCase{"unknown bullet", R"({ "uid": 1, "type": [], "consumeItem": { "itemData": "Arow" } })",
                "consumeItem.itemData: no item named \"Arow\""},
        BadCase{"bullet typo", R"({ "uid": 1, "type": [], "consumeItem": { "item": "ArrowData" } })",
                "consumeItem.item: unknown key"}));

// A separate suite from the items, because each table is instantiated for one suite and persons
// are read in a single call.
class BadPersonTest : public DefinitionReaderTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadPersonTest, NamesTheField) {
    try {
        // The text is parsed inside this call too, so a row with malformed JSON would throw a
        // parse error that the handler below does not catch, and the test would fail.
        PersonFrom(GetParam().text);
        ADD_FAILURE() << GetParam().what << ": no error";
    } catch (const DefinitionError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message) << GetParam().what;
    }
}

// Covers what differs from items: canStack belongs to items and is an unknown key here, order may
// go down to -1, its default, and a stack must be at least 1. The last two rows separate a
// template that does not exist from one that exists but draws an unknown sprite.
INSTANTIATE_TEST_SUITE_P(
    Persons, BadPersonTest,
    testing::Values(
        BadCase{"root", R"("slime")", "definition: expected an object, got string"},
        BadCase{"unknown actor type", R"({ "uid": 1, "type": ["monstr"] })", "type[0]: unknown actor type \"monstr\""},
        BadCase{"item kind key", R"({ "uid": 1, "type": [], "canStack": true })", "canStack: unknown key"},
        BadCase{"unknown hit sound", R"({ "uid": 1, "type": [], "hitSound": "ouch" })", "hitSound: unknown sound \"ouch\""},
        BadCase{"unknown item", R"({ "uid": 1, "type": [], "items": [ { "itemData": "GelData" }, { "itemData": "Gold" } ] })",
                "items[1].itemData: no item named \"Gold\""},
        BadCase{"empty stack", R"({ "uid": 1, "type": [], "items": [ { "itemData": "GelData", "stack": 0 } ] })",
                "items[0].stack: must be at least 1, got 0"},
        BadCase{"bad order", R"({ "uid": 1, "type": [], "items": [ { "itemData": "GelData", "order": -2 } ] })",
                "items[0].order: must be -1 or more, got -2"},
        BadCase{"equipped as number", R"({ "uid": 1, "type": [], "items": [ { "itemData": "GelData", "equipped": 1 } ] })",
                "items[0].equipped: expected true or false, got number"},
        BadCase{"items not a list", R"({ "uid": 1, "type": [], "items": { "itemData": "GelData" } })",
                "items: expected an array, got object"},
        BadCase{"condition typo", R"({ "uid": 1, "type": [], "attackCondition": [ { "typ": "dig" } ] })",
                "attackCondition[0].typ: unknown key"},
        BadCase{"prefab as list", R"({ "uid": 1, "type": [], "actorPrefab": ["actors/SlimeData"] })",
                "actorPrefab: expected a string, got array"},
        BadCase{"missing template", R"({ "uid": 1, "type": [], "actorPrefab": "actors/Nope" })",
                "actorPrefab: no template named \"actors/Nope\""},
        BadCase{"template draws no known sprite", R"({ "uid": 1, "type": [], "actorPrefab": "actors/Ghost" })",
                "actorPrefab: template \"actors/Ghost\" draws \"items/none\", which is no sprite"}));

// Whatever a field holds, reading ends in a definition or a DefinitionError, never in another
// failure: every value of the good files is swapped for a value of each JSON type in turn.
TEST_F(DefinitionReaderTest, AnyValueAnywhereEndsInADefinitionOrItsError) {
    // Nearly every optional key is present, because the sweep below can only replace values that
    // are there. A new key in the format should be added to these documents to be covered.
    const json goodItem = json::parse(R"({ "uid": 1, "type": ["weapon"], "labelEn": "x", "icon": "items/gel",
        "prefab": "p", "canStack": true, "useSound": "bow",
        "statusList": { "level": 1, "values": [ { "type": "dmg", "operation": "sum", "value": 1, "stack": 1,
                         "isDot": false, "timeout": 1, "upStep": 1, "dataId": "none" } ] },
        "consumeItem": { "itemData": "ArrowData", "count": 1 }, "recipes": [ { "itemData": "GelData", "count": 1 } ] })");
    const json goodPerson = json::parse(R"({ "uid": 1, "type": ["monster"], "actorPrefab": "actors/SlimeData",
        "hitSound": "none", "statusList": { "values": [ { "type": "hp", "value": 3 } ] },
        "items": [ { "itemData": "GelData", "stack": 1, "equipped": false, "order": -1 } ],
        "attackCondition": [ { "type": "dig" } ] })");
    // Besides one value of each JSON type, the list has numbers that pass a type check but may
    // break a range, such as -7 and 1e30, and an object that is a valid status on its own.
    const std::vector<json> replacements{nullptr, true, 7, -7, 1.5, 1e30, "x", json::array(), json::array({1}),
                                         json::object(), json::object({{"type", "hp"}})};

    // Feeds one document to the item passes and one to the person reader. Each has its own try
    // block, so an error from the item does not skip the person. Only DefinitionError is
    // swallowed; any other exception leaves the lambda and fails the check at the call.
    auto readBoth = [&](const json& item, const json& person) {
        try {
            auto read = DefinitionReader::ReadItem(item, "X", sheets.library);
            DefinitionReader::LinkItem(*read, item, lookup);
        } catch (const DefinitionError&) {
        }
        try {
            (void)DefinitionReader::ReadPerson(person, "X", lookup, sheets.library, templates);
        } catch (const DefinitionError&) {
        }
    };
    for (const json* good : {&goodItem, &goodPerson}) {
        // Flattening gives one entry per leaf, keyed by its path, such as
        // /statusList/values/0/type. The item document has 20 leaves and the person document 11,
        // so with 11 replacements the loops make 31 × 11 = 341 broken documents.
        const json flat = good->flatten();
        for (auto it = flat.begin(); it != flat.end(); ++it) {
            for (const json& replacement : replacements) {
                // A new copy for every replacement keeps the damage to one value at a time.
                json broken = *good;
                // The path comes from the same document, so this overwrites an existing value and
                // adds no new key.
                broken[json::json_pointer(it.key())] = replacement;
                // The same broken document goes to both readers, so each also meets documents
                // written for the other kind.
                EXPECT_NO_THROW(readBoth(broken, broken)) << it.key() << " = " << replacement.dump();
            }
        }
    }
}

// ReadStatusList fills a list supplied by the caller, and its error paths start at that list:
// values[0] here, against statusList.values[0] when it is read as part of an item.
TEST_F(DefinitionReaderTest, StatusListsReadOnTheirOwn) {
    StatusList list;
    DefinitionReader::ReadStatusList(
        json::parse(R"({ "level": 3, "values": [ { "type": "hp", "value": 10, "upStep": 2 } ] })"), list);
    EXPECT_EQ(list.Level(), 3);
    // Level 3 with an upStep of 2 adds 6 to the base value of 10.
    EXPECT_EQ(list.MaxHp(), 16);
    try {
        DefinitionReader::ReadStatusList(json::parse(R"({ "values": [ 5 ] })"), list);
        // Ends the test at once if the bare number 5 is accepted as a status.
        FAIL() << "no error";
    } catch (const DefinitionError& e) {
        EXPECT_STREQ(e.what(), "values[0]: expected an object, got number");
    }
}

}  // namespace
