/*
 * Drives the inventory window through simulated pointer input and checks both the model and the
 * screen after each gesture. The tests fill the hero's inventory with Put, call Bind, open the
 * window, then click or drag at slot centres. A drag has to end in swapped order values, a tap in
 * a queued item window, and the remove button in a yes/no question. Results are read from the item
 * objects, from the item each slot shows, and from the window queue kept by UIEventListener, which
 * the tests share with the windows.
 */
#include "game/ui/inventory/InventoryUI.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace {

class InventoryUITest : public InventoryFixture {
protected:
    // Steps once after the request, so the tests measure slot positions and press buttons only
    // after a frame has run with the window shown.
    void Open() {
        UIEventListener::ShowWindow(WindowId::InventoryWindow);
        Step();
    }
    DialogWindow& Dialog() const { return *windows().WindowAs<DialogWindow>(WindowId::Dialog); }
};

TEST_F(InventoryUITest, AMouseDragCarriesTheIconAndDropsTheItemOnTheSlotUnderThePointer) {
    auto stack = Put(gel, 7, 4);
    auto other = Put(helmet, 2);
    Bind();
    Open();
    Image* icon = Slot(7).IconImage();
    // The pointer is still down after this call, so the checks up to the release see the drag in
    // progress.
    PressAndMove(Centre(Slot(7)), Centre(Slot(2)));
    // On its way the icon rides under the drag node at the pointer, without its count.
    EXPECT_EQ(icon->transform().Parent(), window->DragTransform());
    // Compared in screen space, because the icon has changed parents and its anchored position no
    // longer refers to the slot.
    EXPECT_LT(Vector2::Distance(RectTransform::Of(icon->gameObject()).ScreenPosition(), Centre(Slot(2))), 1.f);
    EXPECT_FALSE(Slot(7).StackLabel()->gameObject().ActiveSelf());
    EXPECT_FALSE(Slot(7).RemoveButton()->Interactable());
    // The release is what performs the drop. Both slots are occupied, so the two items trade
    // places: the gel goes from 7 to 2 and the helmet from 2 to 7.
    Pointer(Centre(Slot(2)), false);

    EXPECT_EQ(stack->order, 2);
    EXPECT_EQ(other->order, 7);
    EXPECT_EQ(Shown(2), stack.get());
    EXPECT_EQ(Shown(7), other.get());
    // The icon is home again, in the middle of its slot's button.
    EXPECT_EQ(icon->transform().Parent(), &Slot(7).Btn()->transform());
    // A zero offset matters as well as the parent, since an icon could be back under the button
    // and still sit where the pointer left it.
    EXPECT_EQ(RectTransform::Of(icon->gameObject()).AnchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(Slot(2).StackLabel()->gameObject().ActiveSelf());
    // A drag is no click: no item window came up.
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::InventoryItemWindow));
}

TEST_F(InventoryUITest, ADropBesideEverySlotOrADragFromAnEmptySlotChangesNothing) {
    auto stack = Put(gel, 7, 4);
    Bind();
    Open();
    // The title belongs to the window but is no slot, which makes it a drop target that must be
    // ignored.
    const Vector2 title = RectTransform::Of(window->transform().Find("Title")->gameObject()).ScreenRect().Center();
    Drag(Centre(Slot(7)), title);
    EXPECT_EQ(stack->order, 7);
    EXPECT_EQ(Shown(7), stack.get());
    EXPECT_TRUE(Slot(7).StackLabel()->gameObject().ActiveSelf());
    EXPECT_TRUE(Slot(7).RemoveButton()->Interactable());
    EXPECT_EQ(Slot(7).IconImage()->transform().Parent(), &Slot(7).Btn()->transform());

    // Slot 9 holds nothing, so this drag has no item to carry, even though it ends on an occupied
    // slot.
    Drag(Centre(Slot(9)), Centre(Slot(7)));
    EXPECT_EQ(stack->order, 7);
    EXPECT_EQ(inventory->items.size(), 1u);
}

