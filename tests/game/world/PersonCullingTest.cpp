/*
 * Checks the grid that files actors by the cell they stand in, switches them on and off with the
 * camera area and answers area queries. Most tests drive a PersonCulling by hand: Insert,
 * UpdatePosition and Remove change the filing, and UpdateCulling or enough Step time makes a pass
 * over the camera area. The last ones let events and the actors' own frames do the filing. Cells
 * are 2 units wide, and expected cells are worked out from that.
 */
#include "game/world/PersonCulling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/EventManager.h"
#include "game/frame/ToolBox.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using VexCore::Person;
using Key = PersonCulling::CellKey;

// Returns the owner of the definition, which the test must hold while its actors are in use, since
// SetData is given only the raw pointer.
std::unique_ptr<PersonData> Definition(PersonType type) {
    auto data = std::make_unique<PersonData>();
    data->name = type == PersonType::hero ? "HeroData" : "SlimeData";
    data->type = {type};
    data->statusList.values.push_back(std::make_shared<VexCore::Status>(VexCore::StatusType::hp, VexCore::Operation::sum, 10.f));
    return data;
}

// Places the object before the Person is added, so the actor stands at its spot from the start.
// The actor has no definition until a test calls SetData.
Person* MakePerson(Vector2 at, const char* name = "actor") {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition({at.x, at.y, 0});
    return object->AddComponent<Person>();
}

bool Contains(const std::vector<Person*>& list, const Person* person) {
    return std::find(list.begin(), list.end(), person) != list.end();
}

// A cell number is the coordinate divided by 2 and rounded up, so cell n covers the values above
// 2(n - 1) up to and including 2n. For example 2 gives 1 but 2.1 gives 2, and -3.9 gives -1
// because -1.95 rounds up to -1.
TEST(PersonCullingKeysTest, CellsCoverHalfOpenIntervalsRoundingUp) {
    const struct {
        float x;
        int column;
    } cases[] = {{0.1f, 1}, {0.f, 0}, {-0.5f, 0}, {-2.f, -1}, {-3.9f, -1}, {-4.1f, -2}, {2.f, 1}, {2.1f, 2}, {-0.f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PersonCulling::toCellSize(c.x, 0).x, c.column) << c.x;
        EXPECT_EQ(PersonCulling::toCellSize(0, c.x).y, c.column) << c.x;
    }
    // The way back gives the upper corner of the cell, not its middle: cell 3 ends at 6 and cell
    // -2 at -4.
    EXPECT_EQ(PersonCulling::fromCellSize({3, -2}), (Vector2{6, -4}));
}

class PersonCullingTest : public ::testing::Test {
protected:
    PersonCullingTest() {
        scene.MakeActive();
        GameObject* eye = GameObject::Create("camera");
        camera = eye->AddComponent<Camera>();
        // 1280 x 720 and size 5: 17.8 x 10 units, enlarged by half: cells -7..7 by -4..4.
        camera->SetOrthographicSize(5);
        culling.Awake();
        // The first pass sets the camera area, which the tests need before they insert anybody.
        culling.UpdateCulling();
    }

    // Declared before the grid, so the grid is destroyed first and the scene outlives it.
    Scene scene;
    Camera* camera = nullptr;
    PersonCulling culling;
};

// Enlarged, the view reaches 13.3 units sideways and 7.5 up and down, which is 6.7 and 3.75 cells.
// Both round up, giving 7 and 4 cells on either side of the camera's own cell.
TEST_F(PersonCullingTest, TheCameraAreaIsItsViewEnlargedByHalf) {
    EXPECT_EQ(culling.CurCameraHashes(), (PersonCulling::CellRange{-7, 7, -4, 4}));
    camera->transform().SetPosition({20, -3, -10});
    // Worked out from where the camera is now, with no pass in between. The camera at (20, -3) is
    // in cell (10, -1), since -1.5 rounds up to -1.
    EXPECT_EQ(culling.getCameraHashes(), (PersonCulling::CellRange{10 - 7, 10 + 7, -1 - 4, -1 + 4}));
}

TEST_F(PersonCullingTest, OutsideIsOffAtOnceAndOnWithinOnePeriodWhenTheCameraComes) {
    Person* far = MakePerson({40, 0}, "far");
    Person* near = MakePerson({1, 1}, "near");
    culling.Insert(*far);
    culling.Insert(*near);
    // Insert itself decides the state: x = 40 is cell 20, beyond the last camera column 7, and no
    // pass has run since.
    EXPECT_FALSE(far->gameObject().ActiveSelf());
    EXPECT_TRUE(near->gameObject().ActiveSelf());

    camera->transform().SetPosition({40, 0, -10});
    // Two steps add up to 0.04 seconds, which is short of a period, so nothing switches yet. The
    // third brings the clock to 0.06 and sets off the pass.
    culling.Step(0.02f);
    culling.Step(0.02f);
    EXPECT_FALSE(far->gameObject().ActiveSelf());
    EXPECT_TRUE(near->gameObject().ActiveSelf());
    culling.Step(0.02f);
    EXPECT_TRUE(far->gameObject().ActiveSelf());
    EXPECT_FALSE(near->gameObject().ActiveSelf());
    // A long frame makes one pass, and the clock starts a full period again.
    camera->transform().SetPosition({0, 0, -10});
    culling.Step(1.f);
    EXPECT_TRUE(near->gameObject().ActiveSelf());
    EXPECT_FALSE(far->gameObject().ActiveSelf());
}

