// Tweens in the running engine: stepped every frame after the updates and before LateUpdate, on
// scaled time unless unscaled.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/support/EngineFixture.h"

// Runs whole frames of the engine and reads transforms, either from a probe's LateUpdate or once
// the frames are over. The time scale is shared by the whole program, so TearDown sets it back to
// 1; otherwise the pause of one test would reach the next.
class TweenEngineTest : public EngineFixture {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        EngineFixture::TearDown();
    }
};

TEST_F(TweenEngineTest, TweenStartedInUpdateHasMovedByLateUpdate) {
    GameObject* object = GameObject::Create("mover");
    std::vector<float> seenLate;
    object->AddComponent<Probe>(
        "mover",
        Probe::Actions{{"Update",
                        [](Probe& p) {
                            // Only the first Update starts a move, so one tween runs through both
                            // frames.
                            if (p.counts["Update"] == 1) Tweens::Move(p.transform(), {4, 0, 0}, 1.f).SetEase(Ease::Linear);
                        }},
                       {"LateUpdate", [&](Probe& p) { seenLate.push_back(p.transform().Position().x); }}});
    Step(2, 0.25f);
    ASSERT_EQ(seenLate.size(), 2u);
    // A quarter of 4 units, already in the frame that started the tween.
    EXPECT_NEAR(seenLate[0], 1.f, 1e-4f);
    EXPECT_NEAR(seenLate[1], 2.f, 1e-4f);
}

TEST_F(TweenEngineTest, OnlyUnscaledTweensMoveWhileTheGameIsPaused) {
    Transform& scaled = GameObject::Create("scaled")->transform();
    Transform& unscaled = GameObject::Create("unscaled")->transform();
    Tweens::Move(scaled, {4, 0, 0}, 1.f).SetEase(Ease::Linear);
    Tweens::Move(unscaled, {4, 0, 0}, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    // Half a second of unscaled time passes, but no scaled time.
    Step(2, 0.25f);
    EXPECT_EQ(scaled.Position().x, 0.f);
    EXPECT_NEAR(unscaled.Position().x, 2.f, 1e-4f);
}
