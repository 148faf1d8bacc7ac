// The manager: stepping many tweens, ending the tweens of one target, callbacks that change the
// set of tweens while it steps, and its own end.

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

using Notes = std::vector<std::string>;

class TweenManagerTest : public TweenFixture {};

TEST_F(TweenManagerTest, KillTweensOfEndsOnlyThatTargetsTweens) {
    Transform& actor = NewTransform();
    Transform& other = NewTransform();
    Tween move = Tweens::Move(actor, {4, 0, 0}, 1.f).SetEase(Ease::Linear).OnKill([this] { notes.push_back("move"); });
    Tween scale = Tweens::Scale(actor, 3.f, 1.f).SetEase(Ease::Linear).OnKill([this] { notes.push_back("scale"); });
    Tween bystander = Tweens::Move(other, {4, 0, 0}, 1.f).SetEase(Ease::Linear);
    Step(0.25f);

    EXPECT_EQ(Tweens::KillTweensOf(actor), 2);
    EXPECT_EQ(notes, (Notes{"move", "scale"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 1);
    Step(0.25f);
    EXPECT_NEAR(actor.Position().x, 1.f, 1e-4f);
    EXPECT_NEAR(other.Position().x, 2.f, 1e-4f);
    EXPECT_EQ(Tweens::KillTweensOf(actor), 0);
}

TEST_F(TweenManagerTest, KillTweensOfWithCompleteLeavesEndValues) {
    Transform& actor = NewTransform();
    Tweens::Move(actor, {4, 0, 0}, 1.f).OnComplete([this] { notes.push_back("complete"); });
    Tweens::Scale(actor, 3.f, 1.f).SetDelay(2.f);
    Step(0.25f);
    EXPECT_EQ(manager.KillTweensOf(actor, true), 2);
    EXPECT_EQ(actor.Position().x, 4.f);
    EXPECT_EQ(actor.LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(notes, Notes{"complete"});
}

TEST_F(TweenManagerTest, CallbacksMayEndAndStartTweensWhileItSteps) {
    Transform& t = NewTransform();
    Tween later;
    Tween started;
    // Finishes on the first step and then ends a tween that comes later in the manager's list,
    // and starts a new one.
    Tweens::MoveY(t, 1.f, 0.1f).OnComplete([&] {
        later.Kill();
        started = Tweens::MoveZ(t, 4.f, 1.f).SetEase(Ease::Linear);
    });
    later = Tweens::MoveX(t, 4.f, 1.f).OnKill([this] { notes.push_back("later killed"); });
    // Ends itself from its own update, before it could complete.
    Tween quitter = Tweens::Scale(t, 2.f, 0.1f)
                        .OnUpdate([&] { quitter.Kill(); })
                        .OnComplete([this] { notes.push_back("quitter completed"); })
                        .OnKill([this] { notes.push_back("quitter killed"); });
    Step(0.5f);

    EXPECT_EQ(notes, (Notes{"later killed", "quitter killed"}));
    EXPECT_EQ(t.Position().x, 0.f);
    // The new tween waits for the next step.
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(t.Position().z, 0.f);
    Step(0.5f);
    EXPECT_NEAR(t.Position().z, 2.f, 1e-4f);
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, KillAllFromACallbackEndsEveryTweenOnce) {
    Transform& t = NewTransform();
    int kills = 0;
    for (int i = 0; i < 4; ++i) Tweens::MoveX(t, 1.f + i, 1.f).OnKill([&] { ++kills; });
    Tweens::MoveY(t, 1.f, 0.1f).OnComplete([this] { manager.KillAll(); });
    Step(0.5f);
    EXPECT_EQ(kills, 4);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST(TweenManagerLifeTest, FactoriesNeedACurrentManager) {
    Scene scene;
    scene.MakeActive();
    Transform& t = GameObject::Create("mover")->transform();
    Tween survivor;
    bool called = false;
    {
        TweenManager manager;
        manager.MakeCurrent();
        survivor = Tweens::Move(t, {1, 0, 0}, 1.f).OnKill([&] { called = true; });
    }
    // The manager went away: its tweens read ended, without their callbacks.
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(TweenManager::Current(), nullptr);
    EXPECT_THROW(Tweens::Move(t, {1, 0, 0}, 1.f), std::logic_error);
    EXPECT_EQ(Tweens::KillTweensOf(t), 0);
}
