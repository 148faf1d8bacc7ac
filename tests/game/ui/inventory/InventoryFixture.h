#pragma once
// The game's HUD and window layer (HudFixture) with a hero whose inventory the inventory window
// and the quick bar show, item definitions made here (a stackable gel and a helmet), and
// pointer helpers that press, move and release over the slots as the mouse does.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/inventory/HeroInventoryUI.h"
#include "game/ui/inventory/InventorySlotUI.h"
#include "game/ui/inventory/ItemInfoUI.h"
#include "game/ui/inventory/SwitchListUI.h"
#include "tests/game/ui/hud/HudFixture.h"

class InventoryFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        gel = MakeItem("TestGelData", {ItemType::material}, {});
        gel->canStack = true;
        helmet = MakeItem("TestHelmetData", {ItemType::armor, ItemType::helmet}, {{VexCore::StatusType::def, 2}});
        hero = Spawn(MakeData("Hero", {{VexCore::StatusType::hp, 30}}, {PersonType::hero}));
        Step();
        inventory = &*hero->inventory;
        window = windows().WindowAs<HeroInventoryUI>(WindowId::InventoryWindow);
        info = windows().WindowAs<ItemInfoUI>(WindowId::InventoryItemWindow);
        bar = GetScene().FindObjectOfType<SwitchListUI>();
    }

    static UIEventListener& windows() { return *UIEventListener::Instance(); }

    // The hero is set on both views, as when it is born; the grid is sized then.
    void Bind() {
        window->SetTargetPerson(hero);
        bar->SetTargetPerson(hero);
        Step();
    }
    std::shared_ptr<Item> Put(const ItemData* data, int order, int stack = 1, bool equipped = false) {
        std::shared_ptr<Item> item = Item::Create(data, stack, order, equipped);
        inventory->addItem(item);
        return item;
    }
    InventorySlotUI& Slot(int order) const { return *window->SlotAt(order); }
    const Item* Shown(int order) const { return window->SlotAt(order)->GetItem(); }

    // The pointer, as the mouse moves it: pressed at the slot's centre, moved in steps, released.
    Vector2 Centre(const InventorySlotUI& slot) const {
        return RectTransform::Of(slot.gameObject()).ScreenRect().Center();
    }
    void Pointer(Vector2 at, bool pressed) {
        engine->UiEvents().ProcessPointer(at, pressed);
    }
    void PressAndMove(Vector2 from, Vector2 to, int steps = 6) {
        Pointer(from, false);
        Pointer(from, true);
        for (int i = 1; i <= steps; ++i) Pointer(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), true);
    }
    void Drag(Vector2 from, Vector2 to) {
        PressAndMove(from, to);
        Pointer(to, false);
    }
    void Click(Vector2 at) {
        Pointer(at, false);
        Pointer(at, true);
        Pointer(at, false);
    }
    Vector2 RemoveButtonOf(int order) const {
        return RectTransform::Of(Slot(order).RemoveButton()->gameObject()).ScreenRect().Center();
    }

    ItemData* gel = nullptr;
    ItemData* helmet = nullptr;
    VexCore::Person* hero = nullptr;
    Inventory* inventory = nullptr;
    HeroInventoryUI* window = nullptr;
    ItemInfoUI* info = nullptr;
    SwitchListUI* bar = nullptr;
};
