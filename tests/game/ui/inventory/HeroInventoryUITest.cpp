/*
 * Checks how the inventory window lays out a hero's items: the number of slots, the marking of the
 * quick-switch row and the closing of gaps by Compact. Items are put into the inventory first and
 * Bind comes after, because the grid is sized when the hero is set on the window. One numbering
 * runs through both parts, with orders 0 to 4 in the row and the rest in the scrolling grid.
 */
#include "game/ui/inventory/HeroInventoryUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace {

class HeroInventoryUITest : public InventoryFixture {
protected:
    int ActiveSlotsUnder(const std::string& path) const {
        int count = 0;
        for (Transform* child : window->transform().Find(path)->Children())
            if (child->gameObject().ActiveSelf() && child->gameObject().GetComponent<InventorySlotUI>()) ++count;
        return count;
    }
};

TEST_F(HeroInventoryUITest, TheGridGrowsToTheGreatestPositionAndTheNumberOfEntries) {
    struct Case {
        const char* what;
        std::vector<int> orders;
        int slots;
        bool sharedPositions = false;  // every entry then claims position 7 (a save written by hand)
    };
    // The expected number is the largest of 121, the greatest position plus one, and the number of
    // entries: position 130 needs 131 slots, and 125 entries need 125 even if they share one
    // position.
    const std::vector<Case> cases = {
        {"empty", {}, 121},
        {"a few low positions", {0, 3, 40}, 121},
        {"greatest position 130", {2, 130}, 131},
        {"more entries than 121 on few positions", std::vector<int>(125, -1), 125, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inventory->items.clear();
        for (int order : c.orders) Put(helmet, order);
        if (c.sharedPositions)
            for (const auto& entry : inventory->items) entry->order = 7;
        // Binding comes after the positions were overwritten, so the window is sized from the
        // shared position 7 and not from the -1 given to Put.
        Bind();
        ASSERT_EQ(static_cast<int>(window->Slots().size()), c.slots);
        EXPECT_EQ(ActiveSlotsUnder("SwitchRow"), 5);
        EXPECT_EQ(ActiveSlotsUnder("Grid/Viewport/Content"), c.slots - 5);
        for (int order = 0; order < c.slots; ++order) EXPECT_EQ(Slot(order).Order(), order);
        // Every entry is on its slot: none is beyond the grid.
        if (!c.sharedPositions) {
            // Left out for shared positions, since one slot can show only one of the entries that
            // claim it.
            for (const auto& entry : inventory->items) EXPECT_EQ(Shown(entry->order), entry.get());
        }
    }
}

TEST_F(HeroInventoryUITest, TheQuickSwitchRowIsNumberedAndTintedApart) {
    Put(helmet, 1, 1, true);
    Bind();
    for (int order = 0; order < 5; ++order) {
        const Text* number = Slot(order).SwitchListNum();
        ASSERT_TRUE(number->gameObject().ActiveSelf());
        EXPECT_EQ(number->GetText(), std::to_string(order + 1));
    }
    EXPECT_FALSE(Slot(5).SwitchListNum()->gameObject().ActiveSelf());
    const Color cyan = HeroInventoryUI::SwitchRowColor;
    EXPECT_EQ(Slot(0).BackColor(), cyan);
    EXPECT_EQ(Slot(1).BackColor(), Color::Green());  // equipped shows green, also in the row
    EXPECT_EQ(Slot(5).BackColor(), Color::White());
    // Taken off, the row slot goes back to its own tint.
    inventory->items.front()->SetEquipped(false);
    // There is no Step in between, so the slot must redraw as soon as the equipped state changes.
    EXPECT_EQ(Slot(1).BackColor(), cyan);
}

TEST_F(HeroInventoryUITest, CompactCloseUpTheGridBeyondTheRow) {
    auto inRow = Put(helmet, 3);
    auto a = Put(gel, 9, 4);
    auto b = Put(helmet, 20);
    auto c = Put(helmet, 6);
    Bind();
    window->Compact();
    EXPECT_EQ(inRow->order, 3);
    // The grid items at 6, 9 and 20 keep their sequence and close up from 5 on, becoming 5, 6 and
    // 7. The item in the row stays at 3, and the empty row slots are not filled.
    EXPECT_EQ(c->order, 5);
    EXPECT_EQ(a->order, 6);
    EXPECT_EQ(b->order, 7);
    EXPECT_EQ(Shown(6), a.get());
    EXPECT_EQ(Shown(9), nullptr);
}

}  // namespace
