// The speed boost on the shipped HUD: the button's rhythm, the buff it grants and its time kept
// across spawns through the preferences.

#include "game/rewards/Speeder.h"

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/entities/Status.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

class SpeederTest : public RewardsFixture {
protected:
    bool ButtonShown() const { return hud->speederBtn.Get()->gameObject().ActiveSelf(); }
    // Counts instead of testing for presence, so a buff granted twice shows as 2.
    int SpeedBuffs(const VexCore::Person& hero) const {
        int count = 0;
        for (const auto& status : hero.statusList.values)
            count += status->DataId() == VexCore::StatusDataId::buff_speed;
        return count;
    }
    // A hidden panel gives an empty text, so a label left on it isn't taken for a running buff.
    std::string BuffLabel() const {
        return hud->speedBuffPanel.Get()->ActiveSelf() ? hud->speedBuffLabel.Get()->GetText() : "";
    }
};

TEST_F(SpeederTest, TheButtonComesWithinFiveSecondsOfPlayAndTakingTheOfferGivesTheBuff) {
    VexCore::Person* hero = SpawnHero();
    // Taken before the buff, so the later check measures the gain of 1 whatever the hero's own
    // speed is.
    const float speed = hero->statusList.SumType(VexCore::StatusType::spd);
    EXPECT_FALSE(ButtonShown());
    Run(5);
    ASSERT_TRUE(ButtonShown());

    ASSERT_TRUE(hud->speederBtn.Get()->Press());
    EXPECT_EQ(TextAt("VideoDialog/Message"), "Wanna get speed buff?");
    TakeOffer();
    ASSERT_EQ(SpeedBuffs(*hero), 1);
    EXPECT_FLOAT_EQ(hero->statusList.SumType(VexCore::StatusType::spd), speed + 1);
    EXPECT_FALSE(ButtonShown());
    Step(2);
    EXPECT_EQ(BuffLabel(), "9:59");

    // Hidden while the buff runs; after it ran out the next check brings the button back.
    Run(10);
    EXPECT_FALSE(ButtonShown());
    // Cuts the ten-minute buff to half a second, so Run(1) outlasts it.
    speeder->ActiveBuff()->timeout = 0.5f;
    Run(1);
    EXPECT_EQ(SpeedBuffs(*hero), 0);
    EXPECT_EQ(BuffLabel(), "");
    Run(5);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(SpeederTest, TheBuffsTimeIsStoredInWholeSecondsAndRestoredAtTheNextSpawn) {
    VexCore::Person* hero = SpawnHero();
    speeder->AddSpeedBuff();
    speeder->ActiveBuff()->timeout = 123.7f;
    // Saving the model also makes the speeder store its time. The 123.7 is cut to 123, not rounded
    // to 124.
    ModelTool::Instance()->Save();
    EXPECT_EQ(Prefs::GetInt("speed_buff_time", -1), 123);

    GameObject::Destroy(&hero->gameObject());
    Step();
    VexCore::Person* next = SpawnHero();
    ASSERT_EQ(SpeedBuffs(*next), 1);
    // SpawnHero steps twice after creating the hero, hence two frames off the restored 123.
    EXPECT_FLOAT_EQ(speeder->ActiveBuff()->timeout, 123 - 2 * Frame) << "counted down since the spawn";

    // A second restore on a hero that already carries the buff adds none.
    speeder->CheckBuff();
    // The running buff is set back to the stored 123 instead of a second one being added.
    EXPECT_EQ(SpeedBuffs(*next), 1);
    EXPECT_FLOAT_EQ(speeder->ActiveBuff()->timeout, 123);

    speeder->RemoveBuff();
    EXPECT_FALSE(Prefs::HasKey("speed_buff_time"));
}

TEST_F(SpeederTest, NothingOrNoTimeStoredGivesNoBuff) {
    // A stored time of zero or less counts as nothing to restore; the missing key is tried after
    // the loop.
    for (int stored : {0, -1}) {
        Prefs::SetInt("speed_buff_time", stored);
        VexCore::Person* hero = SpawnHero();
        EXPECT_EQ(SpeedBuffs(*hero), 0) << stored;
        GameObject::Destroy(&hero->gameObject());
        Step();
    }
    Prefs::DeleteKey("speed_buff_time");
    EXPECT_EQ(SpeedBuffs(*SpawnHero()), 0);
}

TEST_F(SpeederTest, ABuffThatRanOutIsNotStored) {
    VexCore::Person* hero = SpawnHero();
    speeder->AddSpeedBuff();
    // Writes the key while the buff still runs, so its absence at the end shows that the entry was
    // removed, not that none was ever written.
    speeder->SaveBuff();
    speeder->ActiveBuff()->timeout = 0.1f;
    Run(0.5f);
    ASSERT_EQ(SpeedBuffs(*hero), 0);
    speeder->SaveBuff();
    EXPECT_FALSE(Prefs::HasKey("speed_buff_time"));
}

}  // namespace
