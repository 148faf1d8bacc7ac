/*
 * Checks the timing of the base weapon, its link to the wielder's animator, and its aim, size and
 * template fields. Attack starts the animation, the clip's event passes through the relay to the
 * weapon, and the weapon then runs useLogic and clears prepareToAttack. It stays in use until that
 * moment has come and the attack period is over. A new weapon begins in use as well, so the cycle
 * tests first wait until it is free.
 */
#include "game/combat/Weapon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/AnimationKey.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

// A weapon kind that only counts its attack moments.
class CountingWeapon : public Weapon {
public:
    // Runs once per attack moment the weapon accepts, so the count reveals both a missed event and
    // a doubled one.
    void useLogic(Person& /*owner*/) override { ++uses; }
    int uses = 0;
};

class WeaponTest : public WeaponFixture {
protected:
    // Attack speed 2 and recharge 0.5: one attack a second, the clip squeezed into 0.5 s.
    Person* Duelist() {
        return Fighter(MakeData("DuelistData", {{StatusType::hp, 10}, {StatusType::team, 1}, {StatusType::atk_spd, 2},
                                                {StatusType::recharge, 0.5f}}));
    }
};

TEST_F(WeaponTest, FreshOwnerWaitsOnePeriodBeforeItsFirstAttack) {
    Person* duelist = Duelist();
    CountingWeapon* weapon = Arm<CountingWeapon>(*duelist);
    // In use although nothing has been ordered: a fighter cannot strike the instant it gets its
    // weapon.
    EXPECT_TRUE(weapon->inUse());
    const int frames = StepUntil([&] { return !weapon->inUse(); });
    // The period is 1/2 + 0.5 = 1 s. Time advances in whole frames, hence the tolerance of two.
    EXPECT_NEAR(frames * Frame, 1.0f, 2 * Frame);
    EXPECT_EQ(weapon->uses, 0);
}

TEST_F(WeaponTest, AttackCycleLastsOnePeriodWithTheClipSqueezedIntoTheAttackTime) {
    Person* duelist = Duelist();
    CountingWeapon* weapon = Arm<CountingWeapon>(*duelist);
    // Waits out the first period, so that what is measured below is one full cycle that starts
    // with the order.
    StepUntil([&] { return !weapon->inUse(); });
    ImprovedAnimator* animator = duelist->GetImprovedAnimator();
    ASSERT_FLOAT_EQ(weapon->attackAnimLen, AttackClip);

    weapon->Attack();
    EXPECT_TRUE(weapon->prepareToAttack);
    // The 0.8 s clip has to fit the attack time of 1/2 = 0.5 s, and 0.8 / 0.5 = 1.6.
    EXPECT_FLOAT_EQ(weapon->CalcAnimAttackSpeed(), 1.6f);

    int frame = 0, firstAttackFrame = -1, lastAttackFrame = -1, useFrame = -1;
    float attackSpeed = 0;
    // The frame limit ends the loop if the weapon never comes free, so the checks below fail
    // instead of the test hanging.
    while (weapon->inUse() && frame < 300) {
        Step();
        ++frame;
        if (animator->AttackPlaying()) {
            if (firstAttackFrame < 0) firstAttackFrame = frame;
            lastAttackFrame = frame;
            // Read only while the attack plays, because the animator has another speed in its
            // other states.
            attackSpeed = animator->GetAnimator()->Speed();
        }
        if (useFrame < 0 && weapon->uses == 1) useFrame = frame;
    }
    EXPECT_NEAR(frame * Frame, 1.0f, 2 * Frame);  // free again after 1/2 + 0.5 s
    EXPECT_FLOAT_EQ(attackSpeed, 1.6f);
    // Both end frames count, hence the + 1: an attack seen on frames 2 to 31 lasted 30 frames.
    EXPECT_NEAR((lastAttackFrame - firstAttackFrame + 1) * Frame, 0.5f, 2 * Frame);
    // The keyed moment half way through the clip comes a quarter second into the attack.
    EXPECT_NEAR((useFrame - firstAttackFrame) * Frame, 0.25f, 2 * Frame);
    EXPECT_EQ(weapon->uses, 1);
    EXPECT_FALSE(weapon->prepareToAttack);
    // Outside the attack the stored speed no longer applies.
    EXPECT_FLOAT_EQ(animator->GetAnimator()->Speed(), 1.f);
}

