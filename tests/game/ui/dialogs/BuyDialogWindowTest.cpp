/*
 * Tests the purchase offer, from the texts it shows to the gems it takes and the windows it leaves
 * behind. An offer carries its actions and an optional price function. Confirming compares that
 * price with the hero's gems, then either takes them and runs the purchase or opens a question
 * that leads to the shop. The window queue shows which offer is waiting underneath.
 */
#include "game/ui/dialogs/BuyDialogWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/entities/UnitModel.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

class BuyDialogWindowTest : public RewardsFixture {
protected:
    BuyDialogWindow* Dialog() const { return Find<BuyDialogWindow>("BuyDialog"); }
    Inventory& Hero() const { return *ModelTool::Instance()->HeroModel()->inventory; }
    int Gems() const { return Hero().CountOf(ItemConst::GemstoneData); }
    void GiveGems(int count) const { GoFabric::Instance()->AddItemCountToPlayer(ItemConst::GemstoneData, count); }
    // A negative price leaves the price function unset, which differs from a function that returns
    // 0. The purchase action just counts, so a test can see how often it ran.
    void Offer(int price) {
        Events::WindowParams::BuyDialog offer{.BuyAction = [this] { ++bought; },
                                              .Title = "Revive?",
                                              .Message = "Back where you fell"};
        if (price >= 0) offer.CalcCost = [price] { return price; };
        UIEventListener::ShowWindow(WindowId::BuyDialog, offer, true);
    }

    int bought = 0;
};

TEST_F(BuyDialogWindowTest, ShowsTheOfferWithItsPriceAndAHiddenVideoButton) {
    Offer(7);
    EXPECT_EQ(TextAt("BuyDialog/Title"), "Revive?");
    EXPECT_EQ(TextAt("BuyDialog/Message"), "Back where you fell");
    EXPECT_EQ(TextAt("BuyDialog/Gems/Cost"), "7");
    EXPECT_EQ(TextAt("BuyDialog/Video/Label"), "VIDEO");
    EXPECT_FALSE(Shown("BuyDialog/Video"));
    // The id here is the title without its question mark.
    EXPECT_EQ(Dialog()->GetId(), "Revive");
    const auto& loaders = videos->Loaders().ConstLoaders();
    EXPECT_NE(std::find(loaders.begin(), loaders.end(), Dialog()), loaders.end()) << "it follows the video manager";

    // The loading callbacks are called by hand, so the captions are tested without a video being
    // loaded.
    Dialog()->OnVideoLoadStart();
    EXPECT_EQ(TextAt("BuyDialog/Video/Label"), "wait...");
    Dialog()->OnVideoLoadEnd(false);
    EXPECT_EQ(TextAt("BuyDialog/Video/Label"), "NO VIDEO");
}

TEST_F(BuyDialogWindowTest, AFreeOfferTakesNothing) {
    GiveGems(3);
    for (int price : {0, -1}) {  // priced at 0, and without a price at all
        Offer(price);
        EXPECT_EQ(TextAt("BuyDialog/Gems/Cost"), "Free");
        EXPECT_TRUE(Dialog()->Confirm());
    }
    // One purchase per pass, and the gems stay at 3 for both kinds of free offer.
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Gems(), 3);
    EXPECT_TRUE(windows->Queue().empty());
}

TEST_F(BuyDialogWindowTest, ExactlyThePriceInGemsIsConsumedAndTheOfferTaken) {
    // The boundary case: a balance equal to the price is enough, and 5 - 5 leaves 0.
    GiveGems(5);
    Offer(5);
    ASSERT_TRUE(Dialog()->GemstoneButton()->Press());
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Shown("BuyDialog"));
    EXPECT_TRUE(windows->Queue().empty());
}

TEST_F(BuyDialogWindowTest, TooFewGemsAskForMoreAndChangeNothing) {
    GiveGems(4);
    Offer(5);
    Dialog()->GemstoneButton()->Press();
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Gems(), 4);
    // The offer stays in the queue under the question, so it can come back later.
    ASSERT_EQ(windows->Queue().size(), 2u);
    EXPECT_EQ(windows->Queue().back().Id, WindowId::Dialog);
    EXPECT_EQ(TextAt("Dialog/Message"), "Need more gems");
    // Yes leads to the shop's gems section; closing the shop brings the offer back.
    EXPECT_TRUE(Shown("Dialog/No"));
    Find<DialogWindow>("Dialog")->YesButton()->Press();
    // Still two, but different ones: the question has left the queue and the shop has taken its
    // place above the offer.
    ASSERT_EQ(windows->Queue().size(), 2u);
    EXPECT_EQ(windows->Queue().back().Id, WindowId::ShopWindow);
    ShopWindow* shop = windows->WindowAs<ShopWindow>(WindowId::ShopWindow);
    EXPECT_EQ(shop->NewIndex(), ShopWindow::GemsSection);
    shop->Hide();
    ASSERT_EQ(windows->Queue().size(), 1u);
    EXPECT_TRUE(Shown("BuyDialog"));
    EXPECT_EQ(TextAt("BuyDialog/Gems/Cost"), "5");
}

TEST_F(BuyDialogWindowTest, TheCloseButtonRunsTheCallersCloseActionInsteadOfHiding) {
    int closed = 0;
    // This offer has no price, so its cost reads "Free". That text later tells it apart from the
    // offer priced at 1.
    UIEventListener::ShowWindow(WindowId::BuyDialog, Events::WindowParams::BuyDialog{.CloseAction = [&] { ++closed; }}, true);
    Dialog()->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Shown("BuyDialog"));

    // Without a close action the button hides the offer, and the one below comes back.
    Offer(1);
    Dialog()->CloseButton()->Press();
    // Both offers use the same window, so going back must also restore the first one's parameters,
    // including its close action. The next press runs that action again and raises the count from
    // 1 to 2.
    EXPECT_EQ(windows->Queue().size(), 1u);
    EXPECT_EQ(TextAt("BuyDialog/Gems/Cost"), "Free") << "the first offer is back";
    Dialog()->CloseButton()->Press();
    EXPECT_EQ(closed, 2);
}

}  // namespace
