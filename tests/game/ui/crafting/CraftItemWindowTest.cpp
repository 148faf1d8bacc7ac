/*
 * Drives the crafting window for one item from opening to result: the rows it fills from the
 * hero's bag, the press that trades materials for a piece, and the ways that trade can end.
 * Materials go into the bag first, then the window opens, then the button is pressed or Craft is
 * called directly. The outcome is read from the window's last result, the bag, the scene's loot,
 * the window queue and the events on the bus.
 */
#include "game/ui/crafting/CraftItemWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Config.h"
#include "game/frame/EventManager.h"
#include "game/items/ItemType.h"
#include "game/ui/crafting/CraftColors.h"
#include "game/ui/crafting/RecipeSlot.h"
#include "game/world/Loot.h"
#include "tests/game/ui/crafting/CraftFixture.h"

namespace {

// Records what the bus carries during a test.
struct CraftRecorder : EventListener<Events::Craft>, EventListener<Events::MessageEvent> {
    // The connections are declared after the vectors, so the vectors already exist when the first
    // event can arrive.
    CraftRecorder()
        : craft(EventManager::Connect<Events::Craft>(this)), message(EventManager::Connect<Events::MessageEvent>(this)) {}
    // The raw pointer does not keep the piece alive. It serves to compare identity with an entry
    // that the test holds itself.
    void OnEvent(Events::Craft e) override { crafted.push_back(e.Item.Get()); }
    void OnEvent(Events::MessageEvent e) override { messages.push_back(e); }
    std::vector<::Item*> crafted;
    std::vector<Events::MessageEvent> messages;
    Connection craft, message;
};

class CraftItemWindowTest : public CraftFixture {
protected:
    // The cheat flag is static, so without this reset it would carry over into later tests of the
    // same process.
    void TearDown() override {
        Config::IsCheater = false;
        CraftFixture::TearDown();
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (Transform* row : ItemWindow()->RecipeHolder()->Children())
            texts.push_back(row->gameObject().GetComponent<RecipeSlot>()->CountLabel());
        return texts;
    }
    // The index follows the order of the recipe's rows and is not checked, so the window must have
    // been opened for a recipe with more rows than that.
    Color RowColor(std::size_t index) const {
        return ItemWindow()->RecipeHolder()->Children()[index]->gameObject().GetComponent<RecipeSlot>()->count->GetColor();
    }
    bool Press() const { return ItemWindow()->CraftBtn()->Press(); }
};

TEST_F(CraftItemWindowTest, TheWindowShowsEachRowAsHaveOverNeedAndOnlyACoveredRecipeCanBePressed) {
    // The bow takes 3 gel and 2 wood. The gel row is therefore covered at 3/3, and the wood row at
    // 1/2 is enough to keep the button disabled.
    Give("GelData", 3);
    Give("WoodData", 1);
    OpenItemWindow("SlimeBowData");
    EXPECT_EQ(ItemWindow()->TitleLabel()->GetText(), Item("SlimeBowData")->GetLabel());
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"3/3", "1/2"}));
    EXPECT_EQ(RowColor(0), CraftColors::Ready());
    EXPECT_EQ(RowColor(1), CraftColors::Missing());
    EXPECT_FALSE(ItemWindow()->CraftBtn()->Interactable());
    EXPECT_FALSE(ItemWindow()->DebugCraftBtn()->gameObject().ActiveSelf());

    // Reopening for the same kind rebuilds the rows rather than adding to them.
    Give("WoodData", 1);
    CloseTop();
    OpenItemWindow("SlimeBowData");
    Step();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"3/3", "2/2"}));
    EXPECT_TRUE(ItemWindow()->CraftBtn()->Interactable());
}

