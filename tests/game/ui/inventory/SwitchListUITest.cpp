/*
 * Checks the quick bar, which shows inventory positions 0 to 4 and lets number keys or taps use
 * what lies there. Bind has to come first, since the bar is redrawn from the inventory it is bound
 * to. Key presses enter through PlayerController::OnNumPressed with a position counted from zero.
 * The results are read from the item's equipped state, the hero's statuses and the slot images.
 */
#include "game/ui/inventory/SwitchListUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/PlayerController.h"
#include "game/ui/inventory/SwitchListSlot.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace {

class SwitchListUITest : public InventoryFixture {
protected:
    // Does no range check: i must be 0 to 4, as the cast would turn a negative value into a huge
    // index.
    SwitchListSlot& BarSlot(int i) const { return *bar->Slots()[static_cast<std::size_t>(i)]; }
};

TEST_F(SwitchListUITest, TheBarMirrorsTheFirstFivePositionsAndRedrawsOnEveryChange) {
    Bind();
    ASSERT_EQ(bar->Slots().size(), 5u);
    auto stack = Put(gel, 4, 3);
    Put(helmet, 5);  // beyond the bar
    // Position 4 is the last one on the bar, so the gel at 4 is shown while the helmet at 5 is
    // not.
    EXPECT_EQ(BarSlot(4).GetItem(), stack.get());
    EXPECT_TRUE(BarSlot(4).IconImage()->gameObject().ActiveSelf());
    EXPECT_EQ(BarSlot(4).StackLabel()->GetText(), "3");
    EXPECT_FALSE(BarSlot(3).IconImage()->gameObject().ActiveSelf());
    // Writing the field tells nobody, so callOnChange has to follow before the inventory drops the
    // entry and the bar redraws.
    stack->stack = 0;
    inventory->callOnChange();  // spent: the entry goes
    EXPECT_EQ(BarSlot(4).GetItem(), nullptr);
    EXPECT_FALSE(BarSlot(4).IconImage()->gameObject().ActiveSelf());
}

TEST_F(SwitchListUITest, DraggedIntoTheRowAHelmetIsWornWithItsNumberKey) {
    auto worn = Put(helmet, 7);
    Bind();
    UIEventListener::ShowWindow(WindowId::InventoryWindow);
    Step();
    Drag(Centre(Slot(7)), Centre(Slot(2)));
    ASSERT_EQ(worn->order, 2);
    window->Hide();
    PlayerController::OnNumPressed(2);  // key 3
    EXPECT_TRUE(worn->Equipped());
    EXPECT_EQ(hero->statusList.SumType(VexCore::StatusType::def), 2);
    EXPECT_TRUE(BarSlot(2).EquippedImage()->ActiveSelf());
    // The key toggles: the second press takes off what the first put on.
    PlayerController::OnNumPressed(2);
    EXPECT_FALSE(worn->Equipped());
    // Keys of empty slots, of a material and beyond the bar change nothing.
    auto material = Put(gel, 0, 2);
    PlayerController::OnNumPressed(0);
    PlayerController::OnNumPressed(1);
    PlayerController::OnNumPressed(5);
    PlayerController::OnNumPressed(-1);
    EXPECT_FALSE(material->Equipped());
    EXPECT_FALSE(worn->Equipped());
    // A tap on the slot does what its key does.
    ASSERT_TRUE(BarSlot(2).Btn()->Press());
    EXPECT_TRUE(worn->Equipped());
}

TEST_F(SwitchListUITest, TheKeysAreHeardOnlyWhileTheBarIsOn) {
    auto worn = Put(helmet, 1);
    Bind();
    bar->gameObject().SetActive(false);
    PlayerController::OnNumPressed(1);
    EXPECT_FALSE(worn->Equipped());
    // Switching the bar on again is enough for the keys to work, without another Bind.
    bar->gameObject().SetActive(true);
    PlayerController::OnNumPressed(1);
    EXPECT_TRUE(worn->Equipped());
}

}  // namespace
