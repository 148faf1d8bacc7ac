/*
 * Counts and spends the hero's gems straight from the inventory, which is looked up anew on each
 * call, so nothing is cached when the hero changes. A payment that fails CanPay opens the gems
 * section.
 */
#include "game/ui/shop/HeroGems.h"

#include <memory>

#include "game/entities/UnitModel.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemCount.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/world/ModelTool.h"

Inventory* HeroGems::HeroInventory() {
    const ModelTool* models = ModelTool::TryInstance();
    const std::shared_ptr<UnitModel> hero = models ? models->HeroModel() : nullptr;
    // A raw pointer that does not keep the hero model alive; use it at once and do not store it.
    return hero ? hero->inventory.get() : nullptr;
}

int HeroGems::Count() {
    const Inventory* inventory = HeroInventory();
    int count = 0;
    if (inventory && ItemConst::GemstoneData)
        for (const Inventory::ItemPtr& item : inventory->items)
            if (item->Data() == ItemConst::GemstoneData) count += item->stack;
    return count;
}

bool HeroGems::CanPay(int price) {
    const Inventory* inventory = HeroInventory();
    return inventory && ItemConst::GemstoneData && inventory->HasItemCount(ItemConst::GemstoneData, price);
}

bool HeroGems::TryPay(int price) {
    if (!CanPay(price)) {
        ShowGemsSection();
        return false;
    }
    const ItemCount cost(ItemConst::GemstoneData, price);
    // CanPay has already shown that the inventory exists, hence no null check. The span points at
    // the local `cost`, which lives until the call is over.
    HeroInventory()->consumeItemList(std::span<const ItemCount>(&cost, 1));
    return true;
}

void HeroGems::ShowGemsSection() { ShopWindow::Open(ShopWindow::GemsSection); }
