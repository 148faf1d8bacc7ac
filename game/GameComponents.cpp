/*
 * Gathers the component registration of the game's areas behind one function, so that a caller
 * need not know the areas. Each area lists its own types in its own Register; BehaviourComponents,
 * for example, enters Monster, Bee and the other creatures.
 */
#include "game/GameComponents.h"

#include "game/behaviour/BehaviourComponents.h"
#include "game/combat/BulletComponents.h"
#include "game/combat/WeaponComponents.h"
#include "game/control/ControlComponents.h"
#include "game/diagnostics/DiagnosticsComponents.h"
#include "game/effects/EffectComponents.h"
#include "game/entities/EntityComponents.h"
#include "game/levels/LevelComponents.h"
#include "game/navigation/NavigationComponents.h"
#include "game/rewards/RewardComponents.h"
#include "game/skins/SkinComponents.h"
#include "game/sound/SoundComponents.h"
#include "game/ui/crafting/CraftingComponents.h"
#include "game/ui/hud/HudComponents.h"
#include "game/ui/inventory/InventoryComponents.h"
#include "game/ui/loading/LoadingComponents.h"
#include "game/ui/map/MapComponents.h"
#include "game/ui/shop/ShopComponents.h"
#include "game/ui/windows/WindowComponents.h"
#include "game/world/LootComponents.h"
#include "game/world/SpawnComponents.h"
#include "game/world/WorldComponents.h"

// A new component type belongs in its area's Register; this list changes only when a whole area is
// added, together with its include. The engine's own interface components, such as Image and
// Button, are not entered from here but by UiComponents::Register.
void RegisterGameComponents() {
    EntityComponents::Register();
    WorldComponents::Register();
    WeaponComponents::Register();
    BulletComponents::Register();
    LootComponents::Register();
    BehaviourComponents::Register();
    ControlComponents::Register();
    NavigationComponents::Register();
    SpawnComponents::Register();
    DiagnosticsComponents::Register();
    HudComponents::Register();
    WindowComponents::Register();
    CraftingComponents::Register();
    InventoryComponents::Register();
    LevelComponents::Register();
    RewardComponents::Register();
    EffectComponents::Register();
    LoadingComponents::Register();
    SkinComponents::Register();
    ShopComponents::Register();
    MapComponents::Register();
    SoundComponents::Register();
}
