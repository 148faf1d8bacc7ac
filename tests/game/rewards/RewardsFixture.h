#pragma once
// The game's window layer and HUD with the reward services registered as the resolver does it
// (the ad slot over the local video service, the video manager, the heal and speed boosts, the
// hero binding), stepped by the services' frame.

#include <memory>

#include "engine/core/Template.h"
#include "engine/services/LocalRewardedAd.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "game/control/TargetPlayerTool.h"
#include "game/entities/Person.h"
#include "game/rewards/AdsController.h"
#include "game/rewards/HealerLoader.h"
#include "game/rewards/Speeder.h"
#include "game/rewards/VideoManagerTool.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/ui/windows/WindowLayerFixture.h"

class RewardsFixture : public WindowLayerFixture {
protected:
    void AddServices() override {
        hud = TemplateLibrary::Default().Instantiate("scene/Hud", nullptr)->GetComponentInChildren<HUD>(true);
        ads = Register<AdsController>();
        videos = Register<VideoManagerTool>();
        healer = Register<HealerLoader>();
        speeder = Register<Speeder>();
        binding = Register<TargetPlayerTool>();
        for (ITool* tool : std::initializer_list<ITool*>{ads, videos, healer, speeder, binding}) tool->Awake();
        binding->OnEnable();
        for (ITool* tool : std::initializer_list<ITool*>{ads, videos, healer, speeder}) tool->Start();
        // Loads end at once and clips are short, whatever the shipped configuration says.
        LocalAd().SetSettings(LocalVideoSettings{.clipSeconds = 1, .loadSeconds = 0, .failToLoad = false});
    }
    void SetUp() override {
        WindowLayerFixture::SetUp();
        Ground({-4, -4, 8, 8});
    }
    void TearDown() override {
        binding->OnDisable();
        WindowLayerFixture::TearDown();
    }

    template <class T>
    T* Register() {
        auto tool = std::make_unique<T>();
        T* raw = tool.get();
        ToolBox().Add(std::move(tool));
        return raw;
    }
    LocalRewardedAd& LocalAd() const { return dynamic_cast<LocalRewardedAd&>(ads->Reward()->Ad()); }
    RewardedVideoOverlay* Overlay() const { return Find<RewardedVideoOverlay>("VideoOverlay"); }
    VideoDialogWindow* Offer() const { return Find<VideoDialogWindow>("VideoDialog"); }
    bool OfferShown() const { return UIEventListener::HasOpenedWindow(WindowId::VideoDialog); }

    // A hero from the shipped definition, born and bound; the player controller drives it.
    VexCore::Person* SpawnHero() {
        VexCore::Person* hero = GoFabric::Instance()->createPerson<VexCore::Person>(Definition("HeroData"), nullptr);
        Step(2);
        return hero;
    }
    // Yes on the open offer, then the clip played to its end.
    void TakeOffer() {
        ASSERT_TRUE(Offer()->Confirm());
        StepUntil([&] { return Overlay()->IsShowing(); }, 10);
        ASSERT_TRUE(Overlay()->IsShowing());
        Overlay()->Watch();
        StepUntil([&] { return !OfferShown(); }, 10);
    }
    static void SetHealth(VexCore::Person& person, float fraction) {
        person.statusList.SetCurrentHp(static_cast<int>(static_cast<float>(person.statusList.MaxHp()) * fraction));
    }

    HUD* hud = nullptr;
    AdsController* ads = nullptr;
    VideoManagerTool* videos = nullptr;
    HealerLoader* healer = nullptr;
    Speeder* speeder = nullptr;
    TargetPlayerTool* binding = nullptr;
};
