/*
 * Keeps a page position measured in sections and moves the scroll content to match it.
 * UpdateScroll sets the target newIndex, and ScrollRoutine brings currentIndex to it frame by
 * frame, while _gliding tells the scroll listener that the page is being moved by code. The window
 * also watches the hero's gem count and passes changes on to the gems section and the skin
 * controller. The button and scroll listeners are connected in Start, but the gem connection is
 * renewed at each OnEnable and Show.
 */
#include "game/ui/shop/ShopWindow.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/PrefsKeys.h"
#include "game/items/Inventory.h"
#include "game/skins/SkinController.h"
#include "game/ui/shop/GemsShopUI.h"
#include "game/ui/shop/HeroGems.h"
#include "game/ui/shop/ShopButton.h"
#include "game/ui/windows/UIEventListener.h"

void ShopWindow::Awake() {
    Window::Awake();
    if (Scene* scene = Scene::ActiveOrNull()) _shopButton = scene->FindObjectOfType<ShopButton>(true);
}

void ShopWindow::Start() {
    Window::Start();
    const std::vector<Button*> navigation = NavigationButtons();
    for (std::size_t i = 0; i < navigation.size(); ++i) {
        const int section = static_cast<int>(i);
        navigation[i]->AddListener([self = Ref<ShopWindow>(this), section] {
            if (ShopWindow* shop = self.Get()) shop->UpdateScroll(section);
        });
    }
    // Moves during a glide are ignored because Scroll shifts the very content this listener reads.
    // After a drag to y = 550, currentIndex becomes 550 / 1100 = 0.5.
    if (ScrollRect* scroll = scrollRect.Get())
        _scrollConnection = scroll->onValueChanged.Connect([self = Ref<ShopWindow>(this)](Vector2) {
            ShopWindow* shop = self.Get();
            RectTransform* page = shop && shop->scrollRect ? shop->scrollRect->Content() : nullptr;
            // A drag by hand: the next glide starts where the player left the page.
            if (page && !shop->IsScrolling()) shop->currentIndex = page->AnchoredPosition().y / WindowHeight;
        });
    Scroll(0);
    PrefsKeys::IntPref alarm = PrefsKeys::Int(PrefKey::alarm_key);
    // Read before it is cleared, so a stored 1 raises the alarm at one start only; later starts
    // read 0 and set the button to idle.
    const int firstVisit = alarm.Get();
    alarm.Set(0);
    if (ShopButton* button = _shopButton.Get()) button->Alarm(firstVisit == 1);
}

void ShopWindow::OnEnable() { WatchGems(); }

void ShopWindow::OnDisable() {
    _gemsConnection = {};
    // The routine ends with its host; forget it.
    _routine = 0;
    // Left true, this would make the scroll listener ignore drags after the shop is enabled again,
    // until another glide had ended.
    _gliding = false;
}

void ShopWindow::WatchGems() {
    Inventory* inventory = HeroGems::HeroInventory();
    // The present count becomes the baseline, so only later changes cause a refresh.
    _seenGems = HeroGems::Count();
    _gemsConnection = inventory ? inventory->OnChange.Connect([self = Ref<ShopWindow>(this)] {
        ShopWindow* shop = self.Get();
        const int gems = HeroGems::Count();
        // Inventory changes that leave the gem count as it was are dropped here.
        if (!shop || gems == shop->_seenGems) return;
        shop->_seenGems = gems;
        const UIEventListener* windows = UIEventListener::TryInstance();
        if (GemsShopUI* section = windows ? windows->WindowAs<GemsShopUI>(WindowId::GemsShopWindow) : nullptr) section->Refresh();
        if (SkinController* skins = SkinController::TryInstance()) skins->UpdateUi();
    })
                                : Connection{};
}

void ShopWindow::Show() {
    if (ShopButton* button = _shopButton.Get()) button->Alarm(false);
    // The sections are shown directly, not through UIEventListener::ShowWindow, so they add no
    // entries to the window queue.
    if (UIEventListener* windows = UIEventListener::TryInstance())
        for (WindowId section : {WindowId::SelectLocation, WindowId::SkinsWindow, WindowId::GemsShopWindow})
            if (::Window* window = windows->GetWindow(section)) window->Show();
    Window::Show();
    // A hero born while the shop was closed has another inventory.
    WatchGems();
}

