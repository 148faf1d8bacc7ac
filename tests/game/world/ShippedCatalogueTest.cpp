// The game's own catalogue, loaded from data/ as the game loads it: what players and the recipe
// guide rely on holds for the real definitions.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/entities/PersonConst.h"
#include "game/entities/PersonData.h"
#include "game/entities/PersonId.h"
#include "game/frame/Ext.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "game/items/ProgressionOrder.h"
#include "game/world/FabricDataTool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class ShippedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LogCapture quiet;
        // The game loads its catalogue with its engine running; this one keeps its files in a
        // temporary folder.
        folder = new TempFolder();
        EngineOptions options;
        options.dataDir = folder->Path();
        engine = new Engine(options);
        catalogue = new FabricDataTool();
        catalogue->Awake();
    }
    static void TearDownTestSuite() {
        delete catalogue;
        catalogue = nullptr;
        delete engine;
        engine = nullptr;
        delete folder;
        folder = nullptr;
    }
    static const ItemData& Item(const std::string& name) {
        for (const auto& item : catalogue->items)
            if (item->name == name) return *item;
        throw std::out_of_range("no item " + name);
    }
    static std::shared_ptr<::Item> Piece(const std::string& name, int stack = 1) { return ::Item::Create(&Item(name), stack, -1, false); }

    static inline TempFolder* folder = nullptr;
    static inline Engine* engine = nullptr;
    static inline FabricDataTool* catalogue = nullptr;
};

TEST_F(ShippedCatalogue, ZonesAndKindCodesComeFromTheIds) {
    struct Case {
        const char* name;
        int zone;
        int kind;
    };
    for (const Case& c : {Case{"GelData", 1, 0}, Case{"SlimeBootsData", 1, 3}, Case{"StartToolData", 1, 4},
                          Case{"SlimeBowData", 1, 5}, Case{"SpiderBowData", 2, 5}, Case{"IronFrogSkinData", 2, 0}}) {
        EXPECT_EQ(Item(c.name).GetZoneFromId(), c.zone) << c.name;
        EXPECT_EQ(Item(c.name).GetTypeFromId(), c.kind) << c.name;
    }
}

TEST_F(ShippedCatalogue, LabelsAreTheAuthoredOnesOrComeFromTheName) {
    EXPECT_EQ(Item("SlimeBootsData").GetLabel(), "Slime Boots");
    // Without an authored label the name reads as one: SlimeBootsData gives Slimeboots.
    for (const auto& item : catalogue->items) EXPECT_FALSE(item->GetLabel().empty()) << item->name;
    for (const auto& [name, label] : {std::pair{"SlimeBootsData", "Slimeboots"}, std::pair{"IronFrogSkinData", "Ironfrogskin"}}) {
        ItemData unlabelled;
        unlabelled.name = Item(name).name;
        EXPECT_EQ(unlabelled.GetLabel(), label);
    }
}

TEST_F(ShippedCatalogue, EquipConflictsFollowTheSlotRule) {
    const auto bow = Piece("SlimeBowData"), tool = Piece("StartToolData"), helmet = Piece("SlimeHelmetData"),
               otherHelmet = Piece("BassHelmetData"), chest = Piece("SlimeChestData");
    EXPECT_TRUE(Ext::NeedUnequip(*bow, *tool)) << "a tool takes off a bow: both are weapons";
    EXPECT_TRUE(Ext::NeedUnequip(*tool, *Piece("StoneBowData")));
    EXPECT_FALSE(Ext::NeedUnequip(*bow, *helmet)) << "a helmet leaves the weapon on";
    EXPECT_TRUE(Ext::NeedUnequip(*helmet, *otherHelmet));
    EXPECT_FALSE(Ext::NeedUnequip(*chest, *otherHelmet));
    EXPECT_FALSE(Item("GelData").CanEquip());
    EXPECT_FALSE(Item("ArrowData").CanEquip()) << "bullets are not equipped";
}

TEST_F(ShippedCatalogue, TheGemStacksIntoOneEntry) {
    Inventory inventory;
    inventory.addItem(Piece("GemstoneData", 3));
    inventory.addItem(Piece("GemstoneData", 2));
    ASSERT_EQ(inventory.items.size(), 1u);
    EXPECT_EQ(inventory.CountOf(ItemConst::GemstoneData), 5);
    // A second helmet of one kind is an entry of its own.
    inventory.addItem(Piece("SlimeHelmetData"));
    inventory.addItem(Piece("SlimeHelmetData"));
    EXPECT_EQ(inventory.items.size(), 3u);
}

TEST_F(ShippedCatalogue, EveryHandleWithADefinitionOfItsNameBindsExactlyThatOne) {
    for (const auto& handle : ItemConst::Handles())
        for (const auto& item : catalogue->items)
            if (item->name == handle.name) {
                EXPECT_EQ(*handle.handle, item.get()) << handle.name;
            }
    for (const auto& handle : PersonConst::Handles())
        for (const auto& person : catalogue->persons)
            if (person->name == handle.name) {
                EXPECT_EQ(*handle.handle, person.get()) << handle.name;
            }
    ASSERT_NE(PersonConst::HeroData, nullptr);
    EXPECT_TRUE(Ext::IsHero(*PersonConst::HeroData));
}

TEST_F(ShippedCatalogue, EveryActorIdHasItsDefinition) {
    for (const auto& [name, id] : PersonIds) {
        int found = 0;
        for (const auto& person : catalogue->persons) found += person->uid == static_cast<int>(id);
        EXPECT_EQ(found, 1) << name;
    }
}

// The recipe guide leads through these in order: each step is made of materials that monsters of
// the zone of that step or an earlier one carry, so a player who follows the guide can always
// gather what the next step needs.
TEST_F(ShippedCatalogue, TheProgressionIsCraftableFromItsOwnZoneOrEarlier) {
    for (const ProgressionStep& step : ProgressionOrder()) {
        const ItemData* item = *step.handle;
        ASSERT_NE(item, nullptr) << step.name;
        ASSERT_FALSE(item->recipes.empty()) << step.name;
        for (const ItemCount& row : item->recipes) {
            EXPECT_LE(row.itemData->GetZoneFromId(), item->GetZoneFromId()) << step.name << " needs " << row.itemData->name;
            bool carried = false;
            for (const auto& person : catalogue->persons)
                for (const auto& held : person->items)
                    carried |= held->Data() == row.itemData && person->GetZoneFromId() <= item->GetZoneFromId();
            EXPECT_TRUE(carried) << step.name << " needs " << row.itemData->name << ", which no actor of its zone carries";
        }
    }
}

}  // namespace
