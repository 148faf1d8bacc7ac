// The skin service in the running game: what a buy draws and what it costs, how copies raise a
// skin's level, which skin is worn, and what survives a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/entities/PersonData.h"
#include "game/items/ItemData.h"
#include "game/skins/HeroSkin.h"
#include "game/skins/SkinWindow.h"
#include "tests/game/ui/shop/ShopSession.h"

namespace {

class SkinControllerTest : public ShopSession {
protected:
    // The catalogue left with the one skin, so that every draw draws it. The others are set
    // aside, not destroyed: the hero on the ground still wears one of them.
    HeroSkin& KeepOnly(const std::string& name) {
        // This is the live catalogue, not a copy, so the draws that follow see the change.
        std::vector<HeroSkin>& skins = Skins().Skins();
        // The partition moves the kept skin to the front and returns where the others begin. Those
        // are moved to _setAside and their emptied places erased. The name has to match one
        // catalogue entry exactly, and the returned reference holds only until the catalogue is
        // changed again.
        const auto kept = std::stable_partition(skins.begin(), skins.end(), [&](const HeroSkin& skin) { return skin.name == name; });
        _setAside.insert(_setAside.end(), std::make_move_iterator(kept), std::make_move_iterator(skins.end()));
        skins.erase(kept, skins.end());
        EXPECT_EQ(skins.size(), 1u) << name;
        return skins.front();
    }
    void TearDown() override {
        // The session goes first, because its hero may still wear a skin that is set aside; only
        // then can those skins be destroyed.
        ShopSession::TearDown();
        _setAside.clear();
    }
    // Reads the definition scaled to the skin's level, unlike personData, which stays as authored.
    static int MaxHp(const HeroSkin& skin) { return skin.GetScaledPersonData()->statusList.MaxHp(); }
    // The hero put on after the shop closes: its old body dies, the spawner brings the new one.
    void LetTheHeroComeBack() { Seconds(5); }

private:
    std::vector<HeroSkin> _setAside;
};

TEST_F(SkinControllerTest, EveryCopyAfterTheFirstRaisesTheSkinsLevelAndStats) {
    HeroSkin& hamster = KeepOnly("Hamster");
    ASSERT_FALSE(hamster.IsOpen());
    const int authoredHp = hamster.personData->statusList.MaxHp();
    EXPECT_EQ(MaxHp(hamster), authoredHp) << "a locked skin is at level 0";
    // Enough for two buys at 30 gems each.
    GiveGems(60);

    const SkinController::BuyResult first = Skins().BuyForGems();
    ASSERT_TRUE(first.isBuy);
    EXPECT_EQ(first.skin, &hamster);
    EXPECT_EQ(hamster.count, 1);
    EXPECT_TRUE(hamster.IsOpen());
    EXPECT_FALSE(hamster.isEquip) << "a new skin is unlocked, not put on";
    const int levelOne = MaxHp(hamster);
    // The first copy already counts as a level, so a count of 1 is above the authored value and a
    // count of 2 is level 2.
    EXPECT_GT(levelOne, authoredHp);

    ASSERT_TRUE(Skins().BuyForGems().isBuy);
    EXPECT_EQ(hamster.count, 2);
    // The growth is linear: with an authored value of 100 and 110 at level one, level two would
    // have to be 110 + 10 = 120.
    EXPECT_EQ(MaxHp(hamster) - levelOne, levelOne - authoredHp) << "each level adds the same step";
    EXPECT_EQ(hamster.GetScaledPersonData()->statusList.Level(), 2);
    // The catalogue's own definition is never levelled.
    EXPECT_EQ(hamster.personData->statusList.MaxHp(), authoredHp);
    EXPECT_EQ(HeroGems::Count(), 0);
}

TEST_F(SkinControllerTest, ThirtyGemsBuyASkinAndFewerOpenTheShopsGemsSection) {
    struct Case {
        int gems;
        bool bought;
        int left;
    };
    // Exactly the price, one gem below it, and nothing at all. A refused buy leaves the gems as
    // they were.
    for (const Case c : {Case{30, true, 0}, Case{29, false, 29}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.gems);
        // The 29-gem case leaves the shop open and its gems unspent. Without this clean-up the
        // last case would start with both, and its result would say nothing about its own buy.
        UIEventListener::Instance()->HideAll();
        HeroGems::HeroInventory()->clearItems();
        if (c.gems > 0) GiveGems(c.gems);
        std::vector<int> before;
        for (const HeroSkin& skin : Skins().Skins()) before.push_back(skin.count);

        const SkinController::BuyResult buy = Skins().BuyForGems();
        ASSERT_NE(buy.skin, nullptr) << "the draw happens either way";
        EXPECT_EQ(buy.isBuy, c.bought);
        EXPECT_EQ(HeroGems::Count(), c.left);
        int added = 0;
        // The draw may pick any skin, so the copies are summed over the whole catalogue: one more
        // in total after a paid buy, none after a refused one, even though a skin was drawn.
        for (std::size_t i = 0; i < before.size(); ++i) added += Skins().Skins()[i].count - before[i];
        EXPECT_EQ(added, c.bought ? 1 : 0);
        EXPECT_EQ(ShopOpen(), !c.bought);
        if (!c.bought) {
            EXPECT_EQ(Shop().NewIndex(), ShopWindow::GemsSection);
        }
    }
}

TEST_F(SkinControllerTest, ACopyOfTheWornSkinRebuildsTheHeroAtTheHigherLevelWhenTheShopCloses) {
    HeroSkin& hamster = KeepOnly("Hamster");
    // The copy is given directly, because TryEquip refuses a skin with a count of 0.
    hamster.count = 1;
    ASSERT_TRUE(Skins().TryEquip(hamster));
    ShopWindow::Open(ShopWindow::SkinSection);
    // Putting a skin on only notes the change; closing the shop starts it, and the wait below lets
    // the new hero arrive.
    CloseShop();
    LetTheHeroComeBack();
    ASSERT_EQ(Hero().Data()->name, "HamsterSkin") << "the hero wears the skin's own definition";
    EXPECT_EQ(Hero().Data()->actorPrefab, "actors/HamsterSkin");
    const int levelOne = Hero().statusList.MaxHp();

    ShopWindow::Open(ShopWindow::SkinSection);
    // Hamster is the only skin left in the catalogue, so these 30 gems are sure to buy a second
    // copy of the one being worn.
    GiveGems(30);
    ASSERT_TRUE(Skins().BuyForGems().isBuy);
    EXPECT_EQ(Skins().SkinToChange(), &hamster) << "the worn skin's copy waits for the shop to close";
    const Ref<VexCore::Person> before = &Hero();
    EXPECT_EQ(Hero().statusList.MaxHp(), levelOne) << "nothing changes while the shop is open";
    CloseShop();
    LetTheHeroComeBack();
    // The higher level comes with a new hero, not by changing the living one. The count went from
    // 1 to 2, so the new one is at level 2.
    EXPECT_NE(&Hero(), before.Get());
    EXPECT_EQ(Hero().statusList.Level(), 2);
    EXPECT_GT(Hero().statusList.MaxHp(), levelOne);
    EXPECT_EQ(Skins().SkinToChange(), nullptr);
}

TEST_F(SkinControllerTest, AWatchedSkinVideoAddsACopyWithoutGemsAndASkippedOneNothing) {
    HeroSkin& bee = KeepOnly("Bee");
    SetVideos(false);
    ShopWindow::Open(ShopWindow::SkinSection);
    session->StepFrames(2);
    Button& video = *Skins().Window()->videoButton;
    // The watched video comes first and brings the count to 1; the skipped one must leave it
    // there, which is why both passes expect the same number.
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "skipped");
        PlayVideoFrom(video, watch);
        EXPECT_EQ(bee.count, 1) << "one copy for the watched video only";
        EXPECT_EQ(HeroGems::Count(), 0);
    }
}

