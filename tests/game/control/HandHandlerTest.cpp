// The fake hand over a held weapon: an actor built from a template with its own hand sprite and a
// fake hand, and weapon objects announced through the actor's own weapon-change list.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Weapon.h"
#include "game/control/ControlComponents.h"
#include "game/control/HandHandler.h"
#include "game/entities/EntityComponents.h"
#include "game/entities/Person.h"
#include "tests/game/entities/PersonFixture.h"

namespace {

constexpr float Tolerance = 1e-4f;

class HandHandlerTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        RenderComponents::Register();
        EntityComponents::Register();
        ControlComponents::Register();
        // The handler's two fields name children of the same template: "hand" carries the sprite
        // renderer of the actor's own hand, "fakeHand" is a bare object that is switched on and
        // off.
        library.Add("actors/Hero", nlohmann::json::parse(R"({"name": "Hero",
            "components": [{"type": "Person"}, {"type": "HandHandler", "realHandRenderer": "hand", "fakeHand": "fakeHand"}],
            "children": [{"name": "hand", "components": [{"type": "SpriteRenderer"}]}, {"name": "fakeHand"}]})"));
        GameObject* actor = library.Instantiate("actors/Hero");
        person = actor->GetComponent<VexCore::Person>();
        person->SetData(MakeData("HeroData", {{VexCore::StatusType::hp, 30}, {VexCore::StatusType::team, 1}}, {PersonType::hero}));
        handler = actor->GetComponent<HandHandler>();
    }

    // A weapon object in the scene, with or without a "view" child 0.5 units to its right.
    Weapon* MakeWeapon(bool withView) {
        GameObject* object = GameObject::Create("weapon");
        // The child's name matters, since the handler is expected to pick "view" as the thing to
        // follow and to fall back to the weapon itself when there is none.
        if (withView) GameObject::Create("view", &object->transform())->transform().SetLocalPosition({0.5f, 0, 0});
        return object->AddComponent<Weapon>();
    }
    // Three things have to change together: the fake hand is off, the real hand is drawn, and
    // nothing is followed. If one lagged behind, the actor would show two hands or none.
    void ExpectEmptyHanded() {
        EXPECT_FALSE(handler->FakeHand()->ActiveSelf());
        EXPECT_TRUE(handler->RealHandRenderer()->Enabled());
        EXPECT_EQ(handler->FollowTransform(), nullptr);
    }

    TemplateLibrary library;
    VexCore::Person* person = nullptr;
    HandHandler* handler = nullptr;
};

TEST_F(HandHandlerTest, AnEmptyHandShowsTheActorsOwnHand) {
    ASSERT_NE(handler->RealHandRenderer(), nullptr);
    ASSERT_NE(handler->FakeHand(), nullptr);
    ExpectEmptyHanded();
}

TEST_F(HandHandlerTest, TheFakeHandSticksToTheHeldWeaponsPicture) {
    for (bool withView : {true, false}) {
        SCOPED_TRACE(withView ? "weapon with a view" : "weapon without a view");
        Weapon* weapon = MakeWeapon(withView);
        // Raising the callback directly stands for equipping, so the test needs no inventory or
        // weapon data.
        person->OnWeaponChange(weapon);
        EXPECT_TRUE(handler->FakeHand()->ActiveSelf());
        EXPECT_FALSE(handler->RealHandRenderer()->Enabled());
        Transform* expected = withView ? weapon->transform().Find("view") : &weapon->transform();
        EXPECT_EQ(handler->FollowTransform(), expected);

        // The weapon moves after it was announced, so the position read after the next frame shows
        // that the hand follows continuously and was not just placed once. With a view the hand
        // lands at 2 + 0.5 = 2.5, without one at 2.
        weapon->transform().SetPosition({2, -1, 0});
        Step();
        const Vector3 hand = handler->FakeHand()->transform().Position();
        EXPECT_NEAR(hand.x, withView ? 2.5f : 2.f, Tolerance);
        EXPECT_NEAR(hand.y, -1, Tolerance);

        // A null weapon means the hand is now empty. It is announced before the weapon object is
        // destroyed, so the handler has let go of the transform by then.
        person->OnWeaponChange(nullptr);
        ExpectEmptyHanded();
        GameObject::Destroy(&weapon->gameObject());
        Step();
    }
}

TEST_F(HandHandlerTest, ADisabledHandlerNoLongerFollowsWeaponChanges) {
    // Disabled before the announcement, so the weapon change finds no listening handler and the
    // empty-handed state from the start must remain.
    handler->SetEnabled(false);
    person->OnWeaponChange(MakeWeapon(true));
    ExpectEmptyHanded();
}

}  // namespace
