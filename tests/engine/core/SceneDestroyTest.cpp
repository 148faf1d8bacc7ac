// Destroy requests: at the end of the frame, after a delay of scaled time, whole trees,
// components alone, at once, and destroys requested by the destroy hooks themselves.

#include "engine/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/support/Probe.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Probes write their hooks to the fixture's journal as "label.Hook". Take hands over what has
// gathered and empties the journal, so a call just before the action under test drops the entries
// of the set-up.
class SceneDestroyTest : public EngineFixture {};

TEST_F(SceneDestroyTest, ARequestTakesEffectAtTheEndOfTheFrameAfterEveryPass) {
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Probe>("d");
    Ref<GameObject> ref(doomed);
    bool strike = false;
    // Made after doomed, so its probe updates later in the pass: doomed has had its own Update
    // when the request comes.
    GameObject* killer = GameObject::Create("killer");
    killer->AddComponent<Probe>("k", Probe::Actions{{"Update", [&](Probe&) {
                                        if (strike) GameObject::Destroy(ref.Get());
                                    }}});
    Step();
    journal.Take();
    strike = true;
    // TakeWithout below drops the FixedUpdate entries, so the expected list does not depend on how
    // many fixed steps this frame ran.
    Step();
    // The doomed object was already updated this frame; nothing of it runs after the request, and
    // its hooks come at the flush, after the late updates.
    EXPECT_THAT(journal.TakeWithout("FixedUpdate"), ElementsAre("d.Update", "k.Update", "k.LateUpdate", "d.OnDisable", "d.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(GetScene().ObjectCount(), 1u);
}

TEST_F(SceneDestroyTest, DelayCountsScaledTime) {
    GameObject* object = GameObject::Create("fading");
    Probe* probe = object->AddComponent<Probe>("f");
    Ref<GameObject> ref(object);
    GameObject::Destroy(object, 0.5f);
    EXPECT_FALSE(object->IsDestroyed());  // it goes on working while the delay runs

    // Step 30 would land on 0.5 s itself, where rounding decides, so the checks stand one step to
    // each side of it.
    Step(29);  // 0.483 s
    ASSERT_TRUE(ref);
    EXPECT_EQ(probe->counts["Update"], 29);
    Step(2);  // 0.517 s
    EXPECT_FALSE(ref);
}

TEST_F(SceneDestroyTest, DelayIsFrozenWhileTheTimeScaleIsZero) {
    GameObject* object = GameObject::Create("frozen");
    Ref<GameObject> ref(object);
    Step(10);
    GameObject::Destroy(object, 0.25f);
    Time::SetTimeScale(0);
    // Two seconds of steps add no scaled time, so none of the 0.25 s has been used up afterwards.
    Step(120);
    ASSERT_TRUE(ref);
    Time::SetTimeScale(2);
    Step(7);  // 7 / 30 s = 0.233 s of scaled time
    ASSERT_TRUE(ref);
    Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(SceneDestroyTest, DestroyingAParentTakesItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    GameObject* grandchild = GameObject::Create("grandchild", &child->transform());
    GameObject* bystander = GameObject::Create("bystander");
    parent->AddComponent<Probe>("P");
    child->AddComponent<Probe>("C");
    grandchild->AddComponent<Probe>("G");
    Ref<GameObject> childRef(child), grandchildRef(grandchild);
    journal.Take();

    GameObject::Destroy(parent);
    // Only the parent was named in the request, yet the mark reaches the whole tree at once,
    // before anything is freed.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(grandchild->IsDestroyed());
    EXPECT_TRUE(childRef);
    GetScene().FlushDestroyed();
    // Every OnDisable before any OnDestroy, parents before children.
    EXPECT_THAT(journal.Take(), ElementsAre("P.OnDisable", "C.OnDisable", "G.OnDisable", "P.OnDestroy", "C.OnDestroy", "G.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(GetScene().ObjectCount(), 1u);
    // Transforms are not part of this count: bystander still has one.
    EXPECT_EQ(GetScene().ComponentCount(), 0u);
    EXPECT_EQ(bystander->transform().ChildCount(), 0);
}

TEST_F(SceneDestroyTest, AChildMovedOutOfADyingTreeStillGoesAtTheEndOfTheFrame) {
    // Once it reads as destroyed it must really go, not linger unseen and never updated.
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    GameObject* shelter = GameObject::Create("shelter");
    child->AddComponent<Probe>("c");
    Ref<GameObject> childRef(child);
    journal.Take();
    GameObject::Destroy(parent);
    // From here on a walk down from parent no longer finds the child, so the flush cannot rely on
    // the tree alone.
    child->transform().SetParent(&shelter->transform());
    EXPECT_TRUE(child->IsDestroyed());
    GetScene().FlushDestroyed();
    EXPECT_FALSE(childRef);
    EXPECT_THAT(journal.Take(), ElementsAre("c.OnDisable", "c.OnDestroy"));
    EXPECT_EQ(GetScene().ObjectCount(), 1u);
    EXPECT_EQ(shelter->transform().ChildCount(), 0);
}

TEST_F(SceneDestroyTest, DestroyingAChildDetachesItFromItsParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("first", &parent->transform());
    GameObject* middle = GameObject::Create("middle", &parent->transform());
    GameObject::Create("last", &parent->transform());
    GameObject::Destroy(middle);
    Step();
    // The gap closes and the order holds: last moves from index 2 to index 1.
    ASSERT_EQ(parent->transform().ChildCount(), 2);
    EXPECT_EQ(parent->transform().GetChild(0)->gameObject().Name(), "first");
    EXPECT_EQ(parent->transform().GetChild(1)->gameObject().Name(), "last");
}

TEST_F(SceneDestroyTest, DestroyingAComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("holder");
    Probe* a = object->AddComponent<Probe>("a");
    Probe* b = object->AddComponent<Probe>("b");
    Step();
    journal.Take();
    Ref<Probe> aRef(a);
    GameObject::Destroy(a);
    // A component waiting for its end is no longer found.
    EXPECT_EQ(object->GetComponent<Probe>(), b);
    EXPECT_TRUE(aRef);
    GetScene().FlushDestroyed();
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(aRef);
    EXPECT_EQ(object->Components().size(), 2u);  // the transform and b
    EXPECT_EQ(GetScene().ComponentCount(), 1u);
    Step();
    EXPECT_THAT(journal.TakeWithout("FixedUpdate"), ElementsAre("b.Update", "b.LateUpdate"));
}

TEST_F(SceneDestroyTest, DestroyImmediateRunsTheHooksAndFreesAtOnce) {
    GameObject* object = GameObject::Create("now");
    GameObject* child = GameObject::Create("child", &object->transform());
    object->AddComponent<Probe>("a");
    Probe* c = child->AddComponent<Probe>("c");
    GameObject* other = GameObject::Create("other");
    Probe* o = other->AddComponent<Probe>("o");
    Ref<GameObject> ref(object), childRef(child);
    Ref<Probe> oRef(o);
    journal.Take();

    // Given a component, DestroyImmediate ends that component alone; other stays and just no
    // longer finds it. No flush is involved, so the handle is empty as soon as the call returns.
    GameObject::DestroyImmediate(o);
    EXPECT_THAT(journal.Take(), ElementsAre("o.OnDisable", "o.OnDestroy"));
    EXPECT_FALSE(oRef);
    EXPECT_EQ(other->GetComponent<Probe>(), nullptr);

    GameObject::DestroyImmediate(object);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GetScene().ObjectCount(), 1u);
    (void)c;
    Step();
    // The one object left has no probe, so not even a FixedUpdate entry may appear.
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(SceneDestroyTest, ADestroyHookMayDestroyAnotherObjectInTheSameFlush) {
    GameObject* later = GameObject::Create("later");
    later->AddComponent<Probe>("l");
    GameObject* now = GameObject::Create("now");
    now->AddComponent<Probe>("n");
    GameObject* first = GameObject::Create("first");
    // The probe writes its journal entry before it runs the action, so "f.OnDestroy" precedes the
    // entries of now. DestroyImmediate does its work inside the hook, while the request for later
    // only joins the waiting ones; the same FlushDestroyed call must pick it up rather than leave
    // it for the next frame.
    first->AddComponent<Probe>("f", Probe::Actions{{"OnDestroy", [&](Probe&) {
                                       GameObject::Destroy(later);
                                       GameObject::DestroyImmediate(now);
                                   }}});
    Ref<GameObject> laterRef(later), nowRef(now);
    journal.Take();

    GameObject::Destroy(first);
    GetScene().FlushDestroyed();
    EXPECT_THAT(journal.Take(), ElementsAre("f.OnDisable", "f.OnDestroy", "n.OnDisable", "n.OnDestroy", "l.OnDisable", "l.OnDestroy"));
    EXPECT_FALSE(laterRef);
    EXPECT_FALSE(nowRef);
    EXPECT_EQ(GetScene().ObjectCount(), 0u);
}

TEST_F(SceneDestroyTest, AHookThatDestroysPartOfItsOwnDyingTreeCallsNothingTwice) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>("c");
    // Strikes in the middle of the disable round: both hooks of the child run while the flush
    // still has the parent's tree in hand. The flush must then pass over the child, or c would get
    // its hooks twice. Without this action the order would be p.OnDisable, c.OnDisable,
    // p.OnDestroy, c.OnDestroy.
    parent->AddComponent<Probe>("p", Probe::Actions{{"OnDisable", [&](Probe&) { GameObject::DestroyImmediate(child); }}});
    journal.Take();
    GameObject::Destroy(parent);
    GetScene().FlushDestroyed();
    EXPECT_THAT(journal.Take(), ElementsAre("p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"));
    EXPECT_EQ(GetScene().ObjectCount(), 0u);
}

TEST_F(SceneDestroyTest, ATransformCannotBeDestroyedAlone) {
    LogCapture log;
    GameObject* object = GameObject::Create("kept");
    Ref<Transform> ref(&object->transform());
    // Both calls on the transform are refused: each logs an error and leaves the object as it was.
    GameObject::Destroy(&object->transform());
    GameObject::DestroyImmediate(&object->transform());
    // A null pointer is ignored without a log entry, which the count of 2 errors confirms.
    GameObject::Destroy(static_cast<Object*>(nullptr));
    Step();
    EXPECT_TRUE(ref);
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(SceneDestroyTest, ClearingTheSceneDestroysEverythingWithHooks) {
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("child", &parent->transform())->AddComponent<Probe>("c");
    GameObject::Create("other")->AddComponent<Probe>("o");
    // Left pending with 5 s to go, so that Clear meets a delayed request as well as live objects.
    GameObject::Destroy(parent, 5);
    journal.Take();
    GetScene().Clear();
    // The tree of parent is finished before other begins: c gets both of its hooks before o gets
    // any.
    EXPECT_THAT(journal.Take(), ElementsAre("c.OnDisable", "c.OnDestroy", "o.OnDisable", "o.OnDestroy"));
    EXPECT_EQ(GetScene().ObjectCount(), 0u);
    EXPECT_EQ(GetScene().ComponentCount(), 0u);
    // 400 steps are 6.67 s, well past the 5 s delay; a request that survived Clear would come due
    // here, with its object already freed.
    Step(400);  // the delayed request went with the scene
}