// The flag stops only the switching. The actor is filed like others, and its cell still turns
// active and inactive with the camera.
TEST_F(PersonCullingTest, ActorsCullingMayNotSwitchStayOnButAreFound) {
    Person* keeper = MakePerson({40, 0});
    keeper->canCullingSetActive = false;
    culling.Insert(*keeper);
    EXPECT_TRUE(keeper->gameObject().ActiveSelf());
    EXPECT_TRUE(Contains(culling.GetPersonsInArea({40, 0}, 1), keeper));
    // Nor when its cell is left by the camera.
    camera->transform().SetPosition({40, 0, -10});
    culling.UpdateCulling();
    camera->transform().SetPosition({0, 0, -10});
    culling.UpdateCulling();
    // Shows that the camera really left the cell, without which the check on the keeper would
    // prove nothing.
    EXPECT_FALSE(culling.Cell({20, 0})->Active());
    EXPECT_TRUE(keeper->gameObject().ActiveSelf());
}

// The radius is turned into whole cells: 3 units are 1.5 cells, rounded up to 2 on each side of
// the centre cell (1, 1), hence 5 by 5. Actors are not measured one by one, so the one at (5, 5)
// is found although it is more than 3 units away.
TEST_F(PersonCullingTest, AnAreaQueryOfRadiusThreeScansFiveByFiveCells) {
    // One actor in the middle of each cell from three to the left to three to the right of (1, 1).
    std::vector<Person*> persons;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) {
            // The middle of cell n is 2n - 1: dx = 0 gives 1 and dx = -3 gives -5, which is cell
            // -2.
            Person* p = MakePerson({2.f * (1 + dx) - 1, 2.f * (1 + dy) - 1});
            culling.Insert(*p);
            persons.push_back(p);
        }
    // This actor stands in cell (-2, -2), outside the queried block, so a list that kept it would
    // hold 26.
    std::vector<Person*> found{persons.front()};  // the list is cleared first
    culling.GetPersonsInArea({0.5f, 0.5f}, 3, found);
    EXPECT_EQ(found.size(), 25u);
    for (Person* p : persons) {
        const Key key = *culling.CellOf(*p);
        const bool inside = std::abs(key.x - 1) <= 2 && std::abs(key.y - 1) <= 2;
        EXPECT_EQ(Contains(found, p), inside) << key.x << ", " << key.y;
    }
    EXPECT_EQ(culling.GetPersonsInArea({0.5f, 0.5f}, 3).size(), 25u);
}

TEST_F(PersonCullingTest, MovesRemovalsAndClearKeepEveryCellConsistent) {
    Person* a = MakePerson({1, 1}, "a");
    Person* b = MakePerson({1.5f, 1}, "b");
    Person* c = MakePerson({1, 1.5f}, "c");
    for (Person* p : {a, b, c}) culling.Insert(*p);
    culling.Remove(*a);
    culling.Remove(*a);  // not filed any more: nothing happens
    c->transform().SetPosition({7, 7, 0});
    // Refiles the actor from its new position: 7 / 2 = 3.5 rounds up, so c goes from cell (1, 1)
    // to (4, 4).
    culling.UpdatePosition(*c);
    b->transform().SetPosition({1.9f, 1.9f, 0});
    culling.UpdatePosition(*b);  // same cell
    culling.Insert(*b);          // filed already: still once
    EXPECT_EQ(culling.Cell({1, 1})->Items().size(), 1u);
    EXPECT_EQ(culling.GetPersonsInArea({1, 1}, 0.5f), (std::vector<Person*>{b}));
    EXPECT_EQ(*culling.CellOf(*c), (Key{4, 4}));
    EXPECT_FALSE(culling.CellOf(*a));
    culling.Remove(*b);
    EXPECT_TRUE(culling.Cell({1, 1})->Items().empty());  // the cell stays
    EXPECT_EQ(culling.PersonCount(), 1u);

    culling.Clear();
    EXPECT_EQ(culling.CellCount(), 0u);
    EXPECT_TRUE(culling.GetPersonsInArea({7, 7}, 2).empty());
    EXPECT_TRUE(culling.CurCameraHashes().Empty());
    // An actor that is not filed gets filed by UpdatePosition, so actors can come back after Clear
    // without a new Insert.
    culling.UpdatePosition(*c);
    EXPECT_EQ(culling.GetPersonsInArea({7, 7}, 2), (std::vector<Person*>{c}));
}