void ShopWindow::Hide() {
    if (SkinController* skins = SkinController::TryInstance()) skins->UpdateSkin();
    Window::Hide();
}

ScrollRect* ShopWindow::Scroller() const { return scrollRect.Get(); }

std::vector<Button*> ShopWindow::NavigationButtons() const {
    std::vector<Button*> found;
    // Children without a Button are skipped and not counted: in a row of label, button, button,
    // the first button leads to section 0 and the second to section 1.
    if (const Transform* row = buttons.Get())
        for (const Transform* child : row->Children())
            if (Button* button = child->gameObject().GetComponent<Button>()) found.push_back(button);
    return found;
}

void ShopWindow::Open(int section) {
    UIEventListener* windows = UIEventListener::TryInstance();
    ShopWindow* shop = windows ? windows->WindowAs<ShopWindow>(WindowId::ShopWindow) : nullptr;
    if (!shop) {
        constexpr WindowId Sections[] = {WindowId::SelectLocation, WindowId::SkinsWindow, WindowId::GemsShopWindow};
        // Without a shop, a section outside 0 to 2 has no window to fall back on and the call does
        // nothing.
        if (section >= 0 && section < 3) UIEventListener::ShowWindow(Sections[section], {}, true);
        return;
    }
    // ShowWindow runs the open handler before it returns, so this has to precede UpdateScroll,
    // which jumps instead of gliding while the shop is inactive.
    if (!UIEventListener::HasOpenedWindow(WindowId::ShopWindow)) UIEventListener::ShowWindow(WindowId::ShopWindow, {}, true);
    shop->UpdateScroll(section);
}

// Moves only the page: i = 0.5 gives y = 550 and i = 2 gives y = 2200. currentIndex is left alone,
// so a caller that wants later glides to start from here must set it too.
void ShopWindow::Scroll(float i) {
    ScrollRect* scroll = scrollRect.Get();
    if (RectTransform* page = scroll ? scroll->Content() : nullptr) page->SetAnchoredPosition({0, i * WindowHeight});
}

void ShopWindow::UpdateScroll(int i) {
    if (ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
    newIndex = static_cast<float>(i);
    StopScrollRoutine();
    // A hidden shop runs no routine: the page goes there at once.
    if (!gameObject().ActiveInHierarchy()) {
        currentIndex = newIndex;
        Scroll(newIndex);
        return;
    }
    // Set before StartRoutine because the routine may finish inside that call and clear it. Set
    // afterwards, it would stay true with no glide running.
    _gliding = true;
    const RoutineId id = StartRoutine(ScrollRoutine());
    // The first step runs at once and may already snap and end the routine.
    _routine = _gliding ? id : 0;
}

void ShopWindow::StopScrollRoutine() {
    if (_routine) StopRoutine(_routine);
    _routine = 0;
    _gliding = false;
}

Routine ShopWindow::ScrollRoutine() {
    while (true) {
        // From section 0 to 2 the distance shrinks by a factor of 0.8 a frame: 2, 1.6, 1.28, 1.02,
        // 0.82, 0.66, 0.52, 0.42, so seven moves come before the snap. A page dragged to 1.3 and
        // sent to section 1 snaps on the first step.
        if (std::abs(currentIndex - newIndex) <= 0.5f) {
            currentIndex = newIndex;
            Scroll(newIndex);
            _routine = 0;
            _gliding = false;
            co_return;
        }
        currentIndex += (newIndex - currentIndex) * 0.2f;
        Scroll(currentIndex);
        co_await WaitForFrame{};
    }
}

const FieldTable& ShopWindow::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&ShopWindow::buttons>("buttons"), Field::Of<&ShopWindow::scrollRect>("scrollRect"),
                                   Field::Of<&ShopWindow::content>("content")}};
    return table;
}
