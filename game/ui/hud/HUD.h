#pragma once
// The HUD: what stays on screen over the play field. It holds references to its parts, set in
// the scene, for the services that drive them (the frame rate, the hero's health, the gem count,
// the boost buttons, the minimap button); its window buttons open their windows by themselves.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class GameObject;
class HeroHpUI;
class Text;

class HUD final : public Component {
public:
    // The active scene's HUD, or nullptr in a scene without one (a test, a tool). The window
    // manager's HUD when it knows one; otherwise it looks the scene through, so callers that
    // need it every frame keep what it returns.
    static HUD* InScene();

    // The buttons that open windows show only for windows this build registers: a button for a
    // screen that is not there would do nothing. Runs once every template of the scene is built.
    void Start() override;
    // "fpsLabel", "deviceIdLabel", "heroHpUi", "gemstoneCountLabel", "speederBtn", "healBtn",
    // "healTimerLabel", "healArrow", "miniMapButton", "speedBuffPanel", "speedBuffLabel": paths of
    // the parts; each may be left out.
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
    // The running speed buff's time left (Speeder).
    Ref<GameObject> speedBuffPanel;
    Ref<Text> speedBuffLabel;
};