TEST_F(SkinControllerTest, OnlyAnOwnedSkinThatIsNotWornCanBePutOn) {
    std::vector<HeroSkin>& skins = Skins().Skins();
    // The arguments are name, copies and worn. The three entries cover a skin already worn, one
    // that may be put on, and one without copies.
    skins = {HeroSkin("Worn", 1, true), HeroSkin("Owned", 2, false), HeroSkin("Locked", 0, false)};
    EXPECT_FALSE(Skins().TryEquip(skins[0]));
    EXPECT_FALSE(Skins().TryEquip(skins[2]));
    EXPECT_EQ(Skins().GetEquipped(), &skins[0]);
    // Both refusals leave no change waiting and the worn skin as it was.
    EXPECT_EQ(Skins().SkinToChange(), nullptr);

    EXPECT_TRUE(Skins().TryEquip(skins[1]));
    EXPECT_EQ(Skins().GetEquipped(), &skins[1]);
    EXPECT_FALSE(skins[0].isEquip);
    // The worn mark moves at once, while the hero's own change is left waiting here.
    EXPECT_EQ(Skins().SkinToChange(), &skins[1]);
}

// Names are matched as parts: a name inside another one's marks both, and the first of the
// catalogue wins where one is asked for.
TEST_F(SkinControllerTest, ANameContainedInAnotherMatchesTheFirstSkinThatContainsIt) {
    struct Case {
        std::vector<std::string> order;
        std::string equippedFirst;
    };
    // The same two names in both orders: since "IronFrog" contains "Frog", the place in the
    // catalogue decides and not the exact match.
    for (const Case& c : {Case{{"Frog", "IronFrog"}, "Frog"}, Case{{"IronFrog", "Frog"}, "IronFrog"}}) {
        SCOPED_TRACE(c.order.front());
        std::vector<HeroSkin>& skins = Skins().Skins();
        skins.clear();
        for (const std::string& name : c.order) skins.emplace_back(name, 1, false);
        Skins().Equip("Frog");
        EXPECT_TRUE(skins[0].isEquip && skins[1].isEquip);
        EXPECT_EQ(Skins().GetEquipped()->name, c.equippedFirst);

        Skins().AddLoadedSkin("Frog", 7, false);
        // A loaded record sets the count instead of adding to it, so 1 becomes 7 and not 8. In the
        // second case it lands on IronFrog, although a skin named exactly Frog follows.
        EXPECT_EQ(skins[0].count, 7) << "the record goes to the first skin containing its name";
        EXPECT_EQ(skins[1].count, 1);
        Skins().AddLoadedSkin("Toad", 9, true);
        // Still 7 + 1 = 8: the nine copies of "Toad" went nowhere.
        EXPECT_EQ(skins[0].count + skins[1].count, 8) << "a record that matches no skin is ignored";
    }
}