TEST_F(CraftItemWindowTest, ACraftTakesTheMaterialsAndMakesOneEquippedPieceThenClosesAndTellsTheBus) {
    // Two gel more than needed: 5 - 3 leaves 2, which shows that the craft takes the recipe's
    // amount and not the whole stack. The wood goes to 2 - 2 = 0.
    Give("GelData", 5);
    Give("WoodData", 2);
    // Connected after the materials are given, so the counts of one craft and one message below
    // cover just the opening and the press.
    CraftRecorder recorder;
    OpenItemWindow("SlimeBowData");
    ASSERT_TRUE(Press());

    EXPECT_EQ(ItemWindow()->LastResult(), CraftItemWindow::CraftResult::Equipped);
    EXPECT_EQ(Count("GelData"), 2);
    EXPECT_EQ(Count("WoodData"), 0);
    const auto bow = Entry("SlimeBowData");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->stack, 1);
    EXPECT_TRUE(bow->Equipped());
    EXPECT_FALSE(Shown("CraftItemWindow"));
    EXPECT_TRUE(windows->Queue().empty());
    ASSERT_EQ(recorder.crafted.size(), 1u);
    // The event carries the very instance that lies in the bag, not a second piece of the same
    // kind.
    EXPECT_EQ(recorder.crafted[0], bow.get());
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].Sprite, Item("SlimeBowData")->icon);
    EXPECT_EQ(recorder.messages[0].Count, 1);
}

TEST_F(CraftItemWindowTest, MissingMaterialsAtTheMomentOfTheCraftConsumeNothing) {
    Give("GelData", 3);
    Give("WoodData", 2);
    OpenItemWindow("SlimeBowData");
    // The materials go away while the window is open (the button was green when it was filled).
    Bag().consumeItemList(std::vector<ItemCount>{{Item("WoodData"), 1}});
    // Craft is called directly, past the button, so it has to check the bag again. The gel row is
    // still covered, yet the gel stays at 3: the whole recipe is checked before anything is taken.
    EXPECT_EQ(ItemWindow()->Craft(hero, Item("SlimeBowData")), CraftItemWindow::CraftResult::MissingMaterials);
    EXPECT_EQ(Count("GelData"), 3);
    EXPECT_EQ(Count("WoodData"), 1);
    EXPECT_EQ(Entry("SlimeBowData"), nullptr);
    EXPECT_TRUE(Shown("CraftItemWindow"));

    // A missing person is reported with a result of its own, separate from missing materials.
    EXPECT_EQ(ItemWindow()->Craft(nullptr, Item("SlimeBowData")), CraftItemWindow::CraftResult::NoPerson);
}

TEST_F(CraftItemWindowTest, ANewHelmetIsWornInPlaceOfTheOldOne) {
    Bag().addItem(::Item::Create(Item("SlimeHelmetData"), 1, -1, false));
    Entry("SlimeHelmetData")->SetEquipped(true);
    // Gives exactly what the recipe lists, so the test keeps working when the helmet's recipe
    // changes.
    for (const ItemCount& row : Item("BassHelmetData")->recipes) Give(row.itemData->name, row.count);
    OpenItemWindow("BassHelmetData");
    ASSERT_TRUE(Press());
    EXPECT_TRUE(Entry("BassHelmetData")->Equipped());
    EXPECT_FALSE(Entry("SlimeHelmetData")->Equipped());
    // A definition holds a list of types, so the helmet entries are summed over the worn items. A
    // sum of 2 would mean that both helmets stayed on.
    int helmetsWorn = 0;
    for (const auto& item : Bag().getEquippedItems())
        for (ItemType kind : item->Data()->type) helmetsWorn += kind == ItemType::helmet;
    EXPECT_EQ(helmetsWorn, 1);
}