// The actor is destroyed without Remove, so its cell still has an entry for it. Queries must pass
// over that entry, and it must no longer count once the camera area has reached the cell.
TEST_F(PersonCullingTest, ADestroyedActorThatNeverLeftIsSkippedAndDropped) {
    Person* gone = MakePerson({40, 0}, "gone");
    Person* stays = MakePerson({40, 0.5f}, "stays");
    culling.Insert(*gone);
    culling.Insert(*stays);
    GameObject::DestroyImmediate(&gone->gameObject());
    EXPECT_EQ(culling.GetPersonsInArea({40, 0}, 1), (std::vector<Person*>{stays}));
    camera->transform().SetPosition({40, 0, -10});
    culling.UpdateCulling();
    EXPECT_TRUE(stays->gameObject().ActiveSelf());
    EXPECT_EQ(culling.PersonCount(), 1u);
}

// A grid that told actors apart by slot index alone would take the new actor for the dead one and
// leave it in the old cell.
TEST_F(PersonCullingTest, ANewActorInTheSlotOfADestroyedOneTakesNothingOfItsPlace) {
    Person* gone = MakePerson({1, 1}, "gone");
    Person* neighbour = MakePerson({1, 1}, "neighbour");
    culling.Insert(*gone);
    culling.Insert(*neighbour);
    const ObjectId goneId = gone->Id();
    // Taken while the component still exists. Only the Person is destroyed below, and its object
    // lives on to carry the next one.
    GameObject& host = gone->gameObject();
    GameObject::DestroyImmediate(gone);
    // The object table hands the freed slot to the next object made.
    host.transform().SetPosition({7, 7, 0});
    Person* heir = host.AddComponent<Person>();
    // The rest means something only if the slot was really reused, so the test stops here
    // otherwise.
    ASSERT_EQ(heir->Id().index, goneId.index);
    culling.Insert(*heir);
    // Neighbour and heir: the entry of the destroyed actor is no longer counted.
    EXPECT_EQ(culling.PersonCount(), 2u);
    EXPECT_EQ(culling.Cell({1, 1})->Items().size(), 1u);
    EXPECT_EQ(culling.GetPersonsInArea({1, 1}, 0.5f), (std::vector<Person*>{neighbour}));
    EXPECT_EQ(*culling.CellOf(*heir), (Key{4, 4}));
    culling.Remove(*neighbour);
    EXPECT_TRUE(culling.Cell({1, 1})->Items().empty());
}

// Both actors stand at the same place, so only the type in their definitions can make the
// difference. The events reach the grid between OnEnable and OnDisable, and the last birth comes
// too late to be filed.
TEST_F(PersonCullingTest, BirthFilesEveryoneButTheHeroAndDeathTakesThemOut) {
    const auto monsterData = Definition(PersonType::monster);
    const auto heroData = Definition(PersonType::hero);
    Person* monster = MakePerson({1, 1}, "monster");
    monster->SetData(monsterData.get());
    Person* hero = MakePerson({1, 1}, "hero");
    hero->SetData(heroData.get());
    culling.OnEnable();
    EventManager::TriggerEvent(Events::PersonBorn{monster});
    EventManager::TriggerEvent(Events::PersonBorn{hero});
    EXPECT_TRUE(culling.CellOf(*monster));
    EXPECT_FALSE(culling.CellOf(*hero));
    EventManager::TriggerEvent(Events::PersonDie{monster});
    EXPECT_FALSE(culling.CellOf(*monster));
    culling.OnDisable();
    EventManager::TriggerEvent(Events::PersonBorn{monster});
    EXPECT_FALSE(culling.CellOf(*monster));
}

// Actors file themselves from their own frame, unless told not to.
class PersonCullingFrameTest : public EngineFixture {
protected:
    void TearDown() override {
        // The engine goes down first, so the registry and the grid in it are still there while
        // that happens.
        EngineFixture::TearDown();
        ToolBox::ResetForTests();
    }
};

// Nobody calls Insert here. The first frame files both actors in cell (1, 1), even the one that
// may not update. After the move to (5, 5), where 2.5 rounds up to 3, only the walker is refiled.
TEST_F(PersonCullingFrameTest, AnActorThatDoesNotUpdateItsCellStaysWhereItWasFiled) {
    ToolBox().Add(std::make_unique<PersonCulling>());
    PersonCulling& culling = *ToolBox::Get<PersonCulling>();
    culling.OnEnable();
    const auto data = Definition(PersonType::monster);
    Person* walker = MakePerson({1, 1}, "walker");
    Person* fixed = MakePerson({1, 1}, "fixed");
    fixed->canUpdateCulling = false;
    for (Person* p : {walker, fixed}) {
        p->SetData(data.get());
        // No camera here: culling must not switch them off before they walk.
        p->canCullingSetActive = false;
    }
    Step();
    EXPECT_EQ(*culling.CellOf(*walker), (Key{1, 1}));
    EXPECT_EQ(*culling.CellOf(*fixed), (Key{1, 1}));
    for (Person* p : {walker, fixed}) p->transform().SetPosition({5, 5, 0});
    Step();
    EXPECT_EQ(*culling.CellOf(*walker), (Key{3, 3}));
    EXPECT_EQ(*culling.CellOf(*fixed), (Key{1, 1}));
    culling.OnDisable();
}

}  // namespace