TEST_F(SkinControllerTest, SkinsAndGemsSurviveQuittingAndStartingAgain) {
    GiveGems(75);
    const SkinController::BuyResult buy = Skins().BuyForGems();
    ASSERT_TRUE(buy.isBuy);
    // The name is copied now because buy.skin points into the catalogue of the session that is
    // about to end.
    const std::string drawn = buy.skin->name;
    HeroSkin& slime = *Skins().Find("Slime");
    // The added copies make sure that Slime can be put on. The draw may have picked Slime too, so
    // the total is read afterwards instead of being written as a fixed number.
    slime.count += 2;
    const int slimeCopies = slime.count;
    ASSERT_TRUE(Skins().TryEquip(slime));
    std::vector<std::pair<int, bool>> expected;
    // Taken after the buy and the equip, one pair per skin in catalogue order, so the loaded list
    // must match in order as well as in values.
    for (const HeroSkin& skin : Skins().Skins()) expected.emplace_back(skin.count, skin.isEquip);

    Restart();

    std::vector<std::pair<int, bool>> loaded;
    for (const HeroSkin& skin : Skins().Skins()) loaded.emplace_back(skin.count, skin.isEquip);
    EXPECT_EQ(loaded, expected) << "drew " << drawn;
    // 75 gems less the one buy of 30.
    EXPECT_EQ(HeroGems::Count(), 45);
    EXPECT_EQ(Hero().Data()->name, "SlimeSkin") << "the hero starts in the worn skin";
    EXPECT_EQ(Hero().statusList.Level(), slimeCopies);
}

TEST_F(SkinControllerTest, AnUnreadableSkinFileLeavesTheAuthoredCatalogue) {
    Skins().Find("Bee")->count = 4;
    // A good file with four Bees is written first, so the count of 0 below shows that none of it
    // was kept.
    ASSERT_TRUE(Skins().Save());
    Quit();
    // Written between Quit and StartAgain, so that nothing stored while quitting can replace it
    // and the next start reads it.
    std::ofstream(folder / "Skins.dat", std::ios::binary | std::ios::trunc) << "not a skin list";
    StartAgain();

    EXPECT_EQ(Skins().Find("Bee")->count, 0);
    EXPECT_EQ(Skins().GetEquipped()->name, HeroSkin::Default);
    EXPECT_EQ(Skins().GetEquipped()->count, 1);
}

}  // namespace
