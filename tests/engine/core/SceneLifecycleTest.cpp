// The order of the lifecycle hooks as objects are created, activated, enabled, updated and
// destroyed, and what happens when a hook throws.

#include "engine/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/engine/support/Probe.h"
#include "tests/engine/support/SceneFrame.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

class SceneLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeActive(); }
    // One frame covers the waiting starts, the updates, the late updates and then the pending
    // destroys.
    void Frame() { RunSceneFrame(scene); }

    Scene scene;
    // Take returns the lines written since the last call and empties the journal, so each check
    // sees only what happened after the one before it.
    ProbeJournal journal;
};

// Awake and OnEnable run inside AddComponent, so a has both behind it before b exists. In a frame
// the phases are grouped instead: each phase finishes for all components before the next one
// starts.
TEST_F(SceneLifecycleTest, NewObjectAwakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* object = GameObject::Create("hero");
    object->AddComponent<Probe>("a");
    object->AddComponent<Probe>("b");
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

// The order follows when the components were added, not when their objects were created. s1
// therefore runs before f1 although first is the older object, and s2 does not join s1 on its
// object.
TEST_F(SceneLifecycleTest, UpdatesRunInCreationOrderAcrossObjects) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Probe>("s1");
    first->AddComponent<Probe>("f1");
    second->AddComponent<Probe>("s2");
    journal.Take();
    Frame();
    Frame();
    Lines lines = journal.Take();
    // The first frame also writes three Start lines. The last six lines are the second frame
    // alone: three updates and three late updates.
    EXPECT_THAT(Lines(lines.end() - 6, lines.end()),
                ElementsAre("s1.Update", "f1.Update", "s2.Update", "s1.LateUpdate", "f1.LateUpdate", "s2.LateUpdate"));
}

// With the object inactive, AddComponent runs no hook at all. Activation then delivers Awake and
// OnEnable within SetActive, and Start still waits for the frame.
TEST_F(SceneLifecycleTest, ComponentOnAnInactiveObjectWaitsForActivation) {
    GameObject* object = GameObject::Create("sleeper");
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>("a");
    Frame();
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_FALSE(probe->IsActiveAndEnabled());

    object->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable"));
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(SceneLifecycleTest, ComponentUnderAnInactiveParentWaitsForTheParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>("c");
    // ActiveSelf is the object's own flag and ActiveInHierarchy also needs every ancestor to be
    // active. Hooks follow the second.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_THAT(journal.Take(), IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("c.Awake", "c.OnEnable"));
}

// parent (P) - child (C) - grandchild (G), and an inactive second child (D).
class HierarchyActivationTest : public SceneLifecycleTest {
protected:
    // The base SetUp has to run first to make the scene active. The closing frame and Take use up
    // the Awake, OnEnable and Start lines, so a test sees only what it causes itself.
    void SetUp() override {
        SceneLifecycleTest::SetUp();
        parent = GameObject::Create("parent");
        child = GameObject::Create("child", &parent->transform());
        grandchild = GameObject::Create("grandchild", &child->transform());
        sleeper = GameObject::Create("sleeper", &parent->transform());
        // Switched off before its probe is added, so D has not even had its Awake when a test
        // begins.
        sleeper->SetActive(false);
        parent->AddComponent<Probe>("P");
        child->AddComponent<Probe>("C");
        grandchild->AddComponent<Probe>("G");
        sleeper->AddComponent<Probe>("D");
        Frame();
        journal.Take();
    }

    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    GameObject* sleeper = nullptr;
};

// The hooks run from the parent downwards. The descendants keep their own flags, which is how a
// later activation knows whom to bring back.
TEST_F(HierarchyActivationTest, DeactivatingAParentDisablesTheWholeActiveSubtree) {
    parent->SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("P.OnDisable", "C.OnDisable", "G.OnDisable"));
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());
    Frame();
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(HierarchyActivationTest, ReactivatingAParentEnablesTheSubtreeButNotAChildThatIsItselfInactive) {
    parent->SetActive(false);
    journal.Take();
    parent->SetActive(true);
    // No second Awake and no second Start; the sleeper was never awake and stays so.
    EXPECT_THAT(journal.Take(), ElementsAre("P.OnEnable", "C.OnEnable", "G.OnEnable"));
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("P.Update", "C.Update", "G.Update", "P.LateUpdate", "C.LateUpdate", "G.LateUpdate"));

    // The parent is active by now, so the sleeper's own flag was the last thing holding it back
    // and D gets its first Awake at once.
    sleeper->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("D.Awake", "D.OnEnable"));
}

