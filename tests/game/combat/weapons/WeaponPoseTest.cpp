#include "game/combat/AttackPose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Pistol.h"
#include "game/combat/Sword.h"
#include "game/entities/Person.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

constexpr Vector3 Rest{0.25f, 0, 0};

// The picture's place relative to where the template put it: its turn about the hand (degrees)
// and its shift along the aim (units).
struct Offset {
    float angle = 0;
    float shift = 0;
};

Offset OffsetOf(const Transform& view) {
    const Vector3 at = view.LocalPosition();
    return {view.LocalAngle(), at.x - Mathf::RotateAboutZ(Rest, view.LocalAngle()).x};
}

class WeaponPoseTest : public WeaponFixture {
protected:
    Person* Duelist() {
        return Fighter(MakeData("DuelistData", {{StatusType::hp, 10}, {StatusType::team, 1}, {StatusType::atk_spd, 2},
                                                {StatusType::recharge, 0.5f}}));
    }

    // A weapon of kind W whose picture is its "view" child, as the weapon templates have it.
    template <class W>
    W* ArmWithPicture(Person& fighter) {
        GameObject* object = GameObject::Create("weapon", fighter.ShootAnchor());
        GameObject* view = GameObject::Create("view", &object->transform());
        view->transform().SetLocalPosition(Rest);
        view->AddComponent<SpriteRenderer>();
        W* weapon = object->AddComponent<W>();
        weapon->SetAnimator(fighter.GetImprovedAnimator());
        weapon->SetOwner(&fighter);
        return weapon;
    }
};

struct MotionCase {
    const char* name;
    AttackPose::Motion motion;
    float liftBeforeBlow;   // at least this many degrees up before the blow (0: none at all)
    float pastAimAtBlow;    // at least this many degrees below the aim around the blow
    float kickAfterBlow;    // pulled back at least this far just after the blow
};
void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.name; }

class WeaponMotionTest : public WeaponPoseTest, public ::testing::WithParamInterface<MotionCase> {
protected:
    Weapon* Arm(Person& fighter, AttackPose::Motion motion) {
        switch (motion) {
            case AttackPose::Motion::Swing: return ArmWithPicture<Sword>(fighter);
            case AttackPose::Motion::Recoil: return ArmWithPicture<Pistol>(fighter);
            case AttackPose::Motion::None: break;
        }
        return ArmWithPicture<Weapon>(fighter);
    }
};