TEST_F(InventoryUITest, ATapOpensTheItemWindowWithTheItemAndATapOnAnEmptySlotNothing) {
    auto worn = Put(helmet, 6, 1, true);
    Bind();
    Open();
    Click(Centre(Slot(9)));
    // The single entry is the inventory window itself; the tap on empty slot 9 added none.
    EXPECT_EQ(windows().Queue().size(), 1u);
    Click(Centre(Slot(6)));
    ASSERT_EQ(windows().Queue().size(), 2u);
    const Events::ShowWindow& top = windows().Queue().back();
    EXPECT_EQ(top.Id, WindowId::InventoryItemWindow);
    EXPECT_TRUE(top.HideInStack);
    const auto& argument = std::any_cast<const Events::WindowParams::InventoryItemWindow&>(top.Argument);
    // Compared by address: the argument must refer to the very item in the slot, not to an equal
    // copy.
    EXPECT_EQ(argument.item.Get(), worn.get());
    EXPECT_TRUE(argument.allowEquip);
    EXPECT_EQ(argument.targetPerson.Get(), hero);
    // The inventory's request is still in the queue of two, but HideInStack on the top entry means
    // it no longer counts as opened.
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::InventoryWindow));
}

TEST_F(InventoryUITest, RemovingAsksFirstAndOnlyYesThrowsTheItemAway) {
    // Only the inventory owns the item, as in the game.
    const std::weak_ptr<Item> loose = Put(helmet, 6);
    auto kept = Put(gel, 7, 3);
    Bind();
    Open();
    // The first round answers No and must leave both items in place; the second repeats the click
    // and answers Yes.
    Click(RemoveButtonOf(6));
    ASSERT_TRUE(UIEventListener::HasOpenedWindow(WindowId::Dialog));
    EXPECT_EQ(Dialog().Message(), "Remove item?");
    ASSERT_TRUE(Dialog().NoButton()->Press());
    EXPECT_EQ(inventory->items.size(), 2u);
    EXPECT_TRUE(UIEventListener::HasOpenedWindow(WindowId::InventoryWindow));  // back from the question

    Click(RemoveButtonOf(6));
    ASSERT_TRUE(Dialog().YesButton()->Press());
    ASSERT_EQ(inventory->items.size(), 1u);
    EXPECT_EQ(inventory->items.front(), kept);
    EXPECT_EQ(Shown(6), nullptr);
    EXPECT_TRUE(loose.expired());  // thrown away, not only unlisted
    EXPECT_TRUE(UIEventListener::HasOpenedWindow(WindowId::InventoryWindow));
    // An item that may not go asks nothing.
    kept->SetEquipped(true);  // a material cannot be worn: still removable
    // The last argument makes this helmet worn from the start, and a worn helmet cannot be
    // removed.
    Put(helmet, 8, 1, true);
    Click(RemoveButtonOf(8));
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::Dialog));
    // The two are the gel and the worn helmet, as the first helmet has already gone.
    EXPECT_EQ(inventory->items.size(), 2u);
}

TEST_F(InventoryUITest, ANewHeroMovesTheWindowToItsInventoryAndTheOldOneNoLongerRedrawsIt) {
    Bind();
    VexCore::Person* second = Spawn(MakeData("Hero2", {{VexCore::StatusType::hp, 30}}, {PersonType::hero}));
    Step();
    auto first = Put(helmet, 6);
    window->SetTargetPerson(second);
    EXPECT_EQ(window->Storage(), second->inventory.get());
    // The first hero has a helmet at position 6, so an empty slot here shows that the contents
    // were redrawn from the new storage.
    EXPECT_EQ(Shown(6), nullptr);
    // The first hero's inventory changes: the window keeps showing the second one's.
    auto secondItem = Item::Create(gel, 2, 6, false);
    // Both inventories now have an item at position 6, so a redraw from the wrong one would show
    // up as the helmet.
    second->inventory->addItem(secondItem);
    first->order = 6;
    inventory->callOnChange();
    EXPECT_EQ(Shown(6), secondItem.get());
}

}  // namespace
