/*
 * Follows a health bar from the first damage step, through later hits, to its return to the pool
 * after a second without hits or at the actor's death. Hit only takes effect in the actor's next
 * update, which is why HitAndStep pairs it with a frame. The tests keep a raw pointer to the bar
 * and read it after its release, which relies on the pool deactivating bars rather than destroying
 * them.
 */
#include "game/ui/hud/StatSlider.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"
#include "game/ui/hud/SpriteSlider.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace {

using VexCore::Person;

class StatSliderTest : public HudFixture {
protected:
    // A blow that lands on the actor's next update (its damage step).
    void HitAndStep(Person& person, int damage) {
        person.statusList.Hit(damage, false);
        Step();
    }
    // Frames for that many seconds.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }
};

TEST_F(StatSliderTest, TheFirstDamageStepShowsABarAtTheHealthLeft) {
    Person* slime = Actor(2, {3, 4, 0});
    Step();
    // An unhurt actor has no bar, even after a frame.
    EXPECT_FALSE(slime->HpSlider);
    HitAndStep(*slime, 3);
    StatSlider* bar = slime->HpSlider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject().ActiveSelf());
    EXPECT_EQ(bar->AttachedPerson(), slime);
    EXPECT_FLOAT_EQ(bar->GetSlider()->Value(), 9.f / 12.f);
    Step();
    EXPECT_NEAR(bar->transform().Position().x, 3, 1e-4f);  // over the actor
}

TEST_F(StatSliderTest, HitsWithinASecondKeepOneBarAndASecondWithoutHitsRemovesIt) {
    Person* slime = Actor(2);
    Step();
    HitAndStep(*slime, 1);
    StatSlider* bar = slime->HpSlider.Get();
    ASSERT_NE(bar, nullptr);
    // This is 42 frames; Run adds a half before the cast so that a product just under a whole
    // number does not lose a frame.
    Run(0.7f);
    HitAndStep(*slime, 1);
    EXPECT_EQ(slime->HpSlider.Get(), bar);
    EXPECT_FLOAT_EQ(bar->GetSlider()->Value(), 10.f / 12.f);
    Run(0.9f);
    // The first hit is now about 1.6 s old, so the bar is only still here because the second hit
    // restarted its second.
    EXPECT_EQ(slime->HpSlider.Get(), bar) << "0.9 s after the last hit";
    Run(0.2f);
    EXPECT_FALSE(slime->HpSlider) << "1.1 s after the last hit";
    EXPECT_FALSE(bar->gameObject().ActiveSelf());
    EXPECT_EQ(bar->transform().Parent(), pool->Node());
    // The next hit gets a bar again, for a full second.
    HitAndStep(*slime, 1);
    ASSERT_TRUE(slime->HpSlider);
    // The step that lands the hit may already have taken one frame off the timer, hence the
    // tolerance of one frame.
    EXPECT_NEAR(slime->HpSlider->ShowTimer().TimerValue(), 1, Frame + 1e-4f);
}

TEST_F(StatSliderTest, TheBarShowsTheTeamsColourAndNeutralActorsKeepTheirOwn) {
    const Color own = Color::White();
    struct Case {
        int team;
        Color fill;
    };
    for (const Case& c : {Case{0, VexUtils::TeamColor(0)}, Case{1, VexUtils::TeamColor(1)}, Case{2, VexUtils::TeamColor(2)},
                          Case{3, own}}) {
        SCOPED_TRACE(c.team);
        Person* actor = Actor(c.team);
        Step();
        HitAndStep(*actor, 1);
        ASSERT_TRUE(actor->HpSlider);
        EXPECT_EQ(actor->HpSlider->GetFill()->GetColor(), c.fill);
        actor->HpSlider->GetFill()->SetColor(own);  // the pooled bar goes to the next case as authored
        // Outlasts the bar's second, so that it is back in the pool before the next case asks for
        // one.
        Run(1.1f);
        ASSERT_FALSE(actor->HpSlider);
    }
}

TEST_F(StatSliderTest, DeathReturnsTheBarAtOnceAndAFreedBarNoLongerFollowsItsActor) {
    Person* slime = Actor(2);
    Step();
    HitAndStep(*slime, 1);
    StatSlider* bar = slime->HpSlider.Get();
    ASSERT_NE(bar, nullptr);
    const Ref<Person> dead = slime;  // the slime may be gone once its death has run
    slime->Kill();
    Step();
    // The reference turns false if the actor was destroyed; the checks on the bar below hold in
    // both cases.
    if (dead) {
        EXPECT_FALSE(dead->HpSlider);
    }
    // One frame after the kill, far less than the second a bar otherwise stays.
    EXPECT_FALSE(bar->gameObject().ActiveSelf());
    EXPECT_EQ(bar->AttachedPerson(), nullptr);
}

}  // namespace
