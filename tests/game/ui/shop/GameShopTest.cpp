// The shop's gems section in the running game: a watched video pays 30 gems, a skipped one
// nothing, and the offer follows whether a video is there.

#include <gtest/gtest.h>

#include <string>

#include "engine/services/LocalRewardedAd.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/AdsController.h"
#include "game/skins/SkinWindow.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/shop/GameShop.h"
#include "game/ui/shop/GemsPanel.h"
#include "game/ui/shop/GemsShopUI.h"
#include "tests/game/ui/shop/ShopSession.h"

namespace {

class GameShopTest : public ShopSession {
protected:
    void SetUp() override {
        ShopSession::SetUp();
        // False lets videos load; passing true makes the loads that follow fail.
        SetVideos(false);
        ShopWindow::Open(ShopWindow::GemsSection);
        session->StepFrames(2);
    }
    static GemsPanel& Offer() { return *GameShop::Instance()->VideoGemsPanel(); }
    // A missing label yields a text that no check expects, so the test fails with a readable
    // message instead of reading through an empty reference.
    static std::string Label(const Ref<Text>& text) { return text ? text->GetText() : "(none)"; }
};

TEST_F(GameShopTest, AWatchedVideoPaysThirtyGemsAndASkippedOneNothing) {
    struct Case {
        bool watch;
        int gems;
    };
    for (const Case c : {Case{true, 30}, Case{false, 0}}) {
        SCOPED_TRACE(c.watch ? "watched" : "skipped");
        // Empties the inventory so that the count afterwards is the pay of this one video: 30 in
        // the first case, 0 in the second.
        HeroGems::HeroInventory()->clearItems();
        // Gives the labels time to follow the cleared count before the video starts.
        session->StepFrames(2);
        PlayVideoFrom(*Offer().buyButton, c.watch);

        EXPECT_EQ(HeroGems::Count(), c.gems);
        const std::string shown = std::to_string(c.gems);
        // The same count is shown in three places, on the HUD, in the gems window and in the skins
        // window, and all three must agree with the inventory.
        EXPECT_EQ(Label(HUD::InScene()->gemstoneCountLabel), shown);
        EXPECT_EQ(Label(UIEventListener::Instance()->WindowAs<GemsShopUI>(WindowId::GemsShopWindow)->gemstoneCountLabel), shown);
        EXPECT_EQ(Label(UIEventListener::Instance()->WindowAs<SkinWindow>(WindowId::SkinsWindow)->gemstoneLabel), shown);
        EXPECT_TRUE(ShopOpen()) << "the shop stays open under the video";
    }
}

TEST_F(GameShopTest, TheOfferShowsThirtyGemsForAVideoAndReactsOnlyWhileOneIsLoaded) {
    // A video is not there at once, so frames are run until the controller reports one; the icon's
    // colour depends on it.
    StepUntil([] { return AdsController::Instance()->HasAdVideo(); }, 30);
    EXPECT_EQ(Label(Offer().currencyLabel), "30");
    // The offer is paid for by watching, so it shows no price.
    EXPECT_FALSE(Offer().costLabel->gameObject().ActiveSelf());
    EXPECT_EQ(Offer().adIcon->GetColor(), Color::White());

    // The loaded video is used up by a watch; the next load fails.
    SetVideos(true);
    PlayVideoFrom(*Offer().buyButton, true);
    session->StepFrames(2);
    ASSERT_FALSE(AdsController::Instance()->HasAdVideo());
    // Press returns false when the button does not react, so no video and no reward can start from
    // here.
    EXPECT_FALSE(Offer().buyButton->Press());
    EXPECT_EQ(Offer().adIcon->GetColor(), Color::Black());
}

}  // namespace
