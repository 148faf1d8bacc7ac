/*
 * Tests the visible side of combat: the pooled explosion, the blink on a hit, the team mark and
 * the collider that shifts with the view. Each effect is attached to a bare actor or a child of
 * it, driven by steps or by animation events sent by hand, and read back from the sprite or the
 * transform. Effects that follow the actor change in a frame update, so a Step has to come between
 * setting a value and checking it, while SetTeam and the explosion's events act at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/BlinkFX.h"
#include "game/combat/ExplosionFX.h"
#include "game/combat/FX.h"
#include "game/combat/SmartCollider.h"
#include "game/combat/TeamIndicator.h"
#include "game/entities/Person.h"
#include "tests/game/world/loot/PooledWorldFixture.h"

namespace {

using VexCore::Person;

class HitEffectsTest : public PooledWorldFixture {};

TEST_F(HitEffectsTest, ExplosionGoesBackToThePoolAtItsExplodeMoment) {
    ExplosionFX* explosion = FX::GrenadeExplosion({3, 4});
    EXPECT_EQ(explosion->transform().Position(), (Vector3{3, 4, 0}));
    auto* relay = explosion->gameObject().GetComponent<AnimationEventHandler>();
    // Other event names pass through the same relay and must not end the explosion.
    relay->OnEvent("AttackEvent");
    EXPECT_TRUE(explosion->gameObject().ActiveSelf());
    relay->OnEvent("Explode");
    EXPECT_FALSE(explosion->gameObject().ActiveSelf());
    // Freed, it no longer listens: the next use starts its own clip.
    EXPECT_EQ(FX::GrenadeExplosion({0, 0}), explosion);
    EXPECT_TRUE(explosion->gameObject().ActiveSelf());
}

TEST_F(HitEffectsTest, BlinkLastsItsTimeThenEndsAndRemovesItself) {
    Person* actor = Actor("Actor", 0, {0, 0, 0});
    GameObject* view = GameObject::Create("view", &actor->transform());
    auto* sprite = view->AddComponent<SpriteRenderer>();
    auto* blink = actor->gameObject().AddComponent<BlinkFX>();
    blink->Blink(Color::White(), 0.1f, 1);
    EXPECT_EQ(sprite->BlinkColor(), Color::White());
    EXPECT_EQ(sprite->BlinkStrength(), 1);
    // Three frames are 0.05 s of the 0.1 s, so the blink is still on; the five after them bring it
    // to 0.13 s, past its end.
    Step(3);
    EXPECT_EQ(sprite->BlinkStrength(), 1);
    Step(5);
    EXPECT_EQ(sprite->BlinkColor(), Color::Clear());
    EXPECT_EQ(sprite->BlinkStrength(), 0);
    // The component has removed itself, so a later blink needs a new one.
    EXPECT_EQ(actor->gameObject().GetComponent<BlinkFX>(), nullptr);
}

TEST_F(HitEffectsTest, TeamIndicatorTakesItsTeamsColourAndTheActorsWidth) {
    Person* actor = Actor("Actor", 0, {0, 0, 0});
    GameObject* mark = GameObject::Create("team", &actor->transform());
    auto* sprite = mark->AddComponent<SpriteRenderer>();
    auto* indicator = mark->AddComponent<TeamIndicator>();
    Step();
    // The scale follows from the actor's box: a width of 1 gives 5 across and half of that in
    // height.
    EXPECT_EQ(mark->transform().LocalScale(), (Vector3{5, 2.5f, 0}));  // unit box
    const struct {
        int team;
        Color color;
    } cases[] = {{0, Color::Green()}, {1, Color::Red()}, {2, Color::Blue()}};
    for (const auto& c : cases) {
        indicator->SetTeam(c.team);
        EXPECT_EQ(sprite->GetColor(), c.color) << c.team;
    }
    // Only teams 0 to 2 have a colour, and any other number throws instead of picking one.
    EXPECT_THROW(indicator->SetTeam(3), std::out_of_range);
}

TEST_F(HitEffectsTest, SmartColliderShiftsAgainstTheViewWhileMovingWithinItsLimits) {
    Person* actor = Actor("Actor", 0, {0, 0, 0});
    GameObject* body = GameObject::Create("body", &actor->transform());
    // The starting offset of 0.2 is kept, and each shift is counted from it.
    body->transform().SetLocalPosition({0, 0.2f, 0});
    body->AddComponent<SmartCollider>();
    Step();
    actor->SetViewDir({0, 1});
    Step();
    EXPECT_EQ(body->transform().LocalPosition(), (Vector3{0, 0.2f, 0}));  // standing still: no shift

    // Limits: the unit box / 2.5 = 0.4 on each axis.
    const struct {
        Vector2 view;
        Vector3 local;
    } cases[] = {{{0, 1}, {0, -0.2f, 0}}, {{0.3f, -0.1f}, {-0.3f, 0.3f, 0}}, {{-1, 0}, {-0.4f, 0.2f, 0}}};
    // The shift is limited to 0.4: looking up by 1 gives 0.2 - 0.4 = -0.2, while -0.1 is within
    // the limit and gives 0.2 + 0.1 = 0.3. In x, view 0.3 gives -0.3 and view -1 gives -0.4. Each
    // result starts from the offset of 0.2 again, so shifts do not add up from case to case.
    for (const auto& c : cases) {
        // Without a move direction there would be no shift, as the check above shows.
        actor->SetMoveDir(c.view);
        actor->SetViewDir(c.view);
        Step();
        EXPECT_NEAR(body->transform().LocalPosition().x, c.local.x, 1e-5f) << c.view.x << ", " << c.view.y;
        EXPECT_NEAR(body->transform().LocalPosition().y, c.local.y, 1e-5f) << c.view.x << ", " << c.view.y;
    }
}

}  // namespace