TEST_F(WeaponTest, AttackDuringTheAttackStateRestartsTheRechargeWithoutANewTrigger) {
    Person* duelist = Duelist();
    CountingWeapon* weapon = Arm<CountingWeapon>(*duelist);
    StepUntil([&] { return !weapon->inUse(); });
    ImprovedAnimator* animator = duelist->GetImprovedAnimator();

    weapon->Attack();
    StepUntil([&] { return animator->AttackPlaying(); });
    Step(6);  // 0.1 s into the attack, before its keyed moment
    // The event is due 0.4 / 1.6 = 0.25 s into the attack, so at 0.1 s the second order arrives
    // before the weapon has been used.
    ASSERT_TRUE(animator->AttackPlaying());
    weapon->Attack();
    // A trigger left set would wait for the return to Idle and then start a second attack that
    // nobody wants.
    EXPECT_FALSE(animator->GetAnimator()->GetBool(AnimationKey::Attack));

    int frames = 0, attackEntries = 0;
    // The attack is already playing here, so only a change from not playing to playing counts as a
    // new entry.
    bool wasPlaying = true;
    while (weapon->inUse() && frames < 300) {
        Step();
        ++frames;
        const bool playing = animator->AttackPlaying();
        if (playing && !wasPlaying) ++attackEntries;
        wasPlaying = playing;
    }
    EXPECT_NEAR(frames * Frame, 1.0f, 2 * Frame);  // a full period from the second order
    EXPECT_EQ(attackEntries, 0);
    // Two orders share the one running clip, whose single event gives a single use.
    EXPECT_EQ(weapon->uses, 1);
}

TEST_F(WeaponTest, WeaponWhoseAttackMomentNeverComesStaysInUse) {
    Person* duelist = Duelist();
    GameObject* object = GameObject::Create("mute", &duelist->transform());
    auto* weapon = object->AddComponent<CountingWeapon>();  // no animator: no clip, no event
    weapon->SetOwner(duelist);
    weapon->Attack();
    // 180 frames are 3 s, three times the period, so time alone does not free a weapon whose
    // attack moment is still owed.
    Step(180);
    EXPECT_TRUE(weapon->inUse());
    EXPECT_TRUE(weapon->prepareToAttack);
    EXPECT_EQ(weapon->uses, 0);
}

TEST_F(WeaponTest, RelayPassesOnlyEventCallsAndTheWeaponHearsOnlyAttackNames) {
    Person* duelist = Duelist();
    CountingWeapon* weapon = Arm<CountingWeapon>(*duelist);
    Step();
    // Switching the weapon off and on again must not subscribe it twice.
    weapon->SetEnabled(false);
    weapon->SetEnabled(true);
    weapon->SetEnabled(false);
    weapon->SetEnabled(true);
    AnimationEventHandler* relay = duelist->GetImprovedAnimator()->EventHandler();
    ASSERT_NE(relay, nullptr);

    // The weapon looks for "AttackEvent" inside the text: "SlimeAttackEvent2" contains it,
    // "AttackEndEvent" does not. The last row has the right text under another function name,
    // which the relay does not pass on.
    const struct {
        const char* function;
        const char* text;
        int uses;
    } cases[] = {{"Event", "AttackEvent", 1}, {"Event", "SlimeAttackEvent2", 1}, {"Event", "Jump", 0},
                 {"Event", "AttackEndEvent", 0}, {"Other", "AttackEvent", 0}};
    for (const auto& c : cases) {
        // Reset for each row, so a count of 2 would mean that the weapon is subscribed twice.
        weapon->uses = 0;
        relay->OnAnimationEvent({0, c.function, c.text});
        EXPECT_EQ(weapon->uses, c.uses) << c.function << " " << c.text;
    }

    weapon->SetEnabled(false);
    weapon->uses = 0;
    // Calls the relay's event directly, past its check of the function name, so only the weapon's
    // being switched off can keep the count at 0.
    relay->Event("AttackEvent");
    EXPECT_EQ(weapon->uses, 0);
}

