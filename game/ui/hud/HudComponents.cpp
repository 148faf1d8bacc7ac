/*
 * Registers the HUD's component types with the ComponentRegistry, each under the string by which
 * templates ask for it.
 */
#include "game/ui/hud/HudComponents.h"

#include "engine/core/Template.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HeroHpUI.h"
#include "game/ui/hud/HudShortcut.h"
#include "game/ui/hud/MainCanvas.h"
#include "game/ui/hud/MessageUI.h"
#include "game/ui/hud/PopUpText.h"
#include "game/ui/hud/RandomSprite.h"
#include "game/ui/hud/SpriteSlider.h"
#include "game/ui/hud/StatSlider.h"
#include "game/ui/hud/UIScaler.h"

void HudComponents::Register() {
    // Templates refer to the string and not to the C++ type: a class can be renamed freely, but
    // changing a string here means changing the templates that use it.
    ComponentRegistry::Register<MainCanvas>("MainCanvas");
    ComponentRegistry::Register<HUD>("HUD");
    ComponentRegistry::Register<UIScaler>("UIScaler");
    ComponentRegistry::Register<HeroHpUI>("HeroHpUI");
    ComponentRegistry::Register<StatSlider>("StatSlider");
    ComponentRegistry::Register<SpriteSlider>("SpriteSlider");
    ComponentRegistry::Register<MessageUI>("MessageUI");
    ComponentRegistry::Register<PopUpText>("PopUpText");
    ComponentRegistry::Register<RandomSprite>("RandomSprite");
    ComponentRegistry::Register<HudShortcut>("HudShortcut");
}
