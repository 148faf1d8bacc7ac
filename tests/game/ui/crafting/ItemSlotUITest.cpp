/*
 * Tests a single item slot taken from the pool, apart from the windows that use it. It covers the
 * three things the slot does for its owner: showing a definition's icon with an optional count,
 * passing clicks on as an event, and scaling the icon to a height.
 */
#include "game/ui/crafting/ItemSlotUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemData.h"
#include "tests/game/world/spawn/SpawnWorldFixture.h"

namespace {

class ItemSlotUITest : public SpawnWorldFixture {
protected:
    ItemSlotUI* Slot() { return Pool::Instance()->Alloc<ItemSlotUI>("ItemSlot"); }
    const ItemData* Item(const std::string& name) { return GoFabric::Instance()->GetItemDataByName(name); }
};

TEST_F(ItemSlotUITest, APooledSlotShowsTheDefinitionsIconAndKeepsItWhenGivenNone) {
    ItemSlotUI* slot = Slot();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->itemIcon.Get(), nullptr);
    ASSERT_NE(slot->itemBack.Get(), nullptr);
    // The count label starts hidden and appears once a text is set, as the end of this test shows.
    EXPECT_FALSE(slot->countLabel->gameObject().ActiveSelf());

    const ItemData* bow = Item("SlimeBowData");
    ASSERT_NE(bow, nullptr);
    ASSERT_NE(bow->icon, nullptr);
    slot->SetItem(bow);
    EXPECT_EQ(slot->Item(), bow);
    EXPECT_EQ(slot->Icon(), bow->icon);

    // Clearing the definition leaves the last icon in place.
    slot->SetItem(nullptr);
    EXPECT_EQ(slot->Item(), nullptr);
    EXPECT_EQ(slot->Icon(), bow->icon);

    slot->SetCount("3/5");
    EXPECT_TRUE(slot->countLabel->gameObject().ActiveSelf());
    EXPECT_EQ(slot->countLabel->GetText(), "3/5");
}

TEST_F(ItemSlotUITest, AClickRaisesTheEventWithThePointerData) {
    ItemSlotUI* slot = Slot();
    int clicks = 0;
    Vector2 at{};
    // The handler writes to locals by reference, so they are declared before the connection and
    // outlive it.
    Connection listening = slot->OnPointerClickEvent.Connect([&](PointerEventData& data) {
        ++clicks;
        at = data.position;
    });
    PointerEventData data;
    data.position = {12, 34};
    slot->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(at.x, 12);
    EXPECT_EQ(at.y, 34);
}

TEST_F(ItemSlotUITest, FittingScalesTheIconToTheGivenHeightOverItsSpriteHeight) {
    ItemSlotUI* slot = Slot();
    // Before any sprite the icon keeps its scale.
    slot->itemIcon->SetSprite(nullptr);
    // With no sprite there is no height to divide by, so the call must leave the scale at 1.
    slot->FitIconOnSlot(2);
    EXPECT_EQ(slot->itemIcon->transform().LocalScale().x, 1);

    Sprite tall;
    tall.rect = {0, 0, 16, 32};
    tall.pixelsPerUnit = 16;  // 2 units high
    slot->SetIcon(&tall);
    // The sprite is 32 / 16 = 2 units high, so a height of 3 gives 3 / 2 = 1.5. The factor goes to
    // x and y alike, which keeps the proportions, and z stays at 1.
    slot->FitIconOnSlot(3);
    const Vector3 scale = slot->itemIcon->transform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.5f);
    EXPECT_FLOAT_EQ(scale.y, 1.5f);
    EXPECT_FLOAT_EQ(scale.z, 1);
}

}  // namespace
