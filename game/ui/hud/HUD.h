#pragma once
// The HUD: what stays on screen over the play field. It only holds references to its parts,
// set in the scene, for the services that drive them (the frame rate, the hero's health, the
// gem count, the boost buttons, the minimap button).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class GameObject;
class HeroHpUI;
class Text;

class HUD final : public Component {
public:
    // "fpsLabel", "deviceIdLabel", "heroHpUi", "gemstoneCountLabel", "speederBtn", "healBtn",
    // "healTimerLabel", "healArrow", "miniMapButton": paths of the parts; each may be left out.
    const FieldTable& Fields() const override;

    Ref<Text> fpsLabel;
    Ref<Text> deviceIdLabel;
    Ref<HeroHpUI> heroHpUi;
    Ref<Text> gemstoneCountLabel;
    Ref<Button> speederBtn;
    Ref<Button> healBtn;
    Ref<Text> healTimerLabel;
    Ref<GameObject> healArrow;
    Ref<Button> miniMapButton;
};
