#pragma once
// The running game on the shipped hero base with its shop: gems given as a player gets them,
// the shop's windows and services as the scene builds them, and a restart on the same data
// folder.

#include <functional>
#include <memory>
#include <string>

#include "engine/services/LocalRewardedAd.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "engine/ui/Button.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/rewards/AdsController.h"
#include "game/skins/SkinController.h"
#include "game/ui/shop/HeroGems.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/GoFabric.h"
#include "tests/app/HeroBaseSession.h"

class ShopSession : public HeroBaseSession {
protected:
    void SetUp() override {
        HeroBaseSession::SetUp();
        // The level comes up in the first frames and closes whatever was open before it.
        Seconds(0.5f);
    }

    static void GiveGems(int count) { GoFabric::Instance()->AddItemCountToPlayer(ItemConst::GemstoneData, count); }
    static SkinController& Skins() { return *SkinController::Instance(); }
    static ShopWindow& Shop() { return *UIEventListener::Instance()->WindowAs<ShopWindow>(WindowId::ShopWindow); }
    static bool ShopOpen() { return UIEventListener::HasOpenedWindow(WindowId::ShopWindow); }
    static int Count(const std::string& item) {
        int count = 0;
        for (const auto& held : HeroGems::HeroInventory()->items)
            if (held->Data() && held->Data()->name == item) count += held->stack;
        return count;
    }
    // Quits as the player does and starts the game again on the same data folder.
    void Restart() {
        Quit();
        StartAgain();
    }
    void Quit() {
        session->Shutdown();
        session.reset();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
    }
    void StartAgain() {
        AppOptions options;
        options.headless = true;
        options.dataDir = folder.Path().string();
        session = std::make_unique<GameSession>(options);
        session->StepFrames(2);
        Seconds(0.5f);
    }
    // Videos load at once and play for a second; with `failToLoad` every load fails.
    static void SetVideos(bool failToLoad) {
        dynamic_cast<LocalRewardedAd&>(AdsController::Instance()->Reward()->Ad())
            .SetSettings(LocalVideoSettings{.clipSeconds = 1, .loadSeconds = 0, .failToLoad = failToLoad});
    }
    void StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) session->StepFrames(1);
    }
    // Presses `button` once a video is loaded and watches (or skips) the video it shows.
    void PlayVideoFrom(Button& button, bool watch) {
        StepUntil([] { return AdsController::Instance()->HasAdVideo(); }, 30);
        ASSERT_TRUE(button.Press());
        StepUntil([] { return RewardedVideoOverlay::Find() && RewardedVideoOverlay::Find()->IsShowing(); }, 30);
        RewardedVideoOverlay* overlay = RewardedVideoOverlay::Find();
        ASSERT_TRUE(overlay && overlay->IsShowing());
        if (watch) overlay->Watch();
        else overlay->Skip();
        session->StepFrames(3);
    }
    // Closes the shop as its close button does.
    void CloseShop() {
        Shop().Hide();
        session->StepFrames(1);
    }
};
