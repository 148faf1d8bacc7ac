/*
 * Loads small catalogues of JSON definitions through the tool and checks their order, the links
 * between them, the bound constants and the errors. A tool is built over two folders, a sprite
 * library and a template library, and Awake must run before its lists are read. Links are compared
 * by address with entries of the tool's own lists. The last test loads the same folders into the
 * factory's data object and compares the results.
 */
#include "game/world/FabricDataTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "game/entities/PersonConst.h"
#include "game/items/DefinitionReader.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/world/GoFabricData.h"
#include "tests/game/world/CatalogueFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Keeps the list's order, so comparing the result checks the load order as well as the contents.
template <class List>
std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const auto& definition : list) names.push_back(definition->name);
    return names;
}

class FabricDataToolTest : public ::testing::Test {
protected:
    FabricDataTool Tool() { return FabricDataTool(catalogue.Items(), catalogue.Persons(), &sprites, &catalogue.templates); }

    CatalogueFixture catalogue;
    SpriteLibrary sprites;
};

TEST_F(FabricDataToolTest, LoadsInPathOrderLinksAcrossFilesAndBindsTheConstants) {
    LogCapture log;
    FabricDataTool tool = Tool();
    tool.Awake();
    // AcornData comes after SlimeBowData, so the order is not alphabetical by name. The indices
    // below rest on this list: 2 is the bow, 4 the arrow.
    EXPECT_EQ(Names(tool.items), (std::vector<std::string>{"GelData", "GemstoneData", "SlimeBowData", "AcornData", "ArrowData"}));
    EXPECT_TRUE(log.Has(LogType::Info, "FabricDataTool items: 5"));

    const ItemData& bow = *tool.items[2];
    const ItemData* arrow = tool.items[4].get();
    // The bow at index 2 points to the arrow at index 4, so a link may lead to a definition that
    // comes later in the list.
    EXPECT_EQ(bow.consumeItem.itemData, arrow);
    ASSERT_EQ(bow.recipes.size(), 2u);
    EXPECT_EQ(bow.recipes[0].itemData, tool.items[0].get());
    EXPECT_EQ(bow.recipes[0].count, 5);
    EXPECT_EQ(bow.recipes[1].itemData, arrow);

    ASSERT_EQ(Names(tool.persons), (std::vector<std::string>{"HeroData", "SlimeData"}));
    const PersonData& hero = *tool.persons[0];
    ASSERT_EQ(hero.items.size(), 2u);
    EXPECT_EQ(hero.items[0]->Data(), &bow);
    EXPECT_TRUE(hero.items[0]->Equipped());
    EXPECT_EQ(hero.items[1]->stack, 3);

    EXPECT_EQ(ItemConst::GelData, tool.items[0].get());
    EXPECT_EQ(ItemConst::GemstoneData, tool.items[1].get());
    EXPECT_EQ(ItemConst::ArrowData, arrow);
    EXPECT_EQ(PersonConst::HeroData, &hero);
    // WoodData is not among the five items loaded, and a constant without a definition stays null
    // instead of failing the load.
    EXPECT_EQ(ItemConst::WoodData, nullptr);
}

TEST_F(FabricDataToolTest, ABadFileStopsTheLoadNamingTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* content;
        // Text that must directly follow the file name and a colon in the message; for the JSON
        // syntax case it is the complaint itself, not a field.
        const char* field;
    };
    const std::vector<Case> cases = {
        {"items/zone1/BrokenData.json", R"({"uid": 1000009, "type": ["material"],)", "not valid JSON at line 1"},
        {"items/zone2/BadRecipeData.json", R"({"uid": 2000009, "type": ["material"], "recipes": [{"itemData": "GelDta"}]})",
         "recipes[0].itemData"},
        {"items/zone1/TypoData.json", R"({"uid": 1000009, "type": ["material"], "canStak": true})", "canStak"},
        {"items/zone1/NoUidData.json", R"({"type": ["material"]})", "uid"},
        {"persons/zone1/BadPersonData.json", R"({"uid": 1002009, "type": ["monster"], "items": [{"itemData": "Nothing"}]})",
         "items[0].itemData"},
        {"persons/zone2/NoBodyData.json", R"({"uid": 2002009, "type": ["monster"], "actorPrefab": "actors/Nobody"})",
         "actorPrefab"},
    };
    for (const Case& c : cases) {
        // A fresh catalogue per case, because a bad file left from the case before could stop the
        // load first and hide the one under test.
        CatalogueFixture broken;
        broken.Write(c.file, c.content);
        FabricDataTool tool(broken.Items(), broken.Persons(), &sprites, &broken.templates);
        try {
            tool.Awake();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const DefinitionError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(broken.folder.Path().string()), std::string::npos) << message;
            EXPECT_NE(message.find(std::string(c.file) + ": " + c.field), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(FabricDataToolTest, MissingFoldersMakeAnEmptyCatalogue) {
    LogCapture log;
    FabricDataTool tool(catalogue.folder / "nowhere", catalogue.folder / "nobody", &sprites, &catalogue.templates);
    tool.Awake();
    EXPECT_TRUE(tool.items.empty());
    EXPECT_TRUE(tool.persons.empty());
    EXPECT_TRUE(log.Has(LogType::Info, "FabricDataTool items: 0"));
}

TEST_F(FabricDataToolTest, TheFactoryDataReadsTheSameCatalogueWithoutTheLogLine) {
    // Capture starts before Load, so a line written by Load would push the final count above 2.
    LogCapture log;
    GoFabricData data;
    data.Load(catalogue.Items(), catalogue.Persons(), &sprites, &catalogue.templates);
    FabricDataTool tool = Tool();
    tool.Awake();
    EXPECT_EQ(Names(data.items), Names(tool.items));
    EXPECT_EQ(Names(data.persons), Names(tool.persons));
    EXPECT_EQ(data.items[2]->consumeItem.itemData, data.items[4].get());
    EXPECT_EQ(log.entries.size(), 2u);  // the tool's line and the item constants' line, nothing from the asset
}

}  // namespace
