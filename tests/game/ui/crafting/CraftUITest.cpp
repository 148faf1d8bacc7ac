/*
 * Checks the crafting list: how craftable kinds are sorted into zones, how panels and buttons
 * mirror those zones, and how slots react to the hero's bag. The static zone builder is tested on
 * its own first, and the later tests use its kind of result through the window, where the position
 * in a zone's list is also the slot's position in the panel. The last test follows the signal the
 * window sends on inventory changes, also after the hero is replaced.
 */
#include "game/ui/crafting/CraftUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/EventManager.h"
#include "game/items/AttachRecipeManager.h"
#include "game/items/CraftRecipe.h"
#include "game/items/DatabaseTool.h"
#include "game/ui/crafting/CraftColors.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/ui/crafting/ZoneCraftPanel.h"
#include "game/ui/crafting/ZoneSelectionButton.h"
#include "tests/game/ui/crafting/CraftFixture.h"

namespace {

// Keeps the values in the order they arrive, so a test can check their sequence and also notice a
// signal that is sent twice.
struct CanCraftRecorder : EventListener<Events::CanCraft> {
    CanCraftRecorder() : connection(EventManager::Connect<Events::CanCraft>(this)) {}
    void OnEvent(Events::CanCraft e) override { values.push_back(e.Value); }
    std::vector<bool> values;
    Connection connection;
};

class CraftUITest : public CraftFixture {
protected:
    // Both numbers count from zero and are not checked: zone 0 is the panel labelled "Zone 1", and
    // the index is the position in that zone's item list.
    ItemSlotUI* SlotOf(std::size_t zone, std::size_t index) const {
        Transform* holder = Craft()->ZonePanels()[zone]->itemHolder.Get();
        return holder->Children()[index]->gameObject().GetComponent<ItemSlotUI>();
    }
};

TEST_F(CraftUITest, EachZoneListsItsCraftableKindsProgressionFirstThenByUid) {
    const auto zones = CraftUI::BuildZoneItems(2);
    ASSERT_EQ(zones.size(), 2u);
    const std::vector<const ItemData*> order = AttachRecipeManager::ProgressionItems();
    for (const auto& [zone, list] : zones) {
        ASSERT_FALSE(list.empty());
        // Every craftable kind of the zone, once.
        std::size_t craftable = 0;
        for (const auto& item : FabricDataTool::Instance()->items)
            craftable += item->uid / 1'000'000 == zone + 1 && CraftRecipe::IsCraftable(*item);
        EXPECT_EQ(list.size(), craftable);
        // The progression's kinds make a prefix in progression order; the rest follow by uid.
        std::size_t firstOther = 0;
        while (firstOther < list.size() && std::find(order.begin(), order.end(), list[firstOther]) != order.end()) ++firstOther;
        // Compares positions within the progression list, so kinds that the zone lacks may leave
        // gaps without breaking the order.
        for (std::size_t i = 1; i < firstOther; ++i)
            EXPECT_LT(std::find(order.begin(), order.end(), list[i - 1]), std::find(order.begin(), order.end(), list[i]));
        for (std::size_t i = firstOther; i < list.size(); ++i) {
            EXPECT_EQ(std::find(order.begin(), order.end(), list[i]), order.end()) << list[i]->name;
            // The first kind after the prefix has no neighbour in its own group. Its uid may well
            // be lower than that of the progression kind before it.
            if (i > firstOther) {
                EXPECT_LT(list[i - 1]->uid, list[i]->uid);
            }
        }
    }
    // The first zone starts where the progression starts.
    EXPECT_EQ(zones.at(0).front(), order.front());
    // Zones beyond the count are not listed.
    EXPECT_EQ(CraftUI::BuildZoneItems(1).size(), 1u);
}

TEST_F(CraftUITest, TheWindowHasAPanelAndAButtonPerZoneAndAButtonScrollsToItsZone) {
    const auto zones = static_cast<std::size_t>(DatabaseTool::MapData().ZoneCount());
    // The map data holds one level more than there are zones, so the levels cannot be used
    // directly as a zone count.
    ASSERT_EQ(zones, DatabaseTool::MapData().levels.size() - 1);
    ASSERT_EQ(Craft()->ZonePanels().size(), zones);
    ASSERT_EQ(Craft()->ZoneButtons().size(), zones);
    for (std::size_t k = 0; k < zones; ++k) {
        EXPECT_EQ(Craft()->ZonePanels()[k]->zoneLabel->GetText(), "Zone " + std::to_string(k + 1));
        EXPECT_EQ(Craft()->ZoneButtons()[k]->Text(), std::to_string(k + 1));
        EXPECT_EQ(Craft()->ZonePanels()[k]->itemHolder->Children().size(),
                  Craft()->ItemsByZones().at(static_cast<int>(k)).size());
    }
    UIEventListener::ShowWindow(WindowId::CraftWindow);
    Step(2);
    ASSERT_TRUE(Craft()->ZoneButtons()[1]->Button()->Press());
    const float panelY = Craft()->ZonePanels()[1]->RectTransform()->AnchoredPosition().y;
    // Without this check the next one could pass on a list that never scrolled, with both values
    // at 0. A panel at -300 expects the content at 300.
    EXPECT_NE(panelY, 0);
    EXPECT_FLOAT_EQ(Craft()->ItemsScroll()->Content()->AnchoredPosition().y, std::abs(panelY));
}

TEST_F(CraftUITest, SlotsShowTheirKindGreenWhenItCanBeMadeAndAClickOpensItsCraftingWindow) {
    Give("GelData", 3);
    Give("WoodData", 2);
    UIEventListener::ShowWindow(WindowId::CraftWindow);
    const auto& zone1 = Craft()->ItemsByZones().at(0);
    for (std::size_t j = 0; j < zone1.size(); ++j) {
        ItemSlotUI* slot = SlotOf(0, j);
        EXPECT_EQ(slot->Item(), zone1[j]);
        // The expected colour is worked out from the bag and the recipe for each slot, so the loop
        // holds for whatever kinds the zone contains.
        const bool ready = Bag().hasItems(CraftRecipe::Rows(*zone1[j]));
        EXPECT_EQ(slot->itemBack->GetColor(), ready ? CraftColors::Ready() : Color::White()) << zone1[j]->name;
    }
    EXPECT_EQ(SlotOf(0, 0)->itemBack->GetColor(), CraftColors::Ready());  // the slime bow

    PointerEventData click;
    SlotOf(0, 0)->OnPointerClick(click);
    // The list stays in the queue although it is hidden, which is what lets it return once the
    // item window closes.
    ASSERT_EQ(windows->Queue().size(), 2u);
    EXPECT_EQ(windows->Queue().back().Id, WindowId::CraftItemWindow);
    EXPECT_EQ(ItemWindow()->Definition(), zone1[0]);
    EXPECT_EQ(ItemWindow()->Person(), hero);
    // The list hides under the item window and comes back after it.
    EXPECT_FALSE(Shown("CraftWindow"));
    CloseTop();
    EXPECT_TRUE(Shown("CraftWindow"));
}

TEST_F(CraftUITest, EveryInventoryChangeTellsWhetherAnythingCanBeCrafted) {
    ASSERT_EQ(Craft()->TargetPerson(), hero);
    CanCraftRecorder recorder;
    Give("GelData", 3);
    Give("WoodData", 2);
    Bag().consumeItemList(std::vector<ItemCount>{{Item("WoodData"), 2}});
    // Giving gel, giving wood, then taking the wood (the emptied entry's removal is a change too).
    ASSERT_GE(recorder.values.size(), 3u);
    EXPECT_FALSE(recorder.values[0]);
    EXPECT_TRUE(recorder.values[1]);
    EXPECT_FALSE(recorder.values.back());

    // A new hero (the same model's inventory) does not double the signal.
    VexCore::Person* second = GoFabric::Instance()->createPerson<VexCore::Person>(Definition("HeroData"), nullptr);
    Step(2);
    ASSERT_EQ(Craft()->TargetPerson(), second);
    // Drops whatever the change of hero sent. The 3 gel from before are still in the bag, so 2
    // wood make the bow craftable, and a listener left over from the first hero would show as a
    // second true.
    recorder.values.clear();
    Give("WoodData", 2);
    EXPECT_EQ(recorder.values, (std::vector<bool>{true}));
}

}  // namespace
