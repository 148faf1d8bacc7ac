// The material-box panel in the running game: its rows and prices, what one box and ten boxes
// cost and give, the refusal for too few gems, and the weights of the draw.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/items/DatabaseTool.h"
#include "game/items/ItemData.h"
#include "game/ui/hud/MessageCarousel.h"
#include "game/ui/map/MapButtonPanel.h"
#include "game/ui/map/MapUI.h"
#include "tests/game/ui/shop/ShopSession.h"

namespace {

class MapUITest : public ShopSession {
protected:
    static MapUI& Panel() { return *UIEventListener::Instance()->WindowAs<MapUI>(WindowId::SelectLocation); }
    // Indexes the levels directly. Level 0 is the hero base, so the first zone that sells boxes is
    // 1.
    static const LevelData& Level(int zone) { return DatabaseTool::MapData().levels[static_cast<std::size_t>(zone)]; }
    // Adds up what the hero holds of each material of the zone. The draw is random, so tests can
    // rely on this total but not on the amount of a single material.
    static int ZoneMaterialCount(int zone) {
        int count = 0;
        for (const ItemData* material : MapUI::ZoneMaterials(zone)) count += Count(material->name);
        return count;
    }
};

TEST_F(MapUITest, EveryZoneHasARowWithThePriceOfOneBoxAndOfTenAtThePriceOfNine) {
    ShopWindow::Open(ShopWindow::MaterialSection);
    session->StepFrames(2);
    const auto& levels = DatabaseTool::MapData().levels;
    ASSERT_EQ(Panel().Rows().size(), levels.size() - 1) << "every level but the hero base";
    for (std::size_t i = 0; i < Panel().Rows().size(); ++i) {
        SCOPED_TRACE(i);
        const MapButtonPanel& row = *Panel().Rows()[i].Get();
        // Rows leave out the hero base, so row i belongs to level i + 1.
        const Chest& chest = levels[i + 1].chest;
        EXPECT_EQ(row.currencyLabel->GetText(), std::to_string(chest.materialCost * chest.materialCount));
        // Ten boxes cost nine: at 2 gems a material and 10 materials a box, one box costs 20 and
        // ten cost 180.
        EXPECT_EQ(row.currencyX10Label->GetText(), std::to_string(chest.materialCost * chest.materialCount * 9));
        EXPECT_EQ(row.Content()->ChildCount(), static_cast<int>(MapUI::ZoneMaterials(chest.zone).size()));
        // Gems are the currency and must not turn up among the things a box can give.
        for (const ItemData* material : MapUI::ZoneMaterials(chest.zone)) EXPECT_NE(material, ItemConst::GemstoneData);
    }
}

TEST_F(MapUITest, ABoxTakesItsPriceAndGivesItsZonesMaterialsThroughTheCarousel) {
    const Chest& chest = Level(1).chest;
    struct Case {
        int boxes;
        int price;
    };
    // The shipped first zone: 2 gems a material, 10 materials a box.
    ASSERT_EQ(chest.materialCost, 2);
    ASSERT_EQ(chest.materialCount, 10);
    for (const Case c : {Case{1, 20}, Case{10, 180}}) {
        SCOPED_TRACE(c.boxes);
        // Both cases run in one session, so items and messages of the first must not count towards
        // the second.
        HeroGems::HeroInventory()->clearItems();
        MessageCarousel::Instance()->queue.clear();
        // Gives 25 gems for one box and 185 for ten. Exactly 5 must remain, which catches both too
        // high and too low a charge.
        GiveGems(c.price + 5);
        // Cleared a second time so that messages caused by the gift of gems do not enter the sum
        // below.
        MessageCarousel::Instance()->queue.clear();
        ShopWindow::Open(ShopWindow::MaterialSection);
        session->StepFrames(2);
        MapButtonPanel& row = *Panel().Rows()[0].Get();

        ASSERT_TRUE((c.boxes == 1 ? row.chestButton : row.chestButtonX10)->Press());

        EXPECT_EQ(HeroGems::Count(), 5);
        EXPECT_EQ(ZoneMaterialCount(chest.zone), c.boxes * chest.materialCount);
        int announced = 0;
        // Sums the counts and not the number of messages, as one message can stand for several
        // pieces.
        for (const auto& message : MessageCarousel::Instance()->queue) announced += message.count;
        EXPECT_EQ(announced, c.boxes * chest.materialCount) << "every material is announced";
        EXPECT_EQ(Shop().NewIndex(), ShopWindow::MaterialSection) << "a bought box stays in its section";
    }
}

TEST_F(MapUITest, TooFewGemsTakeNothingGiveNothingAndGlideToTheGemsSection) {
    // One gem short of the 180 that ten boxes cost in zone 1.
    GiveGems(179);
    ShopWindow::Open(ShopWindow::MaterialSection);
    session->StepFrames(2);
    EXPECT_FALSE(MapUI::MakeAGift(Level(1), 10));
    EXPECT_EQ(HeroGems::Count(), 179);
    EXPECT_EQ(ZoneMaterialCount(1), 0);
    // NewIndex is the section being headed for and changes at once; CurrentIndex follows over the
    // next frames, hence the 30 steps before it is checked.
    EXPECT_EQ(Shop().NewIndex(), ShopWindow::GemsSection);
    session->StepFrames(30);
    EXPECT_FLOAT_EQ(Shop().CurrentIndex(), 2);
}

TEST_F(MapUITest, LowerMaterialsAreDrawnMoreOftenBySquaredWeights) {
    // The items stay blank because the test tells them apart by address alone.
    ItemData a, b, c;
    // Given highest id first, as the draw orders them.
    const std::vector<const ItemData*> list = MapUI::CreatePowerList({&c, &b, &a});
    std::map<const ItemData*, int> weight;
    for (const ItemData* entry : list) ++weight[entry];
    // The entry at position n, counted from 1, is repeated n * n times: 1, 4 and 9 make a list of
    // 14, so an even pick from it yields a in 9 of 14 draws.
    EXPECT_EQ(weight[&c], 1);
    EXPECT_EQ(weight[&b], 4);
    EXPECT_EQ(weight[&a], 9);
    EXPECT_TRUE(MapUI::CreatePowerList({}).empty());
}

TEST_F(MapUITest, ABoxOfAZoneWithoutMaterialsIsNotSold) {
    LevelData empty;
    // A box here would cost 1 * 5 = 5 gems and the hero has 50, so the refusal comes from the lack
    // of materials and not from the price.
    empty.chest.zone = 99;
    empty.chest.materialCost = 1;
    empty.chest.materialCount = 5;
    GiveGems(50);
    EXPECT_FALSE(MapUI::MakeAGift(empty, 1));
    EXPECT_EQ(HeroGems::Count(), 50);
}

}  // namespace
