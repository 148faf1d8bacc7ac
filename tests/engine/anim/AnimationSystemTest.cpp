/*
 * Drives several animators through AnimationSystem::Step and reads each one's event journal to see
 * who was stepped, in what order and with which of the two times. Other cases destroy an animator
 * in the middle of a step, drop the system while an actor lives on, and build an Animator from a
 * JSON template. The fixture makes its system current before each test, so MakeActor and the
 * templates work against it.
 */
#include "engine/anim/AnimationSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/anim/AnimationFixture.h"

namespace {
class AnimationSystemTest : public AnimationFixture {};

TEST_F(AnimationSystemTest, StepsEnabledAnimatorsOfActiveObjectsInCreationOrder) {
    std::vector<std::string> heard;
    Animator& first = MakeActor("spinner", "first");
    Animator& second = MakeActor("spinner", "second");
    Animator& third = MakeActor("spinner", "third");
    Animator& off = MakeActor("spinner", "off");
    Animator& hidden = MakeActor("spinner", "hidden");
    for (Animator* a : {&first, &second, &third, &off, &hidden})
        Journal(*a).onEvent = [&heard, a](const AnimationEventData&) { heard.push_back(a->gameObject().Name()); };
    // Re-enabling must not move an animator to the end of the order.
    first.SetEnabled(false);
    first.SetEnabled(true);
    off.SetEnabled(false);
    hidden.gameObject().SetActive(false);

    // The step reaches just the "Start" event at 0, as the next one is at 0.1 s, so each animator
    // that is stepped adds its name once.
    system->Step(0.01f, 0.01f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(system->AnimatorCount(), 3u);
}

TEST_F(AnimationSystemTest, UpdateModePicksScaledOrUnscaledTime) {
    Animator& game = MakeActor("actor", "game");
    Animator& menu = MakeActor("actor", "menu");
    menu.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    game.Play("Attack");
    menu.Play("Attack");
    // Step takes scaled time first, unscaled second. 0.35 s is past the event at 0.3 s and short
    // of the clip's end at 0.4 s.
    system->Step(0, 0.35f);  // paused game: only the menu's time runs
    EXPECT_TRUE(Journal(game).heard.empty());
    EXPECT_FLOAT_EQ(game.GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_EQ(Journal(menu).Take(), std::vector<std::string>{"AttackEvent"});
}

TEST_F(AnimationSystemTest, AnAnimatorDestroyedDuringAStepIsSkipped) {
    Animator& killer = MakeActor("actor", "killer");
    Animator& victim = MakeActor("actor", "victim");
    killer.Play("Attack");
    victim.Play("Attack");
    // The killer was created first, so its event fires before the victim's turn in the same step.
    // The victim reference dangles from here on, which is why only the count is checked.
    Journal(killer).onEvent = [&](const AnimationEventData&) { GameObject::DestroyImmediate(&victim.gameObject()); };
    system->Step(0.35f, 0.35f);
    EXPECT_EQ(system->AnimatorCount(), 1u);
}

TEST_F(AnimationSystemTest, TemplatesNameTheirController) {
    AnimationSystem::RegisterComponents();
    RenderComponents::Register();
    const nlohmann::json tree = {
        {"name", "Slime"},
        {"components",
         {{{"type", "SpriteRenderer"}},
          {{"type", "Animator"}, {"controller", "slime"}, {"speed", 2}, {"keepStateOnDisable", true}, {"updateMode", "unscaled"}}}}};
    GameObject* object = TemplateLibrary::Build(tree, nullptr, nullptr, "Slime");
    auto* animator = object->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->Controller(), system->Controllers().Get("slime"));
    EXPECT_FLOAT_EQ(animator->Speed(), 2);
    EXPECT_TRUE(animator->KeepAnimatorControllerStateOnDisable());
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(Shown(*animator), "slime/idle/0") << "the first frame shows before any update";

    // The controller has no file, and the failure must come out as a TemplateError naming both the
    // field and the file.
    const nlohmann::json bad = {{"name", "Ghost"}, {"components", {{{"type", "Animator"}, {"controller", "ghost"}}}}};
    try {
        TemplateLibrary::Build(bad, nullptr, nullptr, "Ghost");
        FAIL() << "built";
    } catch (const TemplateError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("field \"controller\""), std::string::npos) << what;
        EXPECT_NE(what.find("ghost.json"), std::string::npos) << what;
    }
}

TEST_F(AnimationSystemTest, DestroyingTheSystemLeavesAnimatorsSafe) {
    Animator& actor = MakeActor("actor");
    system.reset();
    EXPECT_EQ(AnimationSystem::Current(), nullptr);
    // Toggling the object runs the animator's disable and enable handling with no current system;
    // Advance is then called directly.
    actor.gameObject().SetActive(false);
    actor.gameObject().SetActive(true);
    actor.Advance(0.1f);
    EXPECT_EQ(StateName(actor), "Idle");
}
}  // namespace