TEST_F(CraftItemWindowTest, WithAFullInventoryThePieceFallsBesideTheHeroAndNothingIsLost) {
    // More than the recipe takes, so that the material entries stay and free no room.
    Give("GelData", 4);
    Give("WoodData", 3);
    // Fill every free entry with single pieces of a kind that does not stack.
    while (!Bag().IsFull()) Bag().addItem(::Item::Create(Item("SlimeHelmetData"), 1, -1, false));
    // Taken when the bag is full. The craft leaves 4 - 3 = 1 gel and 3 - 2 = 1 wood, so both
    // entries survive and the number must be the same afterwards.
    const std::size_t entries = Bag().items.size();
    OpenItemWindow("SlimeBowData");
    ASSERT_TRUE(Press());

    EXPECT_EQ(ItemWindow()->LastResult(), CraftItemWindow::CraftResult::Dropped);
    EXPECT_EQ(Count("GelData"), 1);
    EXPECT_EQ(Count("WoodData"), 1);
    EXPECT_EQ(Entry("SlimeBowData"), nullptr);
    EXPECT_EQ(Bag().items.size(), entries);
    // The piece is looked up by definition among the scene's loot. Loot without an item is
    // skipped, and the shared pointer keeps the found piece alive for the checks.
    std::shared_ptr<::Item> dropped;
    for (Loot* loot : GetScene().FindObjectsOfType<Loot>())
        if (loot->Item() && loot->Item()->Data() == Item("SlimeBowData")) dropped = loot->Item();
    ASSERT_NE(dropped, nullptr);
    EXPECT_FALSE(dropped->Equipped());
    EXPECT_EQ(dropped->stack, 1);
}

TEST_F(CraftItemWindowTest, TheCheatMakesEveryRowTakeOnePiece) {
    Give("GelData", 1);
    Give("WoodData", 1);
    // Set before the window opens, because the rows are read straight after opening. The real need
    // of 3 gel and 2 wood then shows as 1 each, and the press takes 1 - 1 = 0 of both.
    Config::IsCheater = true;
    OpenItemWindow("SlimeBowData");
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"1/1", "1/1"}));
    ASSERT_TRUE(Press());
    EXPECT_EQ(Count("GelData"), 0);
    EXPECT_EQ(Count("WoodData"), 0);
    EXPECT_NE(Entry("SlimeBowData"), nullptr);
}

TEST_F(CraftItemWindowTest, OpenedFromAnItemWindowBothLeaveTheQueueAndTheWindowBelowComesBack) {
    Give("GelData", 3);
    Give("WoodData", 2);
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    // The gel's information window leads to the bow that needs it.
    UIEventListener::ShowWindow(WindowId::InventoryItemWindow,
                                Events::WindowParams::InventoryItemWindow{Entry("GelData").get(), true, hero}, true);
    ASSERT_EQ(windows->Queue().size(), 2u);
    OpenItemWindow("SlimeBowData");
    ASSERT_TRUE(Press());
    // Three windows were open before the press: the status window, the gel's information and the
    // bow's crafting window. The craft removes the upper two, so the queue ends at one.
    ASSERT_EQ(windows->Queue().size(), 1u);
    EXPECT_EQ(windows->Queue().back().Id, WindowId::StatusWindow);
    EXPECT_TRUE(Shown("StatusWindow"));
}

TEST_F(CraftItemWindowTest, TheWindowRecordsReadAsTheirItemsName) {
    Events::ShowWindow craft{WindowId::CraftItemWindow, true, Events::WindowParams::CraftItemWindow{hero, Item("SlimeBowData")}};
    EXPECT_EQ(craft.ToString(), "SlimeBowData");
    EXPECT_EQ(Events::ShowWindow(WindowId::CraftItemWindow, true, Events::WindowParams::CraftItemWindow{}).ToString(), "");
    // The record below receives a raw pointer to this piece, so the shared pointer must stay in
    // scope until the record has been read.
    const auto gel = ::Item::Create(Item("GelData"), 2, -1, false);
    Events::ShowWindow info{WindowId::InventoryItemWindow, true,
                            Events::WindowParams::InventoryItemWindow{gel.get(), true, hero}};
    EXPECT_EQ(info.ToString(), "GelData");
    EXPECT_EQ(Events::ShowWindow(WindowId::InventoryItemWindow, true, Events::WindowParams::InventoryItemWindow{}).ToString(),
              "");
}

}  // namespace
