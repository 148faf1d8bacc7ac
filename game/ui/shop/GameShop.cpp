/*
 * Keeps the gems section filled and pays for watched videos. Section finds the scene's section and
 * subscribes to its OnUpdate; each raise rewrites the gem count and rebuilds the offer through
 * UpdateUi, which also asks for a video. A click on the offer goes to ShowVideoGems, whose reward
 * callback ends in AddGemsToPlayer. Update looks for the section each frame and matches the button
 * to whether a video is ready.
 */
#include "game/ui/shop/GameShop.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/DatabaseTool.h"
#include "game/items/ItemConst.h"
#include "game/rewards/AdsController.h"
#include "game/rewards/LoadRequest.h"
#include "game/rewards/RewardID.h"
#include "game/rewards/ShowRequest.h"
#include "game/ui/shop/GemsPanel.h"
#include "game/ui/shop/GemsShopUI.h"
#include "game/ui/shop/HeroGems.h"
#include "game/ui/windows/DestroyChildren.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/GoFabric.h"

void GameShop::OnEnable() {
    _enabled = true;
    Section();
}

void GameShop::OnDisable() {
    // Cleared first, because Section can still be called while disabled and must not subscribe
    // again. Forgetting the section below makes the next OnEnable see it as new and reconnect.
    _enabled = false;
    _updateConnection = {};
    gameShopUi = nullptr;
}

void GameShop::Start() { UpdateUi(); }

GemsPanel* GameShop::VideoGemsPanel() const { return videoGems.Get(); }

GemsShopUI* GameShop::Section() {
    const UIEventListener* windows = UIEventListener::TryInstance();
    GemsShopUI* section = windows ? windows->WindowAs<GemsShopUI>(WindowId::GemsShopWindow) : nullptr;
    // The window layer comes up after the services, and a new scene brings a new section.
    if (section != gameShopUi.Get() && _enabled) {
        // Runs only when the section changes, so the polling from Update does not subscribe every
        // frame. Assigning the new Connection replaces the old one, and a vanished section leaves
        // an empty one.
        gameShopUi = section;
        _updateConnection = section ? section->OnUpdate.Connect(this, &GameShop::UpdateGemstoneCount) : Connection{};
    }
    return section;
}

void GameShop::Update() {
    Section();
    GemsPanel* panel = videoGems.Get();
    if (!panel) return;
    const AdsController* ads = AdsController::TryInstance();
    // A missing ads service counts as no video, so the button stays off.
    const bool loaded = ads && ads->HasAdVideo();
    if (Button* buy = panel->buyButton.Get()) buy->SetInteractable(loaded);
    if (Image* mark = panel->adIcon.Get()) mark->SetColor(loaded ? Color::White() : Color::Black());
}

void GameShop::UpdateGemstoneCount() {
    if (GemsShopUI* section = Section())
        if (Text* label = section->gemstoneCountLabel.Get()) label->SetText(std::to_string(HeroGems::Count()));
    UpdateUi();
}

void GameShop::UpdateUi() {
    GemsShopUI* section = Section();
    Transform* parent = section ? section->itemsParent.Get() : nullptr;
    const std::string& panelTemplate = DatabaseTool::Prefab().gemsPanel;
    if (!parent || panelTemplate.empty()) return;
    // The offer is rebuilt from nothing on every refresh. The old panel goes together with its
    // button, so the listener added below is the only one on the new button.
    DestroyChildren(*parent);
    buttons.clear();
    GameObject* object = TemplateLibrary::Default().Instantiate(panelTemplate, parent);
    GemsPanel* panel = object ? object->GetComponent<GemsPanel>() : nullptr;
    if (!panel) throw std::runtime_error("template \"" + panelTemplate + "\" has no GemsPanel");
    if (Text* label = panel->currencyLabel.Get()) label->SetText(std::to_string(VideoGems));
    // The offer is paid by watching, so the price is hidden and the video mark shown in its place.
    if (Text* cost = panel->costLabel.Get()) cost->gameObject().SetActive(false);
    if (Image* mark = panel->adIcon.Get()) mark->gameObject().SetActive(true);
    if (Button* buy = panel->buyButton.Get()) buy->AddListener([] {
            // The service is looked up at the click instead of captured, so a panel that outlives
            // it calls nothing.
            if (GameShop* shop = TryInstance()) shop->ShowVideoGems();
        });
    buttons.emplace_back(panel);
    videoGems = panel;
    LoadVideoGems();
}

void GameShop::LoadVideoGems() {
    Log::Info("GameShop->LoadVideoGems()");
    if (AdsController* ads = AdsController::TryInstance()) ads->LoadVideo(std::make_shared<LoadRequest>());
}

void GameShop::ShowVideoGems() {
    AdsController* ads = AdsController::TryInstance();
    if (!ads) return;
    // Used for both the first and the third callback: each requests the next video, while only the
    // second one pays the 30 gems.
    const auto load = [] {
        if (GameShop* shop = TryInstance()) shop->LoadVideoGems();
    };
    ads->ShowAdVideo(std::make_shared<ShowRequest>(
        load,
        [] {
            if (GameShop* shop = TryInstance()) shop->RewardVideoGems();
        },
        load, RewardID::ShopGemsReward));
}

void GameShop::RewardVideoGems() {
    Log::Info("GameShop->RewardVideoGems()");
    AddGemsToPlayer(VideoGems);
}

void GameShop::AddGemsToPlayer(int value) {
    if (GoFabric* fabric = GoFabric::TryInstance()) fabric->AddItemCountToPlayer(ItemConst::GemstoneData, value);
}