// P must stay out of the journal, since a change of state travels down the hierarchy and not up.
TEST_F(HierarchyActivationTest, DeactivatingAChildLeavesTheParentAlone) {
    child->SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("C.OnDisable", "G.OnDisable"));
    // Under an inactive child, switching the grandchild changes nothing that runs.
    grandchild->SetActive(false);
    grandchild->SetActive(true);
    EXPECT_THAT(journal.Take(), IsEmpty());
    child->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("C.OnEnable", "G.OnEnable"));
}

// The parent is already active and the sleeper already inactive, so neither call changes a state,
// and hooks answer changes, not calls.
TEST_F(HierarchyActivationTest, SettingTheSameActiveFlagAgainCallsNothing) {
    parent->SetActive(true);
    sleeper->SetActive(false);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(SceneLifecycleTest, SetEnabledDisablesAndEnablesOnlyThatComponent) {
    GameObject* object = GameObject::Create();
    Probe* a = object->AddComponent<Probe>("a");
    object->AddComponent<Probe>("b");
    Frame();
    journal.Take();

    a->SetEnabled(false);
    // The repeated call changes nothing, so the journal holds a single OnDisable.
    a->SetEnabled(false);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable"));
    EXPECT_FALSE(a->IsActiveAndEnabled());
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("b.Update", "b.LateUpdate"));

    a->SetEnabled(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnEnable"));
    // a takes its old place ahead of b again. Enabling it must not put it at the end of the update
    // order.
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(SceneLifecycleTest, ADisabledComponentAwakesWithItsObjectButIsNotEnabled) {
    GameObject* object = GameObject::Create();
    object->SetActive(false);
    Probe* a = object->AddComponent<Probe>("a");
    // Awake depends only on the object being active, while OnEnable also needs the component's own
    // flag. Clearing the flag before activation separates the two.
    a->SetEnabled(false);
    object->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake"));
    Frame();
    EXPECT_THAT(journal.Take(), IsEmpty());
    a->SetEnabled(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnEnable"));
    // Start was still owed from the activation, and it comes in the first frame that finds the
    // component enabled.
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

// Only the second and third frames find the component enabled, so Update counts two. Switching it
// off and on between them must not bring back Awake or Start.
TEST_F(SceneLifecycleTest, StartWaitsUntilTheComponentIsEnabledAndRunsOnce) {
    GameObject* object = GameObject::Create();
    Probe* a = object->AddComponent<Probe>("a");
    a->SetEnabled(false);
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    a->SetEnabled(true);
    Frame();
    a->SetEnabled(false);
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(a->counts["Start"], 1);
    EXPECT_EQ(a->counts["Awake"], 1);
    EXPECT_EQ(a->counts["Update"], 2);
}

TEST_F(SceneLifecycleTest, ComponentsAddedDuringUpdateStartOnTheNextFrame) {
    GameObject* spawner = GameObject::Create("spawner");
    GameObject* other = GameObject::Create("other");
    // The action runs in every Update, so without this guard the second frame would add another b.
    // The lambda holds this local by reference, so it must outlive the frames run below.
    bool spawned = false;
    spawner->AddComponent<Probe>("a", Probe::Actions{{"Update", [&](Probe&) {
                                          if (spawned) return;
                                          spawned = true;
                                          other->AddComponent<Probe>("b");
                                      }}});
    journal.Take();
    // b wakes in the middle of the update pass but gets neither Update nor LateUpdate in this
    // frame, because it has not started yet.
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"));
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

// Three requests cover one component, twice through its object and once directly, and they must
// still end in one OnDisable and one OnDestroy.
TEST_F(SceneLifecycleTest, DestroyCallsOnDisableAndOnDestroyOnceEach) {
    GameObject* object = GameObject::Create();
    Probe* a = object->AddComponent<Probe>("a");
    Frame();
    journal.Take();
    GameObject::Destroy(object);
    GameObject::Destroy(object);
    GameObject::Destroy(a);
    EXPECT_THAT(journal.Take(), IsEmpty());  // deferred to the end of the frame
    Frame();
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    Frame();
    EXPECT_THAT(journal.Take(), IsEmpty());
}

// Teardown mirrors what was set up: OnDisable is owed only to a component that is enabled now, and
// OnDestroy only to one that had its Awake.
TEST_F(SceneLifecycleTest, DestroyCallsOnlyTheHooksThatMatchWhatRan) {
    GameObject* disabled = GameObject::Create("disabled");
    Probe* d = disabled->AddComponent<Probe>("d");
    // d was enabled on being added, so its OnDisable is written here and cleared by the Take
    // below. The destroy must not repeat it.
    d->SetEnabled(false);
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Probe>("i");
    journal.Take();

    GameObject::Destroy(disabled);
    GameObject::Destroy(inactive);
    Frame();
    // Awake ran but OnEnable did not: only OnDestroy. Never awake: nothing at all.
    EXPECT_THAT(journal.Take(), ElementsAre("d.OnDestroy"));
}

TEST_F(SceneLifecycleTest, FocusAndPauseReachActiveEnabledComponents) {
    GameObject* object = GameObject::Create();
    object->AddComponent<Probe>("a");
    Probe* b = object->AddComponent<Probe>("b");
    GameObject* inactive = GameObject::Create();
    inactive->SetActive(false);
    inactive->AddComponent<Probe>("i");
    b->SetEnabled(false);
    // Drops the lines from adding a and b and from disabling b, which leaves only the two
    // broadcasts to be checked.
    journal.Take();
    scene.BroadcastFocus(false);
    scene.BroadcastPause(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.FocusLost", "a.Pause"));
}

// A hook that throws is logged with the hook and the object named, and the same hook of the next
// component still runs.
class ThrowingHookTest : public SceneLifecycleTest, public ::testing::WithParamInterface<std::string> {};

// The test takes both objects through their whole life so that each hook in the list runs at least
// once. The failing probe comes first, with one neighbour on its own object and one on another, to
// show that neither loses its turn.
TEST_P(ThrowingHookTest, IsLoggedAndTheNextComponentStillRuns) {
    const std::string hook = GetParam();
    LogCapture log;
    GameObject* first = GameObject::Create("first");
    // Kept inactive until throwIn is set. On an active object AddComponent would already have run
    // Awake and OnEnable, and those two cases would never throw.
    first->SetActive(false);
    Probe* bad = first->AddComponent<Probe>("bad");
    bad->throwIn = hook;
    first->AddComponent<Probe>("sameObject");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Probe>("otherObject");
    first->SetActive(true);
    Frame();
    // The second frame runs Update and LateUpdate again after any failure in the first.
    Frame();
    GameObject::Destroy(first);
    GameObject::Destroy(second);
    Frame();

    const Lines lines = journal.Take();
    EXPECT_THAT(lines, ::testing::Contains("bad." + hook));
    EXPECT_THAT(lines, ::testing::Contains("sameObject." + hook));
    EXPECT_THAT(lines, ::testing::Contains("otherObject." + hook));
    // Later hooks of the failing component still run, too.
    EXPECT_THAT(lines, ::testing::Contains("bad.OnDestroy"));
    // The first text is the exception's own message. The second names the component type, the hook
    // and the object, so a log reader can find the culprit.
    EXPECT_TRUE(log.Has(LogType::Exception, "bad fails in " + hook));
    EXPECT_TRUE(log.Has(LogType::Exception, "Probe." + hook + " on first"));
    // Both objects must be gone even when OnDisable or OnDestroy threw during their removal.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// The last argument names each case after its hook, so a failure reads as .../OnDisable and not as
// a number. Such names must be unique and may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Hooks, ThrowingHookTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"),
                         [](const auto& info) { return info.param; });

// A failing hook does not switch its component off: three frames give three updates, three late
// updates and three logged exceptions.
TEST_F(SceneLifecycleTest, AThrowingUpdateIsLoggedEveryFrameAndKeepsRunning) {
    LogCapture log;
    GameObject* object = GameObject::Create("flaky");
    Probe* a = object->AddComponent<Probe>("a");
    a->throwIn = "Update";
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(a->counts["Update"], 3);
    EXPECT_EQ(a->counts["LateUpdate"], 3);
    EXPECT_EQ(log.Count(LogType::Exception), 3u);
}
