/*
 * Keeps a map from window id to window and a vector of open requests. Register fills the map, the
 * ShowWindow handler appends to the vector and the HideWindow handler removes its last entry. Both
 * handlers store the request in the window's param before they call Show, because the window reads
 * its argument from there. The map holds Refs that can turn empty, so each lookup goes through
 * GetWindow and is checked for null.
 */
#include "game/ui/windows/UIEventListener.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/frame/EventManager.h"
#include "game/ui/dialogs/BuyDialogWindow.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/windows/AllStatsUI.h"
#include "game/ui/windows/BlackQuad.h"
#include "game/ui/windows/SceneContext.h"
#include "game/ui/windows/WindowRequest.h"

namespace {
// The ids whose windows this build has: only these are reported when the scene leaves them out.
// The other ids of the registration are registered as missing until their screens are built.
constexpr WindowId BuiltWindows[] = {WindowId::StatusWindow, WindowId::BuyDialog,       WindowId::Dialog,
                                     WindowId::VideoDialog,  WindowId::InventoryWindow, WindowId::InventoryItemWindow,
                                     WindowId::DeathWindow,  WindowId::CraftWindow,     WindowId::CraftItemWindow,
                                     WindowId::ShopWindow,   WindowId::SelectLocation,  WindowId::SkinsWindow,
                                     WindowId::GemsShopWindow, WindowId::RewardWindow, WindowId::SettingsWindow, WindowId::PauseWindow};

// A window missing from the list above still registers and opens; it is only left out of the error
// report when the scene has none.
bool IsBuilt(WindowId id) { return std::find(std::begin(BuiltWindows), std::end(BuiltWindows), id) != std::end(BuiltWindows); }
}  // namespace

void UIEventListener::ShowWindow(WindowId id, std::any argument, bool hideInStack) {
    // Calls the handler directly instead of sending an event, so a registered window has been
    // shown by the time this returns.
    if (UIEventListener* windows = TryInstance()) windows->OnEvent(Events::ShowWindow{id, hideInStack, std::move(argument)});
}

bool UIEventListener::HasOpenedWindow(WindowId id) {
    const UIEventListener* windows = TryInstance();
    const Window* window = windows ? windows->GetWindow(id) : nullptr;
    // Tests the object's own active flag and not the queue, so a window activated without a
    // request counts as open too.
    return window && window->gameObject().ActiveSelf();
}

bool UIEventListener::IsRegistered(WindowId id) {
    const UIEventListener* windows = TryInstance();
    return windows && windows->GetWindow(id);
}

void UIEventListener::Awake() {
    // Found, never created: a scene without a window layer has no windows.
    if (Scene* scene = Scene::ActiveOrNull())
        if (SceneContext* context = scene->FindObjectOfType<SceneContext>(true)) Register(*context);
}

void UIEventListener::OnEnable() {
    _eventConnections = {EventManager::Connect<Events::ShowWindow>(this), EventManager::Connect<Events::HideWindow>(this)};
}

void UIEventListener::OnDisable() { _eventConnections = {}; }

void UIEventListener::Register(SceneContext& context) {
    _blackQuad = context.blackQuad;
    if (::BlackQuad* dimmer = _blackQuad.Get()) dimmer->Hide();
    _hud = context.hud;
    // AddWindow activates the objects in the order of these rows, so moving a row changes the
    // order in which the windows come up.
    const std::pair<WindowId, Window*> order[] = {
        {WindowId::InventoryWindow, context.inventoryWindow.Get()},
        {WindowId::CraftWindow, context.craftWindow.Get()},
        {WindowId::SelectLocation, context.mapWindow.Get()},
        {WindowId::GemsShopWindow, context.gemsShopWindow.Get()},
        {WindowId::StatusWindow, context.allStatsWindow.Get()},
        {WindowId::DeathWindow, context.deathWindow.Get()},
        {WindowId::InventoryItemWindow, context.itemInfoWindow.Get()},
        {WindowId::CraftItemWindow, context.craftItemWindow.Get()},
        {WindowId::SkinsWindow, context.skinWindow.Get()},
        {WindowId::SettingsWindow, context.settingsWindow.Get()},
        {WindowId::RatingWindow, context.ratingWindow.Get()},
        {WindowId::RewardWindow, context.rewardWindow.Get()},
        {WindowId::BuyDialog, context.buyDialogWindow.Get()},
        {WindowId::Dialog, context.dialogWindow.Get()},
        {WindowId::VideoDialog, context.videoDialogWindow.Get()},
        {WindowId::ShopWindow, context.shopWindow.Get()},
        {WindowId::PauseWindow, context.pauseWindow.Get()},
    };
    std::string missing;
    for (const auto& [id, window] : order) {
        // Null windows are stored as well, so registering another layer replaces the entries of
        // the earlier one instead of leaving old ones behind.
        AddWindow(id, window);
        // An empty ratingWindow passes silently because RatingWindow is not in BuiltWindows, while
        // an empty shopWindow is added to the report.
        if (!window && IsBuilt(id)) missing += WindowIdText(id) + ",";
    }
    if (!missing.empty()) Log::Error("bad windows: " + missing);
}

