// Objects kept over an actor: an actor whose picture is two units tall, and followers built from
// templates with their authored offsets.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlComponents.h"
#include "game/control/FollowObject.h"
#include "tests/game/entities/PersonFixture.h"

namespace {

using VexCore::Person;
using VexCore::StatusType;

constexpr float Tolerance = 1e-4f;

class FollowObjectTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        ControlComponents::Register();
        // 16 x 32 pixels at 16 per unit: a picture two units tall.
        auto tall = std::make_shared<Sprite>();
        // 32 pixels at 16 per unit make 2 units, and the pivot on the bottom edge puts that whole
        // height above the actor's origin. This is the 2 that the tests below expect as the view
        // offset.
        tall->rect = {0, 0, 16, 32};
        tall->pivot = {0.5f, 0};
        data = MakeData("SlimeData", {{StatusType::hp, 20}, {StatusType::team, 2}, {StatusType::spd, 1}});
        person = Spawn(data, {3, 4, 1}, [&](GameObject& object) {
            // The picture sits on a child named "view", added while the actor is being set up, so
            // its height is there to be measured before any follower is attached.
            GameObject::Create("view", &object.transform())->AddComponent<SpriteRenderer>()->SetSprite(tall);
        });
    }

    // The argument is one whole component object in JSON, spliced into the component list of a
    // small template. Calls reuse the same template name, so in a loop the later definition has to
    // take the place of the earlier one.
    FollowObject* MakeFollower(const std::string& fields) {
        library.Add("HPSlider", nlohmann::json::parse(R"({"name": "HPSlider", "components": [)" + fields + "]}"));
        return library.Instantiate("HPSlider")->GetComponent<FollowObject>();
    }
    static void ExpectAt(const GameObject& object, Vector3 expected) {
        const Vector3 at = object.transform().Position();
        EXPECT_NEAR(at.x, expected.x, Tolerance);
        EXPECT_NEAR(at.y, expected.y, Tolerance);
        EXPECT_NEAR(at.z, expected.z, Tolerance);
    }

    TemplateLibrary library;
    PersonData* data = nullptr;
    Person* person = nullptr;
};

TEST_F(FollowObjectTest, TheFollowerFloatsAboveTheActorsPictureOrAtItsAuthoredOffset) {
    ASSERT_NEAR(person->ViewOffset(), 2, Tolerance);
    struct Case {
        const char* fields;
        Vector2 offset;
    };
    // The height of the picture replaces the authored y unless needOffset is false: an authored 5
    // becomes 2 in the first case and stays 5 in the second. The authored x of 0.3 is kept in
    // both, and without an offset x is 0.
    for (const Case& c : {Case{R"({"type": "FollowObject", "offset": [0.3, 5]})", {0.3f, 2}},
                          Case{R"({"type": "FollowObject", "offset": [0.3, 5], "needOffset": false})", {0.3f, 5}},
                          Case{R"({"type": "FollowObject"})", {0, 2}}}) {
        SCOPED_TRACE(c.fields);
        FollowObject* follower = MakeFollower(c.fields);
        EXPECT_EQ(follower->FollowTo(*person), follower);
        EXPECT_NEAR(follower->offset.x, c.offset.x, Tolerance);
        EXPECT_NEAR(follower->offset.y, c.offset.y, Tolerance);
        ExpectAt(follower->gameObject(), {3 + c.offset.x, 4 + c.offset.y, 1});  // placed at once
        // The old follower is removed and a frame passes before the next case, so that one
        // follower at a time hangs on the actor.
        GameObject::Destroy(&follower->gameObject());
        Step();
    }
}

TEST_F(FollowObjectTest, ItKeepsUpWithTheActorAndItsUsersExtraOffsets) {
    FollowObject* follower = MakeFollower(R"({"type": "FollowObject"})")->FollowTo(*person);
    follower->SetOffset(0.5f, 0.25f);
    // The repeated call is deliberate: extra offsets add up instead of replacing each other, so
    // twice (0.5, 0.25) makes (1, 0.5).
    follower->SetOffset(0.5f, 0.25f);
    EXPECT_EQ(follower->additionalOffset, (Vector2{1, 0.5f}));
    person->transform().SetPosition({-2, 1, 1});
    Step();
    // x is -2 + 0 + 1 = -1 and y is 1 + 2 + 0.5 = 3.5: the actor's position, the picture offset
    // and the extra offset together.
    ExpectAt(follower->gameObject(), {-1, 3.5f, 1});
}

TEST_F(FollowObjectTest, ADetachedFollowerOrOneWhoseActorIsGoneStaysWhereItIs) {
    FollowObject* follower = MakeFollower(R"({"type": "FollowObject"})")->FollowTo(*person);
    follower->Detach();
    EXPECT_EQ(follower->Person(), nullptr);
    person->transform().SetPosition({10, 10, 0});
    Step();
    // Still at the actor's old place, 4 + 2 = 6 high, although the actor has moved to (10, 10).
    ExpectAt(follower->gameObject(), {3, 6, 1});

    // Following again places it at once at (10, 12, 0), before any frame passes. That is where it
    // has to remain when the actor is destroyed on the next line.
    follower->FollowTo(*person);
    GameObject::Destroy(&person->gameObject());
    Step(2);
    EXPECT_EQ(follower->Person(), nullptr);
    ExpectAt(follower->gameObject(), {10, 12, 0});
}

TEST_F(FollowObjectTest, ASizeChangeReadsTheOffsetAgainAndAGoneFollowerNoLongerListens) {
    FollowObject* follower = MakeFollower(R"({"type": "FollowObject"})")->FollowTo(*person);
    // The offset is spoiled by hand so that the 2 read back below can come only from the
    // size-change callback measuring the picture again.
    follower->offset.y = 0;
    person->OnSizeChanged();
    EXPECT_NEAR(follower->offset.y, 2, Tolerance);

    // Following another actor drops the first one's subscription too.
    Person* other = Spawn(data, {0, 0, 0});
    follower->FollowTo(*other);
    EXPECT_TRUE(person->OnSizeChanged.Empty());
    GameObject::Destroy(&follower->gameObject());
    Step();
    EXPECT_TRUE(other->OnSizeChanged.Empty()) << "the actor must not call a destroyed follower";
}

}  // namespace
