/*
 * Checks how a component type with a single shared instance is found, created and given up.
 * Instance() is expected to reuse an active component in the scene, to make an object for one when
 * there is none, and to return null once the instance was destroyed. That last state is kept per
 * type, outside the scene, so the fixture clears it for both holder types around each test.
 */
#include "game/frame/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

class Holder : public Singleton<Holder> {};
class OtherHolder : public Singleton<OtherHolder> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        Holder::ResetForTests();
        OtherHolder::ResetForTests();
    }
    void TearDown() override {
        // Clearing the scene destroys any holder left in it, which can mark its type as destroyed,
        // so the resets come after it.
        scene.Clear();
        Holder::ResetForTests();
        OtherHolder::ResetForTests();
    }
    Scene scene;
};

TEST_F(SingletonTest, CreatesOneObjectNamedAfterTheType) {
    Holder* holder = Holder::Instance();
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ("Holder[S]", holder->gameObject().Name());
    EXPECT_EQ(holder, Holder::Instance());
    EXPECT_EQ(holder, Holder::ins());
    EXPECT_EQ(1u, scene.FindObjectsOfType<Holder>().size());
}

TEST_F(SingletonTest, UsesTheComponentAlreadyInTheScene) {
    Holder* placed = scene.CreateObject("Placed")->AddComponent<Holder>();
    EXPECT_EQ(placed, Holder::Instance());
    EXPECT_EQ(nullptr, scene.Find("Holder[S]"));
}

TEST_F(SingletonTest, AnInactiveComponentDoesNotCount) {
    GameObject* hidden = scene.CreateObject("Hidden");
    hidden->SetActive(false);
    Holder* inactive = hidden->AddComponent<Holder>();

    Holder* found = Holder::Instance();
    EXPECT_NE(inactive, found);
    EXPECT_EQ("Holder[S]", found->gameObject().Name());
}

TEST_F(SingletonTest, ReturnsNothingOnceDestroyed) {
    Holder* holder = Holder::Instance();
    // The second type gets its instance before the first is destroyed, so the last check can tell
    // a flag per type from a shared one.
    ASSERT_NE(nullptr, OtherHolder::Instance());
    GameObject::DestroyImmediate(&holder->gameObject());

    EXPECT_EQ(nullptr, Holder::Instance());
    EXPECT_EQ(nullptr, Holder::ins());
    EXPECT_TRUE(scene.FindObjectsOfType<Holder>().empty()) << "no replacement was created";
    EXPECT_NE(nullptr, OtherHolder::Instance()) << "each type keeps its own flag";
}

}  // namespace