void UIEventListener::HideAll() {
    _queue.clear();
    // Covers all registered windows, not just the queued ones, so those opened through Show(ids)
    // are hidden too.
    for (const auto& [id, ref] : _windows)
        if (Window* window = ref.Get()) window->OnlyHide();
    if (::BlackQuad* dimmer = _blackQuad.Get()) dimmer->Hide();
}

void UIEventListener::RemoveId(WindowId id) {
    // Entries go whatever their argument: two Dialog requests above a ShopWindow leave just the
    // ShopWindow. The dimmer is not moved and the new top is not shown.
    std::erase_if(_queue, [id](const Events::ShowWindow& entry) { return entry.Id == id; });
}

void UIEventListener::Show(std::span<const WindowId> ids) {
    for (WindowId id : ids) {
        // No request is stored and no dimmer placed, and as these windows have no queue entry, a
        // HideWindow event takes away some other window's entry, if there is one.
        if (Window* window = GetWindow(id)) {
            window->hideOnStart = false;
            window->Show();
        }
    }
}

void UIEventListener::AddWindow(WindowId id, Window* window) {
    _windows[id] = window;
    if (window) window->gameObject().SetActive(true);
}

void UIEventListener::OnEvent(Events::ShowWindow e) {
    Window* window = GetWindow(e.Id);
    // An id without a window stops here, before the queue is touched, so it cannot hide the
    // current top.
    if (!window) return;
    const bool queued =
        std::any_of(_queue.begin(), _queue.end(), [&e](const Events::ShowWindow& entry) { return SameWindowRequest(entry, e); });
    // A repeated request adds no second entry and keeps the queue order; it still renews param,
    // shows the window and moves the dimmer.
    if (!queued) {
        // Must run before the push, while back() is still the window below. The flag that counts
        // is that window's own: opened with hideInStack false, it stays visible under the new one.
        if (!_queue.empty() && _queue.back().HideInStack)
            if (Window* below = GetWindow(_queue.back().Id)) below->OnlyHide();
        // The queue gets a copy before e is moved into param; the close handler needs that copy to
        // give the window its argument again.
        _queue.push_back(e);
    }
    window->param = std::move(e);
    window->Show();
    PutDimmerBehind(*window);
}

// Does not hide the closing window itself, and takes off the last entry whichever window caused
// the event. With InventoryWindow and InventoryItemWindow queued, the item entry goes and the
// inventory is shown again with its own request.
void UIEventListener::OnEvent(Events::HideWindow) {
    if (_queue.empty()) return;
    // Hidden first, so the dimmer stays off when the queue runs empty or the window below is gone;
    // PutDimmerBehind turns it on again otherwise.
    if (::BlackQuad* dimmer = _blackQuad.Get()) dimmer->Hide();
    _queue.pop_back();
    if (_queue.empty()) return;
    const Events::ShowWindow& top = _queue.back();
    Window* window = GetWindow(top.Id);
    if (!window) return;
    window->param = top;
    PutDimmerBehind(*window);
    window->Show();
}

Window* UIEventListener::TopWindow() const { return _queue.empty() ? nullptr : GetWindow(_queue.back().Id); }

Window* UIEventListener::GetWindow(WindowId id) const {
    // Uses find because operator[] would insert the id, which RegisteredIds would then list.
    const auto found = _windows.find(id);
    return found == _windows.end() ? nullptr : found->second.Get();
}

std::vector<WindowId> UIEventListener::RegisteredIds() const {
    std::vector<WindowId> ids;
    for (const auto& [id, window] : _windows) ids.push_back(id);
    return ids;
}

AllStatsUI* UIEventListener::StatsUI() const { return WindowAs<AllStatsUI>(WindowId::StatusWindow); }

::BlackQuad* UIEventListener::BlackQuad() const { return _blackQuad.Get(); }

GameObject* UIEventListener::Hud() const { return _hud.Get(); }

void UIEventListener::PutDimmerBehind(Window& window) {
    // With the dimmer at sibling index 0 and the window at 3, the dimmer moves to 2 and the window
    // stays at 3.
    if (::BlackQuad* dimmer = _blackQuad.Get()) dimmer->Show(window.transform());
}
