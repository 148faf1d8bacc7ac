/*
 * Exercises Ref, a weak handle that turns false once its object is gone instead of dangling. An
 * ObjectId pairs a slot index with a generation, so a slot handed to a new object does not satisfy
 * handles made for the old one. Scene objects stay reachable from Destroy until FlushDestroyed,
 * whereas a plain Object such as Thing leaves the moment its owner deletes it. Tests with scene
 * objects make their Scene active first, since GameObject::Create is given no scene.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/support/Probe.h"

namespace {
// An object outside the scene, as game code may make for things others refer to weakly.
struct Thing : Object {};

// An interface that is not itself an Object.
struct Damageable {
    virtual ~Damageable() = default;
    virtual int Health() const = 0;
};
// Has two bases, so its Damageable part generally lies at another address than its Component part.
// A Ref<Damageable> therefore has to hand back the converted pointer, not the plain address of the
// Object.
struct Target : Component, Damageable {
    int Health() const override { return 7; }
};
}  // namespace

TEST(RefTest, EmptyHandles) {
    Ref<Thing> none;
    Ref<Thing> null = nullptr;
    EXPECT_FALSE(none);
    EXPECT_FALSE(null);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_TRUE(none == null);
    EXPECT_TRUE(none == nullptr);
    EXPECT_FALSE(none.Id());
    Ref<Thing> fromNull(static_cast<Thing*>(nullptr));
    EXPECT_FALSE(fromNull);
}

TEST(RefTest, ValidUntilTheEndOfTheFrameOfTheDestroyRequest) {
    Scene scene;
    scene.MakeActive();
    GameObject* object = GameObject::Create("doomed");
    Probe* probe = object->AddComponent<Probe>();
    Ref<GameObject> objectRef(object);
    Ref<Probe> probeRef(probe);
    Ref<Transform> transformRef(&object->transform());

    // Only marks the object and its components; the memory stays until the flush, which is why the
    // raw pointers may still be used below.
    GameObject::Destroy(object);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_TRUE(probe->IsDestroyed());
    ASSERT_TRUE(objectRef);
    ASSERT_TRUE(probeRef);
    EXPECT_EQ(objectRef.Get(), object);
    EXPECT_EQ(probeRef->label, "probe");

    scene.FlushDestroyed();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(transformRef);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
}

TEST(RefTest, AReusedSlotDoesNotReviveAnOldHandle) {
    auto first = std::make_unique<Thing>();
    Ref<Thing> old(first.get());
    const ObjectId oldId = first->Id();
    // Frees the slot while old still names it. Nothing else may create an Object before second
    // does, or the slot could go elsewhere.
    first.reset();
    EXPECT_FALSE(old);

    auto second = std::make_unique<Thing>();
    // The freed slot is the first one handed out again; the generation tells the two apart.
    ASSERT_EQ(second->Id().index, oldId.index);
    EXPECT_NE(second->Id().generation, oldId.generation);
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    Ref<Thing> fresh(second.get());
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(old == fresh);
}

TEST(RefTest, AReusedSlotInTheSceneDoesNotReviveAnOldHandle) {
    Scene scene;
    scene.MakeActive();
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> oldObject(a);
    Ref<Transform> oldTransform(&a->transform());
    const ObjectId oldId = a->Id();
    GameObject::Destroy(a);
    scene.FlushDestroyed();

    GameObject* b = GameObject::Create("b");
    // Stops the test if the slot was not reused, as the checks below would then show nothing.
    ASSERT_EQ(b->Id().index, oldId.index);
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldTransform);
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST(RefTest, UpcastsAndComparesByIdentity) {
    Scene scene;
    scene.MakeActive();
    GameObject* object = GameObject::Create();
    Probe* probe = object->AddComponent<Probe>();
    Probe* other = object->AddComponent<Probe>();

    Ref<Probe> probeRef(probe);
    Ref<Component> asComponent = probeRef;
    Ref<Object> asObject = asComponent;
    EXPECT_EQ(asComponent.Get(), probe);
    EXPECT_EQ(asObject.Get(), probe);
    EXPECT_TRUE(asComponent == Ref<Component>(probe));
    EXPECT_FALSE(asComponent == Ref<Component>(other));
    EXPECT_TRUE(probeRef == probe);

    // Equal handles must also hash alike: asComponent and the fresh handle to probe collapse into
    // one entry, leaving two.
    std::unordered_set<Ref<Component>> set{asComponent, Ref<Component>(probe), Ref<Component>(other)};
    EXPECT_EQ(set.size(), 2u);

    GameObject::Destroy(probe);
    scene.FlushDestroyed();
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(asObject);
    EXPECT_TRUE(Ref<Component>(other));

    asComponent = other;
    asComponent.Reset();
    EXPECT_FALSE(asComponent);
}

TEST(RefTest, HandleToAnInterfaceThatIsNotAnObject) {
    Scene scene;
    scene.MakeActive();
    GameObject* object = GameObject::Create();
    Target* target = object->AddComponent<Target>();
    Ref<Damageable> ref(target);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Health(), 7);
    EXPECT_EQ(ref.Get(), static_cast<Damageable*>(target));

    GameObject::Destroy(object);
    scene.FlushDestroyed();
    EXPECT_FALSE(ref);
}

TEST(RefTest, EveryDestroyedObjectLeavesTheTable) {
    // Other objects may already be in the table, so the counts are measured against this start
    // value.
    const std::uint32_t before = ObjectTable::LiveCount();
    {
        Scene scene;
        scene.MakeActive();
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", &parent->transform());
        child->AddComponent<Probe>();
        parent->AddComponent<Probe>();
        EXPECT_EQ(ObjectTable::LiveCount(), before + 6);  // two objects, two transforms, two probes
        GameObject::Destroy(parent);
        scene.FlushDestroyed();
        EXPECT_EQ(ObjectTable::LiveCount(), before);
        // Created after the flush and never destroyed by hand: the Scene's destructor, run at the
        // closing brace, has to release it.
        GameObject::Create("left for the scene to clear");
    }
    EXPECT_EQ(ObjectTable::LiveCount(), before);
}