TEST_F(WeaponTest, UpdateWeaponPointsTheRightAxisAlongTheAimOnBothFacings) {
    Person* duelist = Duelist();
    CountingWeapon* weapon = Arm<CountingWeapon>(*duelist);
    const struct {
        bool facingLeft;
        Vector2 dir;
    } cases[] = {{false, {1, 0}}, {false, {0.6f, 0.8f}}, {true, {-1, 0}}, {true, {-0.6f, -0.8f}}, {true, {0.6f, 0.8f}}};
    for (const auto& c : cases) {
        // The weapon hangs under the wielder, so a turn of the body also changes where a given
        // local angle points. UpdateWeapon has to allow for that, even in the last case, where the
        // aim is opposite to the facing.
        duelist->transform().SetLocalTurned(c.facingLeft);
        weapon->UpdateWeapon(c.dir);
        // The world axis is compared, not the local angle, since the same aim needs different
        // local angles on the two facings.
        const Vector3 right = weapon->transform().Right();
        EXPECT_NEAR(right.x, c.dir.x, 1e-4f) << c.facingLeft << " " << c.dir.x << "," << c.dir.y;
        EXPECT_NEAR(right.y, c.dir.y, 1e-4f) << c.facingLeft << " " << c.dir.x << "," << c.dir.y;
    }

    weapon->SetAllowRotating(false);
    // The angle left by the last case must survive the new aim below.
    const float angle = weapon->transform().LocalAngle();
    weapon->UpdateWeapon({0, -1});
    EXPECT_FLOAT_EQ(weapon->transform().LocalAngle(), angle);
}

TEST_F(WeaponTest, UpdateScaleKeepsTheWeaponsOwnSizeWhateverTheWielders) {
    Person* duelist = Duelist();
    CountingWeapon* weapon = Arm<CountingWeapon>(*duelist);
    weapon->UpdateScale(2);
    // The weapon's own size is 1 without an itemsize status. Under a wielder scaled by 2 it needs
    // a local scale of 1 / 2 = 0.5 to keep that size.
    EXPECT_FLOAT_EQ(weapon->transform().LocalScale().x, 0.5f);
    duelist->statusList.AddStatus(std::make_shared<VexCore::Status>(StatusType::itemsize, VexCore::Operation::sum, 3.f));
    weapon->UpdateScale(2);
    // The status makes the size 3, in place of the 1 used without it and not on top of it: 3 / 2 =
    // 1.5.
    EXPECT_FLOAT_EQ(weapon->transform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(weapon->transform().LocalScale().z, 1.5f);
}

TEST_F(WeaponTest, TemplateFieldsSetSoundRotationAndView) {
    catalogue.templates.Add("weapons/Quiet", nlohmann::json::parse(R"({"name": "Quiet",
        "components": [{"type": "Pistol", "autoPlaySound": false, "allowRotating": false, "viewEnabled": false},
                       {"type": "SpriteRenderer"}]})"));
    GameObject* object = catalogue.templates.Instantiate("weapons/Quiet");
    // Looked up by the base type, which also finds the Pistol the template asks for.
    auto* weapon = object->GetComponent<Weapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->AllowRotating());
    EXPECT_FALSE(weapon->ViewEnabled);
    Step();
    // Checked after a step, once the weapon has had a frame to carry its setting over to the
    // renderer.
    EXPECT_FALSE(object->GetComponent<SpriteRenderer>()->Enabled());
}

TEST_F(WeaponTest, ImprovedAnimatorSpeedsTriggersAndClips) {
    Person* duelist = Duelist();
    ImprovedAnimator* animator = duelist->GetImprovedAnimator();
    Animator* controller = animator->GetAnimator();
    EXPECT_TRUE(controller->KeepAnimatorControllerStateOnDisable());
    EXPECT_FLOAT_EQ(animator->GetClipLength("attack"), AttackClip);
    // An unknown clip reports a length of 1 and not 0, so the length cannot tell whether a clip
    // exists. GetClip can, as it returns null.
    EXPECT_FLOAT_EQ(animator->GetClipLength("swim"), 1.f);
    EXPECT_EQ(animator->GetClip("swim"), nullptr);
    EXPECT_TRUE(animator->HasAttackEvent());

    animator->SetAnimationSpeed(AnimationKey::Idle, 0.25f);
    Step();
    EXPECT_TRUE(animator->IsPlaying(AnimationKey::Idle));
    EXPECT_FLOAT_EQ(controller->Speed(), 0.25f);

    animator->Die();
    Step(2);  // the state changes after the frame's updates; its speed applies from the next
    ASSERT_TRUE(animator->IsPlaying(AnimationKey::Die));
    // The 0.25 was stored for Idle alone, so Die plays at the normal speed.
    EXPECT_FLOAT_EQ(controller->Speed(), 1.f);
    animator->Die();  // already dying: no trigger left waiting
    EXPECT_FALSE(controller->GetBool(AnimationKey::Die));
}

}  // namespace
