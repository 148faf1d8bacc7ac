/*
 * Binds six names to their component classes in the ComponentRegistry.
 */
#include "game/ui/shop/ShopComponents.h"

#include "engine/core/Template.h"
#include "game/ui/shop/GemsPanel.h"
#include "game/ui/shop/GemsShopUI.h"
#include "game/ui/shop/OpenShopButton.h"
#include "game/ui/shop/RewardWindow.h"
#include "game/ui/shop/ShopButton.h"
#include "game/ui/shop/ShopWindow.h"

// Templates refer to components by these strings, so changing one here breaks the templates that
// still use the old name, while renaming a class alone does not.
void ShopComponents::Register() {
    ComponentRegistry::Register<ShopWindow>("ShopWindow");
    ComponentRegistry::Register<GemsShopUI>("GemsShopUI");
    ComponentRegistry::Register<GemsPanel>("GemsPanel");
    ComponentRegistry::Register<RewardWindow>("RewardWindow");
    ComponentRegistry::Register<ShopButton>("ShopButton");
    ComponentRegistry::Register<OpenShopButton>("OpenShopButton");
}