TEST_P(WeaponMotionTest, AnAttackMovesThePictureOntoTheBlowAndBackToRest) {
    const MotionCase& c = GetParam();
    Person* duelist = Duelist();
    Weapon* weapon = Arm(*duelist, c.motion);
    Transform* view = weapon->View();
    ASSERT_NE(view, nullptr);
    StepUntil([&] { return !weapon->inUse(); });
    EXPECT_EQ(view->LocalPosition(), Rest);
    EXPECT_EQ(view->LocalAngle(), 0.f);

    weapon->Attack();
    float highest = 0, lowest = 0, mostKick = 0, restlessBefore = 0;
    bool blown = false;
    int afterBlow = 0;
    while (weapon->inUse()) {
        Step();
        const Offset now = OffsetOf(*view);
        // Swinging about the hand keeps the picture at its distance from it.
        EXPECT_NEAR(std::hypot(view->LocalPosition().x - now.shift, view->LocalPosition().y), Rest.x, 1e-4f);
        if (!blown && !weapon->prepareToAttack) blown = true;
        if (!blown) {
            highest = std::max(highest, now.angle);
            restlessBefore = std::max(restlessBefore, std::fabs(now.shift));
        } else if (++afterBlow <= 3) {
            mostKick = std::max(mostKick, -now.shift);
        }
        lowest = std::min(lowest, now.angle);
    }
    EXPECT_TRUE(blown);
    // A case without a lift (or a strike past the aim, or a kick) has none at all.
    EXPECT_GE(highest, c.liftBeforeBlow);
    EXPECT_EQ(highest > 0, c.liftBeforeBlow > 0);
    EXPECT_LE(lowest, -c.pastAimAtBlow);
    EXPECT_EQ(lowest < 0, c.pastAimAtBlow > 0);
    EXPECT_GE(mostKick, c.kickAfterBlow);
    EXPECT_EQ(mostKick > 0, c.kickAfterBlow > 0);
    EXPECT_FLOAT_EQ(restlessBefore, 0.f) << "nothing is pulled back before the blow";

    // Back at rest once the attack is over.
    Step();
    EXPECT_EQ(view->LocalPosition(), Rest);
    EXPECT_EQ(view->LocalAngle(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponMotionTest,
                         ::testing::Values(MotionCase{"bladeSwings", AttackPose::Motion::Swing, 50, 30, 0},
                                           MotionCase{"gunKicksBack", AttackPose::Motion::Recoil, 0, 0, 0.08f},
                                           MotionCase{"plainStaysPut", AttackPose::Motion::None, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AttackPoseTest, TheBlowsMomentAndTheClipsEnds) {
    const float hitAt = 0.6f;
    const struct {
        const char* name;
        AttackPose::Motion motion;
        float progress;
        float angle;
        float shift;
    } cases[] = {
        {"swing at the start", AttackPose::Motion::Swing, 0, 0, 0},
        {"swing on the blow", AttackPose::Motion::Swing, hitAt, -AttackPose::FollowThrough, 0},
        {"swing at the end", AttackPose::Motion::Swing, 1, 0, 0},
        {"recoil just before the shot", AttackPose::Motion::Recoil, hitAt - 0.01f, 0, 0},
        {"recoil on the shot", AttackPose::Motion::Recoil, hitAt, AttackPose::Climb, -AttackPose::Kick},
        {"recoil at the end", AttackPose::Motion::Recoil, 1, 0, 0},
        {"outside the clip", AttackPose::Motion::Swing, 1.5f, 0, 0},
        {"before the clip", AttackPose::Motion::Recoil, -0.1f, 0, 0},
    };
    for (const auto& c : cases) {
        const AttackPose pose = AttackPose::At(c.motion, c.progress, hitAt);
        EXPECT_NEAR(pose.angle, c.angle, 1e-3f) << c.name;
        EXPECT_NEAR(pose.shift, c.shift, 1e-4f) << c.name;
    }
    // A blow on the clip's last moment strikes and ends there; one at its first still swings.
    EXPECT_NEAR(AttackPose::At(AttackPose::Motion::Swing, 1, 1).angle, -AttackPose::FollowThrough, 1e-3f);
    EXPECT_NEAR(AttackPose::At(AttackPose::Motion::Swing, 0.5f, 0).angle, AttackPose::At(AttackPose::Motion::Swing, 0.5f, 1e-3f).angle, 1e-3f);
}

TEST_F(WeaponPoseTest, ADyingWielderDropsItsWeaponToTheGroundAndItFades) {
    Weapon* weapon = nullptr;
    // Held from the start, as an actor's template holds it, so that the actor knows its weapon.
    Person* holder = Spawn(MakeData("HolderData", {{StatusType::hp, 10}, {StatusType::team, 1}}), {2, 3, 0}, [&](GameObject& body) {
        AddView(body);
        GameObject* hand = GameObject::Create("hand", &body.transform());
        hand->transform().SetLocalPosition({0.3f, 0.5f, 0});
        GameObject* object = GameObject::Create("weapon", &hand->transform());
        GameObject* view = GameObject::Create("view", &object->transform());
        view->transform().SetLocalPosition(Rest);
        view->AddComponent<SpriteRenderer>();
        weapon = object->AddComponent<Sword>();
    });
    ASSERT_EQ(holder->GetWeapon(), weapon);
    weapon->SetAnimator(holder->GetImprovedAnimator());
    weapon->SetOwner(holder);
    Step();
    Ref<Transform> view = weapon->View();
    const float heldAt = view->Position().y;
    const float heldAngle = view->LocalAngle();
    SpriteRenderer* picture = view->gameObject().GetComponent<SpriteRenderer>();

    holder->Kill();
    Step();
    EXPECT_TRUE(weapon->Dropped());
    // It no longer follows the aim.
    const float aimed = weapon->transform().LocalAngle();
    holder->SetWeaponDir({0, 1});
    EXPECT_EQ(weapon->transform().LocalAngle(), aimed);

    Step(static_cast<int>(DeathClip / Frame) - 4);
    ASSERT_TRUE(view) << "the picture lasts as long as the body";
    EXPECT_LT(view->Position().y, heldAt - 0.3f);
    EXPECT_NEAR(view->Position().y, 3.f, 0.05f) << "down at the wielder's feet";
    EXPECT_NEAR(view->LocalAngle(), heldAngle - 90, 1.f) << "lying, not upright";
    EXPECT_LT(picture->GetColor().a, 0.2f);
    Step(10);
    EXPECT_FALSE(view) << "gone with the body";
}

}  // namespace
