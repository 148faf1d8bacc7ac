/*
 * Checks what a slot does when an item is dropped on it and when its remove button may be clicked.
 * The tests call Swap on the target slot with the source slot as its argument, then compare the
 * item orders, the window's slots and the quick bar, which all have to agree. Equipping is done on
 * the item itself, and the hero's defence shows whether the link between item and hero survives a
 * move.
 */
#include "game/ui/inventory/InventorySlotUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/items/ItemConst.h"
#include "game/ui/inventory/SwitchListSlot.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace {

class InventorySlotUITest : public InventoryFixture {};

TEST_F(InventorySlotUITest, DroppingMovesToAnEmptySlotExchangesWithAnOccupiedOneAndLeavesItsOwnSlotAlone) {
    struct Case {
        const char* what;
        int from, to;
        int draggedEnds, otherEnds;  // positions after the drop; -1: there is no other item
    };
    const std::vector<Case> cases = {
        {"onto an empty slot", 7, 12, 12, -1},
        {"onto an occupied slot", 7, 3, 3, 7},
        {"onto the quick-switch row", 7, 2, 2, -1},
        {"out of the row into the grid", 3, 7, 7, 3},
        {"onto itself", 7, 7, 7, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inventory->items.clear();
        // Slot 3 starts with a stack of gel and slot 7 with a single helmet, so both a stack and a
        // single piece get dragged.
        auto dragged = Put(c.from == 3 ? gel : helmet, c.from, c.from == 3 ? 5 : 1);
        // The item already there is of the other kind, so the exchange is tested between unlike
        // items.
        auto other = c.otherEnds >= 0 ? Put(c.from == 3 ? helmet : gel, c.to, 5) : nullptr;
        Bind();
        Slot(c.to).Swap(Slot(c.from));
        EXPECT_EQ(dragged->order, c.draggedEnds);
        EXPECT_EQ(Shown(c.draggedEnds), dragged.get());
        // A drop may only move entries; the count would show one that was lost or copied.
        EXPECT_EQ(inventory->items.size(), other ? 2u : 1u);
        if (other) {
            EXPECT_EQ(other->order, c.otherEnds);
            EXPECT_EQ(Shown(c.otherEnds), other.get());
        } else if (c.from != c.to) {
            EXPECT_EQ(Shown(c.from), nullptr);
        }
        // The quick bar redraws from the same orders.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->Slots()[static_cast<std::size_t>(i)]->GetItem(), Shown(i));
    }
}

TEST_F(InventorySlotUITest, AnEquippedItemStaysEquippedAndWornWhereverItGoes) {
    auto worn = Put(helmet, 8);
    Bind();
    worn->SetEquipped(true);
    // The helmet's 2 is the hero's whole defence here, which makes the sums below easy to read.
    ASSERT_EQ(hero->statusList.SumType(VexCore::StatusType::def), 2);
    Slot(1).Swap(Slot(8));
    EXPECT_EQ(worn->order, 1);
    EXPECT_TRUE(worn->Equipped());
    // Still 2: a move that applied the helmet again would give 4, and one that took it off would
    // give 0.
    EXPECT_EQ(hero->statusList.SumType(VexCore::StatusType::def), 2);
    EXPECT_EQ(Slot(1).BackColor(), Color::Green());
    // Still the hero's: taking it off reaches the hero.
    worn->SetEquipped(false);
    EXPECT_EQ(hero->statusList.SumType(VexCore::StatusType::def), 0);
}

TEST_F(InventorySlotUITest, TheRemoveButtonIsNeverClickableForTheStartingToolOrAnEquippedItem) {
    // Guards the Put below, which builds an item from this definition.
    ASSERT_NE(ItemConst::StartToolData, nullptr);
    auto tool = Put(ItemConst::StartToolData, 0);
    auto worn = Put(helmet, 1, 1, true);
    auto loose = Put(helmet, 6);
    auto stack = Put(gel, 7, 3);
    Bind();
    struct Case {
        int order;
        bool clickable;
    };
    // Slot 9 is empty and has nothing to remove, so its button is off as well.
    for (const Case& c : std::vector<Case>{{0, false}, {1, false}, {6, true}, {7, true}, {9, false}}) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(Slot(c.order).RemoveButton()->Interactable(), c.clickable);
    }
    // The stack count shows above one piece only.
    EXPECT_TRUE(Slot(7).StackLabel()->gameObject().ActiveSelf());
    EXPECT_EQ(Slot(7).StackLabel()->GetText(), "3");
    EXPECT_FALSE(Slot(6).StackLabel()->gameObject().ActiveSelf());
    // Taking it off makes it removable; wearing it again does not.
    worn->SetEquipped(false);
    // Neither Bind nor Step runs in between, so the button must follow the equipped state at once.
    EXPECT_TRUE(Slot(1).RemoveButton()->Interactable());
    loose->SetEquipped(true);
    EXPECT_FALSE(Slot(6).RemoveButton()->Interactable());
    // Asks the rule directly, without a slot: the starting tool is refused though it is not
    // equipped, while the loose stack is allowed.
    EXPECT_FALSE(InventorySlotUI::CanRemove(tool.get()));
    EXPECT_TRUE(InventorySlotUI::CanRemove(stack.get()));
}

}  // namespace
