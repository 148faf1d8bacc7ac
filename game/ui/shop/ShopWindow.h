#pragma once
// The shop (WindowId::ShopWindow): one vertical scroll page with three sections stacked 1100
// units apart, material boxes (0), skins (1) and gems (2), and a row of navigation buttons, the
// i-th of which scrolls to section i. A scroll glides: every frame it closes a fifth of the
// distance, and snaps when within half a section; it runs on frames, so also while the shop
// pauses the game. Dragging the page by hand moves the position a later glide starts from.
//
// Showing the shop stops the HUD shop button's first-visit alarm and shows the three sections;
// hiding it applies a skin chosen in the skin section (the hero is rebuilt from it).

#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/windows/Window.h"

class Button;
class ScrollRect;
class ShopButton;
class Transform;

class ShopWindow final : public Window {
public:
    static constexpr float WindowHeight = 1100;
    static constexpr const char* AlarmKey = "alarm_key";
    static constexpr int MaterialSection = 0;
    static constexpr int SkinSection = 1;
    static constexpr int GemsSection = 2;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;

    // Opens the shop (when it is not open) and glides it to `section`; without a shop, opens the
    // section's own window when there is one.
    static void Open(int section);

    // Glides to section i.
    void UpdateScroll(int i);
    // Puts the page at position i (in sections) at once.
    void Scroll(float i);
    void StopScrollRoutine();

    float CurrentIndex() const { return currentIndex; }
    float NewIndex() const { return newIndex; }
    bool IsScrolling() const { return _gliding; }
    ScrollRect* Scroller() const;
    // The navigation buttons, section by section.
    std::vector<Button*> NavigationButtons() const;

    // Window's fields and "buttons" (the node whose child buttons navigate), "scrollRect",
    // "content" (paths below the window).
    const FieldTable& Fields() const override;

private:
    Routine ScrollRoutine();
    void WatchGems();

    Ref<Transform> buttons;
    Ref<ScrollRect> scrollRect;
    Ref<Transform> content;
    Ref<ShopButton> _shopButton;
    float currentIndex = 0;
    float newIndex = 0;
    RoutineId _routine = 0;
    bool _gliding = false;
    Connection _scrollConnection;
    Connection _gemsConnection;
    int _seenGems = -1;
};
