#pragma once
// Makes the HUD's components known to templates: "MainCanvas", "HUD", "UIScaler", "HeroHpUI",
// "StatSlider", "SpriteSlider", "MessageUI", "PopUpText" and "RandomSprite". Calling it again
// changes nothing.

namespace HudComponents {
void Register();
}  // namespace HudComponents
