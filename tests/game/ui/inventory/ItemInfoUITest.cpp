/*
 * Checks the item information window: its upgrade list, its status text and its equip button.
 * Recipe adds test definitions to the shared FabricDataTool catalogue, and OpenInfo shows the
 * window for one item through the same event that an inventory tap sends. The window then lists
 * the catalogue recipes that use the item and colours each cell by what the hero holds at that
 * moment. Recipes and items must therefore be in place before the window is shown. Pressing a cell
 * or the equip button leads on to another window, which the tests follow in the window queue.
 */
#include "game/ui/inventory/ItemInfoUI.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/world/FabricDataTool.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace {

class ItemInfoUITest : public InventoryFixture {
protected:
    // A catalogue definition made for the test, with its recipe.
    const ItemData* Recipe(const std::string& name, int uid, std::vector<ItemCount> recipe) {
        // The catalogue takes ownership on push_back. The returned pointer refers to the heap
        // object itself, so it stays valid when later recipes make the container grow.
        auto data = std::make_unique<ItemData>();
        data->name = name;
        data->uid = uid;
        data->type = {ItemType::armor, ItemType::chest};
        data->recipes = std::move(recipe);
        FabricDataTool::Instance()->items.push_back(std::move(data));
        return FabricDataTool::Instance()->items.back().get();
    }
    // The hero is passed as the person the item would be equipped on. Calling this again while the
    // window is up shows it for the new item.
    void OpenInfo(const std::shared_ptr<Item>& item, bool allowEquip = true) {
        UIEventListener::ShowWindow(WindowId::InventoryItemWindow, Events::WindowParams::InventoryItemWindow{item.get(), allowEquip, hero});
        Step();
    }
    // The button is reached through its label, whose direct parent it is.
    GameObject& EquipButton() const { return info->EquipButtonLabel()->transform().Parent()->gameObject(); }
    // Keeps the order of the cells, so a comparison checks the sorting as well as the selection.
    std::vector<std::string> UpgradeNames() const {
        std::vector<std::string> names;
        for (const ItemSlotUI* cell : info->UpgradeCells()) names.push_back(cell->Item()->name);
        return names;
    }
};

TEST_F(ItemInfoUITest, TheUpgradeListHoldsEveryRecipeThatUsesTheItemByUidGreenWhenItCanBeMadeNow) {
    const ItemData* stone = MakeItem("TestStoneData", {ItemType::material}, {});
    // Loaded out of uid order; one recipe names the gel twice, one does not name it at all.
    Recipe("TestGelBootsData", 1003001, {{gel, 3}, {stone, 1}});
    Recipe("TestGelHelmetData", 1001001, {{gel, 4}});
    Recipe("TestStoneBowData", 1005001, {{stone, 2}});
    // Gel appears in two entries of this recipe, yet the recipe must get one cell and not two.
    Recipe("TestGelChestData", 1002001, {{gel, 6}, {gel, 1}});
    Recipe("TestGelSwordData", 1001002, {{stone, 9}, {gel, 2}});
    // The hero's stock is 4 gel and 2 stones, and the cell colours below follow from these
    // amounts.
    auto heldGel = Put(gel, 6, 4);
    Put(stone, 7, 2);
    Bind();
    OpenInfo(heldGel);

    // Ascending uid gives 1001001, 1001002, 1002001, 1003001: helmet, sword, chest, boots. The
    // bow, 1005001, needs only stone and is left out.
    EXPECT_EQ(UpgradeNames(), (std::vector<std::string>{"TestGelHelmetData", "TestGelSwordData", "TestGelChestData", "TestGelBootsData"}));
    std::vector<Color> colours;
    // Collected in the same cell order as the names, so each colour can be matched to its recipe
    // by index.
    for (const ItemSlotUI* cell : info->UpgradeCells()) colours.push_back(cell->itemBack->GetColor());
    // 4 gel make the helmet; the sword wants 9 stone, the chest 6 gel; the boots 3 gel and a stone.
    EXPECT_EQ(colours, (std::vector<Color>{Color::Green(), Color::White(), Color::White(), Color::Green()}));
    EXPECT_TRUE(info->UpgradePanel()->ActiveSelf());
    EXPECT_EQ(info->ItemNameLabel()->GetText(), "Testgel");
    // A material cannot be worn: no equip button.
    EXPECT_FALSE(EquipButton().ActiveSelf());

    // Shown again for another item, the old cells are gone and an item no recipe uses has no panel.
    auto worn = Put(helmet, 8);
    OpenInfo(worn);
    EXPECT_TRUE(UpgradeNames().empty());
    EXPECT_FALSE(info->UpgradePanel()->ActiveSelf());
    // The text ends in a line break, which belongs to the expected value.
    EXPECT_EQ(info->StatusText()->GetText(), "Defense: 2\n");
}

