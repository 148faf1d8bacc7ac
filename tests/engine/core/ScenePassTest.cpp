// The per-frame passes walk only the enabled components, yet reach them as a walk over every
// component in creation order would: components switched on during a pass by a component before
// them get their turn in it, those before the one running wait for the next pass, and switching,
// destroying and re-creating in any order keeps the creation order.

#include "engine/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/engine/support/Probe.h"
#include "tests/engine/support/SceneFrame.h"

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

class ScenePassTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeActive(); }
    // A probe on an object of its own (it starts with the next frame).
    Probe* Started(const std::string& label) {
        GameObject* o = GameObject::Create(label);
        return o->AddComponent<Probe>(label);
    }
    Lines UpdatesOfOneFrame() {
        journal.Take();
        scene.RunUpdate();
        Lines updates;
        for (const std::string& line : journal.Take())
            if (line.ends_with(".Update")) updates.push_back(line.substr(0, line.size() - 7));
        scene.RunLateUpdate();
        scene.FlushDestroyed();
        journal.Take();
        return updates;
    }

    Scene scene;
    ProbeJournal journal;
};

TEST_F(ScenePassTest, AnObjectSwitchedOnDuringThePassIsUpdatedInItsTurnWhenItComesLater) {
    Probe* early = Started("early");
    Probe* switcher = Started("switcher");
    Probe* late = Started("late");
    RunSceneFrame(scene);
    early->gameObject().SetActive(false);
    late->gameObject().SetActive(false);
    switcher->actions["Update"] = [&](Probe&) {
        early->gameObject().SetActive(true);
        late->gameObject().SetActive(true);
    };
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("switcher", "late"));
    switcher->actions.clear();
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("early", "switcher", "late"));
}

TEST_F(ScenePassTest, ComponentsSwitchedOffOrDestroyedAheadOfThePassAreSkipped) {
    Probe* switcher = Started("switcher");
    Probe* off = Started("off");
    Probe* gone = Started("gone");
    Started("kept");
    RunSceneFrame(scene);
    switcher->actions["Update"] = [&](Probe&) {
        off->gameObject().SetActive(false);
        GameObject::DestroyImmediate(&gone->gameObject());
    };
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("switcher", "kept"));
    switcher->actions.clear();
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("switcher", "kept"));
    off->gameObject().SetActive(true);
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("switcher", "off", "kept"));
}

TEST_F(ScenePassTest, SwitchedOffTwiceOnAgainInOnePassItIsUpdatedOnce) {
    Probe* switcher = Started("switcher");
    Probe* flicker = Started("flicker");
    RunSceneFrame(scene);
    switcher->actions["Update"] = [&](Probe&) {
        for (int i = 0; i < 2; ++i) {
            flicker->gameObject().SetActive(false);
            flicker->gameObject().SetActive(true);
        }
    };
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("switcher", "flicker"));
}

// Random switching, destroying and creating between frames: every frame updates exactly the
// enabled components, in creation order.
TEST_F(ScenePassTest, ChurnKeepsCreationOrder) {
    struct Slot {
        std::string label;
        Ref<Probe> probe;
        int order;  // creation order of the probe now in the slot
    };
    std::vector<Slot> slots;
    int created = 0;
    auto create = [&](Slot& slot) {
        slot.probe = Started(slot.label);
        slot.order = created++;
    };
    for (int i = 0; i < 40; ++i) {
        slots.push_back({"p" + std::to_string(i), nullptr, 0});
        create(slots.back());
    }
    RunSceneFrame(scene);
    RandomSource random(5);
    for (int frame = 0; frame < 60; ++frame) {
        for (Slot& slot : slots) {
            const int roll = random.Range(0, 10);
            Probe* p = slot.probe.Get();
            if (roll == 0) {
                GameObject::DestroyImmediate(&p->gameObject());
                create(slot);
            } else if (roll <= 2) {
                p->gameObject().SetActive(!p->gameObject().ActiveSelf());
            } else if (roll == 3) {
                p->SetEnabled(!p->Enabled());
            }
        }
        // Those created or switched on since the last frame start first and are updated too.
        std::vector<const Slot*> expected;
        for (const Slot& slot : slots)
            if (slot.probe->IsActiveAndEnabled()) expected.push_back(&slot);
        std::sort(expected.begin(), expected.end(), [](const Slot* x, const Slot* y) { return x->order < y->order; });
        Lines labels;
        for (const Slot* slot : expected) labels.push_back(slot->label);
        ASSERT_EQ(UpdatesOfOneFrame(), labels) << "frame " << frame;
    }
}

// The passes call only the hooks a component's type defines, found through every class between
// it and Component; a component made without its type known is visited by every pass.
struct CountsUpdates : Component {
    void Update() override { ++updates; }
    int updates = 0;
};
struct InheritsUpdates : CountsUpdates {};
struct NoFrameHooks : Component {
    void OnEnable() override {}
};

TEST_F(ScenePassTest, HooksComeFromEveryBaseClassAndUnknownTypesAreVisitedByEveryPass) {
    EXPECT_EQ(Component::FrameHooksOf<NoFrameHooks>(), 0);
    EXPECT_EQ(Component::FrameHooksOf<InheritsUpdates>(), Component::UpdateHook);
    EXPECT_EQ(Component::FrameHooksOf<Probe>(), Component::AllFrameHooks);

    Probe* first = Started("first");
    GameObject* o = GameObject::Create("counters");
    auto* typed = o->AddComponent<InheritsUpdates>();
    o->AddComponent<NoFrameHooks>();
    auto* untyped = static_cast<InheritsUpdates*>(o->AddComponent(std::make_unique<InheritsUpdates>()));
    Started("last");
    EXPECT_EQ(typed->FrameHooks(), Component::UpdateHook);
    EXPECT_EQ(untyped->FrameHooks(), Component::AllFrameHooks);

    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("first", "last"));
    // Switched off and on from a pass, they keep their turn.
    first->actions["Update"] = [&](Probe&) {
        o->SetActive(false);
        o->SetActive(true);
    };
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("first", "last"));
    EXPECT_EQ(typed->updates, 2);
    EXPECT_EQ(untyped->updates, 2);
}

}  // namespace
