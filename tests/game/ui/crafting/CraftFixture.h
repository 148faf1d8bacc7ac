#pragma once
// The game's window layer with the crafting windows, the hero-binding service and a living hero
// standing on a patch of floor, over the shipped catalogue. Helpers give and count items by
// definition name.

#include <memory>
#include <string>

#include "game/control/TargetPlayerTool.h"
#include "game/entities/Person.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/crafting/CraftItemWindow.h"
#include "game/ui/crafting/CraftUI.h"
#include "game/world/GoFabric.h"
#include "tests/game/ui/windows/WindowLayerFixture.h"

class CraftFixture : public WindowLayerFixture {
protected:
    void SetUp() override {
        WindowLayerFixture::SetUp();
        auto binding = std::make_unique<TargetPlayerTool>();
        targeting = binding.get();
        ToolBox().Add(std::move(binding));
        targeting->OnEnable();
        Ground({-6, -6, 12, 12});
        hero = GoFabric::Instance()->createPerson<VexCore::Person>(Definition("HeroData"), nullptr);
        Step(2);
    }
    void TearDown() override {
        targeting->OnDisable();
        WindowLayerFixture::TearDown();
    }

    static const ItemData* Item(const std::string& name) { return GoFabric::Instance()->GetItemDataByName(name); }
    Inventory& Bag() const { return *hero->inventory; }
    void Give(const std::string& name, int count) { Bag().addItem(::Item::Create(Item(name), count, -1, false)); }
    int Count(const std::string& name) const { return Bag().CountOf(Item(name)); }
    // The hero's entry of that kind, or null.
    std::shared_ptr<::Item> Entry(const std::string& name) const { return Bag().GetItemByData(Item(name)); }

    CraftUI* Craft() const { return windows->WindowAs<CraftUI>(WindowId::CraftWindow); }
    CraftItemWindow* ItemWindow() const { return windows->WindowAs<CraftItemWindow>(WindowId::CraftItemWindow); }
    void OpenItemWindow(const std::string& name) {
        UIEventListener::ShowWindow(WindowId::CraftItemWindow, Events::WindowParams::CraftItemWindow{hero, Item(name)}, true);
    }

    TargetPlayerTool* targeting = nullptr;
    VexCore::Person* hero = nullptr;
};
