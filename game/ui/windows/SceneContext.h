#pragma once
// The scene's window layer as the window manager sees it: the dimmer, the HUD and one field per
// window, set in the scene (the window layer's template names them by path). Fields of windows
// that this build does not have stay empty; the manager registers those ids as missing.
//
// When it comes up it hands itself to the window manager (which registers the windows), and the
// manager takes it when it wakes after it. The HUD lives in another part of the scene; when the
// layer names none, the scene's HUD is taken, and a scene without one is fine.

#include "engine/core/Ref.h"
#include "game/frame/Singleton.h"

class AllStatsUI;
class BlackQuad;
class BuyDialogWindow;
class DialogWindow;
class GameObject;
class VideoDialogWindow;
class Window;

class SceneContext final : public Singleton<SceneContext> {
public:
    Ref<BlackQuad> blackQuad;
    Ref<GameObject> hud;
    Ref<Window> inventoryWindow;
    Ref<Window> craftWindow;
    Ref<Window> mapWindow;
    Ref<Window> gemsShopWindow;
    Ref<AllStatsUI> allStatsWindow;
    Ref<Window> deathWindow;
    Ref<Window> itemInfoWindow;
    Ref<Window> craftItemWindow;
    Ref<Window> skinWindow;
    Ref<Window> settingsWindow;
    Ref<Window> ratingWindow;
    Ref<Window> rewardWindow;
    Ref<BuyDialogWindow> buyDialogWindow;
    Ref<DialogWindow> dialogWindow;
    Ref<VideoDialogWindow> videoDialogWindow;
    Ref<Window> confidentialityWindow;
    Ref<Window> shopWindow;
    Ref<Window> pauseWindow;

    void Awake() override;
    // One path field per reference, under its own name.
    const FieldTable& Fields() const override;
};