TEST_F(ItemInfoUITest, AnUpgradeCellOpensTheCraftingWindowForThatRecipe) {
    const ItemData* helmetRecipe = Recipe("TestGelHelmetData", 1001001, {{gel, 4}});
    // The crafting window lives elsewhere: a bare window stands in for it under its id.
    GameObject* craft = GameObject::Create("CraftItemWindow");
    // Registered before the click, so that the id already leads to a window when the cell asks for
    // it.
    windows().AddWindow(WindowId::CraftItemWindow, craft->AddComponent<Window>());
    auto heldGel = Put(gel, 6, 4);
    Bind();
    OpenInfo(heldGel);
    ASSERT_EQ(info->UpgradeCells().size(), 1u);
    // Goes through the pointer at the cell's place on screen, so the cell must be laid out and
    // reachable and not merely have a handler.
    Click(RectTransform::Of(info->UpgradeCells()[0]->gameObject()).ScreenRect().Center());
    ASSERT_EQ(windows().Queue().size(), 2u);
    const Events::ShowWindow& top = windows().Queue().back();
    EXPECT_EQ(top.Id, WindowId::CraftItemWindow);
    EXPECT_TRUE(top.HideInStack);
    const auto& argument = std::any_cast<const Events::WindowParams::CraftItemWindow&>(top.Argument);
    EXPECT_EQ(argument.Person.Get(), hero);
    // The pointer returned by Recipe must come back, which shows that the cell passes on the
    // catalogue entry and no copy.
    EXPECT_EQ(argument.ItemData, helmetRecipe);
}

TEST_F(ItemInfoUITest, EquippingClosesTheWindowAndBringsTheInventoryBack) {
    auto loose = Put(helmet, 6);
    Bind();
    UIEventListener::ShowWindow(WindowId::InventoryWindow);
    Step();
    // The item window is opened by a tap this time, so the inventory stays beneath it in the queue
    // and can come back.
    Click(Centre(Slot(6)));
    ASSERT_TRUE(UIEventListener::HasOpenedWindow(WindowId::InventoryItemWindow));
    EXPECT_EQ(info->EquipButtonLabel()->GetText(), "Equip");
    ASSERT_TRUE(EquipButton().ActiveSelf());
    ASSERT_TRUE(EquipButton().GetComponent<Button>()->Press());

    EXPECT_TRUE(loose->Equipped());
    // The helmet's defence of 2 must reach the hero's status list; a flag on the item alone would
    // not be enough.
    EXPECT_EQ(hero->statusList.SumType(VexCore::StatusType::def), 2);
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::InventoryItemWindow));
    EXPECT_TRUE(UIEventListener::HasOpenedWindow(WindowId::InventoryWindow));
    // Equipping removed the item window's entry instead of adding a second one for the inventory.
    ASSERT_EQ(windows().Queue().size(), 1u);
    EXPECT_EQ(windows().Queue().back().Id, WindowId::InventoryWindow);
    // Green marks a worn item here, while in the upgrade list it marks a recipe that can be made.
    EXPECT_EQ(Slot(6).BackColor(), Color::Green());
    // Shown again, it offers to take it off.
    Click(Centre(Slot(6)));
    EXPECT_EQ(info->EquipButtonLabel()->GetText(), "Unequip");
    EXPECT_EQ(info->Slot()->BackColor(), Color::Green());
    // Passes in either case: the slot in this window has no remove button, or it has one that
    // cannot be pressed.
    EXPECT_FALSE(info->Slot()->RemoveButton() && info->Slot()->RemoveButton()->Interactable());
}

TEST_F(ItemInfoUITest, AWindowThatMayNotEquipHidesTheButton) {
    auto loose = Put(helmet, 6);
    Bind();
    OpenInfo(loose, false);
    EXPECT_FALSE(EquipButton().ActiveSelf());
    // The same loose helmet brings the button back, so the flag alone decided that it was hidden.
    OpenInfo(loose, true);
    EXPECT_TRUE(EquipButton().ActiveSelf());
}

}  // namespace
