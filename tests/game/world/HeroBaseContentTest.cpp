// The shipped hero base and the templates its actors are made of, loaded the way the game loads
// them: the map holds an area for every kind, the areas stand on floor, and each template carries
// what its behaviour, weapon or bullet needs to act.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"
#include "game/GameComponents.h"
#include "game/behaviour/FrogMonster.h"
#include "game/behaviour/Hopper.h"
#include "game/behaviour/Slime.h"
#include "game/behaviour/StateMachine.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/Bullet.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/Pistol.h"
#include "game/combat/hero/KnifeWeapon.h"
#include "game/combat/hero/SummonStaff.h"
#include "game/combat/monster/HamsterWeapon.h"
#include "game/combat/Weapon.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/items/Database.h"
#include "game/items/DatabaseTool.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/LevelMap.h"
#include "game/world/Loot.h"
#include "game/world/PetSpawner.h"
#include "game/world/SpawnArea.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using VexCore::Person;

bool Has(const std::vector<PersonType>& types, PersonType type) { return std::find(types.begin(), types.end(), type) != types.end(); }

// The names of the events of the first clip of the controller whose name holds `pref`, in time order.
std::vector<std::string> ClipEvents(const ImprovedAnimator& animator, const std::string& pref) {
    std::vector<std::string> names;
    if (const AnimationClip* clip = animator.GetClip(pref))
        for (const AnimationEventData& e : clip->events) names.push_back(e.stringParameter);
    return names;
}

bool Sends(const std::vector<std::string>& events, const std::string& name) {
    return std::find(events.begin(), events.end(), name) != events.end();
}

// The game's scene: its services over the shipped catalogue and the hero base under the level
// holder, built as a run of the game builds them.
class HeroBaseContent : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameComponents();
        GameObject::Create("Database")->AddComponent<Database>();
        resolver = GameObject::Create("ToolsResolver")->AddComponent<ToolsResolver>();
        ASSERT_EQ(resolver->StartupFailure(), "");
        GameObject* holder = GameObject::Create("LevelHolder");
        GoFabric::Instance()->SetLevelRoot(&holder->transform());
        level = LevelMap::Build(LevelMap::HeroBaseFile(), &holder->transform());
        level->GetComponentsInChildren(areas, true);
    }
    void TearDown() override {
        ToolBox::ResetForTests();
        EngineFixture::TearDown();
    }

    GameObject* Instantiate(const std::string& name) { return TemplateLibrary::Default().Instantiate(name); }
    const std::vector<std::unique_ptr<PersonData>>& Persons() const { return FabricDataTool::Instance()->persons; }
    const std::vector<std::unique_ptr<ItemData>>& Items() const { return FabricDataTool::Instance()->items; }

    ToolsResolver* resolver = nullptr;
    GameObject* level = nullptr;
    std::vector<SpawnArea*> areas;
};

TEST_F(HeroBaseContent, EveryKindOfTheMeadowAndTheSwampHasAnAreaStandingOnFloorOfItsOwn) {
    std::set<std::string> spawned;
    std::vector<BoundsInt> taken;
    for (SpawnArea* area : areas) {
        for (const SpawnPerson& entry : area->Spawners()) spawned.insert(entry.id->name);
        // The pet spawner only lends its grid to the pets' paths; water and walls may lie in it.
        if (dynamic_cast<PetSpawner*>(area)) continue;
        SCOPED_TRACE(area->gameObject().Name());
        ASSERT_FALSE(area->Spawners().empty());
        // Every cell of its rectangle is floor, so each can take an actor and be walked.
        const std::size_t free = area->GetFreeCells().size();
        const BoundsInt bounds = area->SpawnerBounds();
        EXPECT_EQ(Vector2(static_cast<float>(bounds.size.x), static_cast<float>(bounds.size.y)), area->size);
        EXPECT_EQ(free, static_cast<std::size_t>(bounds.size.x * bounds.size.y));
        for (const BoundsInt& other : taken) {
            const bool apart = bounds.position.x + bounds.size.x <= other.position.x || other.position.x + other.size.x <= bounds.position.x ||
                               bounds.position.y + bounds.size.y <= other.position.y || other.position.y + other.size.y <= bounds.position.y;
            EXPECT_TRUE(apart) << "shares cells with the area at (" << other.position.x << ", " << other.position.y << ")";
        }
        taken.push_back(bounds);
    }
    // A skin's hero comes in through the hero's own spawner.
    std::set<std::string> skins;
    for (const HeroSkin& skin : DatabaseTool::SkinData().skins) skins.insert(skin.personDataName);
    for (const auto& person : Persons()) {
        if (person->GetZoneFromId() <= 2 && !skins.count(person->name)) {
            EXPECT_TRUE(spawned.count(person->name)) << person->name << " has no area";
        }
    }
}

TEST_F(HeroBaseContent, WaterPondsAndWallsBlockWalkingAndOnlyWallsStopBullets) {
    Tilemap* ground = level->transform().Find(LevelMap::GroundLayer)->gameObject().GetComponent<Tilemap>();
    ASSERT_TRUE(ground);
    EXPECT_FALSE(ground->gameObject().GetComponent<TilemapCollider2D>());
    for (const char* name : {"Water", "Ponds", "Walls"}) {
        SCOPED_TRACE(name);
        Transform* node = level->transform().Find(name);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->gameObject().GetComponent<TilemapCollider2D>());
        EXPECT_EQ(node->gameObject().Tag(), std::string(name) == "Walls" ? "wall" : "Untagged");
        // Floor never lies under water or a wall: the areas' path grids would walk through them.
        const Tilemap* blocking = node->gameObject().GetComponent<Tilemap>();
        const BoundsInt b = blocking->CellBounds();
        for (int x = b.position.x; x < b.position.x + b.size.x; ++x)
            for (int y = b.position.y; y < b.position.y + b.size.y; ++y)
                if (blocking->HasTile({x, y, 0})) {
                    ASSERT_FALSE(ground->HasTile({x, y, 0})) << "floor under " << name << " at " << x << ", " << y;
                }
    }
}

TEST_F(HeroBaseContent, TheBaseComesAliveWithTheHeroAndTheFirstOfEveryKind) {
    LogCapture log;
    Step(3);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0u) << (log.entries.empty() ? "" : log.entries.front().text);
    for (SpawnArea* area : areas) {
        SCOPED_TRACE(area->gameObject().Name());
        std::map<const PersonData*, int> alive;
        std::vector<Person*> children;
        area->gameObject().GetComponentsInChildren(children, true);  // culling switches far actors off
        for (Person* person : children) {
            // The healer is made from its template alone, without a definition.
            ++alive[person->Data()];
            const Vector3 p = person->transform().Position();
            const BoundsInt b = area->SpawnerBounds();
            EXPECT_TRUE(p.x >= b.position.x && p.x <= b.position.x + b.size.x && p.y >= b.position.y && p.y <= b.position.y + b.size.y)
                << person->gameObject().Name() << " stands outside its area";
        }
        // The first fill makes half of each entry's count, rounded up.
        for (const SpawnPerson& entry : area->Spawners()) {
            const bool healer = Has(entry.id->type, PersonType::healer);
            EXPECT_EQ(alive[healer ? nullptr : entry.id], (entry.count + 1) / 2) << entry.id->name;
        }
    }
}

TEST_F(HeroBaseContent, EveryActorTemplateCarriesTheAnimationItsBehaviourListensTo) {
    for (const auto& data : Persons()) {
        SCOPED_TRACE(data->name);
        GameObject* actor = Instantiate(data->actorPrefab);
        Transform* view = actor->transform().Find("view");
        ASSERT_TRUE(view);
        const Animator* animator = view->gameObject().GetComponent<Animator>();
        const ImprovedAnimator* improved = view->gameObject().GetComponent<ImprovedAnimator>();
        ASSERT_TRUE(animator && improved && view->gameObject().GetComponent<AnimationEventHandler>());
        const AnimatorController& controller = *animator->Controller();
        for (const char* trigger : {"Attack", "Die"}) {
            const int index = controller.ParameterIndex(Animator::StringToHash(trigger));
            ASSERT_GE(index, 0) << trigger;
            EXPECT_EQ(controller.Parameters()[static_cast<std::size_t>(index)].type, AnimatorParameterType::Trigger) << trigger;
            EXPECT_GE(controller.StateIndex(0, Animator::StringToHash(trigger)), 0) << trigger;
        }
        const int speed = controller.ParameterIndex(Animator::StringToHash("Speed"));
        ASSERT_GE(speed, 0);
        EXPECT_EQ(controller.Parameters()[static_cast<std::size_t>(speed)].type, AnimatorParameterType::Float);

        // Creatures act through a behaviour; resources, the healer and the portal only stand.
        const StateMachine* machine = actor->GetComponent<StateMachine>();
        EXPECT_EQ(machine != nullptr, Has(data->type, PersonType::monster));
        const std::vector<std::string> attack = ClipEvents(*improved, "attack");
        bool armed = false;
        for (const auto& item : data->items) armed |= item->Equipped() && item->Data()->CanEquip();
        // A monster's hidden weapon strikes on the actor's own attack clip.
        if (armed && machine) {
            EXPECT_TRUE(Sends(attack, "AttackEvent"));
        }
        if (dynamic_cast<const FrogMonster*>(machine)) {
            EXPECT_TRUE(Sends(attack, "Aim"));
            EXPECT_TRUE(Sends(attack, "AttackEndEvent")) << "a frog's attack would never end";
        }
        if (dynamic_cast<const Hopper*>(machine)) {
            ASSERT_TRUE(Sends(attack, "Jump") && Sends(attack, "Landing"));
            EXPECT_LT(std::find(attack.begin(), attack.end(), "Jump"), std::find(attack.begin(), attack.end(), "Landing"));
        }
        if (dynamic_cast<const Slime*>(machine)) {
            EXPECT_TRUE(Sends(attack, "Landing"));
        }
        GameObject::DestroyImmediate(actor);
    }
}

TEST_F(HeroBaseContent, EveryWeaponStrikesOnItsOwnClipAndEveryShotIsAPooledBody) {
    for (const auto& data : Items()) {
        const bool weaponKind = std::find(data->type.begin(), data->type.end(), ItemType::weapon) != data->type.end();
        if (data->prefab.empty() || !weaponKind) continue;
        SCOPED_TRACE(data->name);
        GameObject* object = Instantiate(data->prefab);
        const Weapon* weapon = object->GetComponent<Weapon>();
        ASSERT_TRUE(weapon);
        // A weapon held in view plays its own animator, so a hero's weapon strikes on its own clip.
        const ImprovedAnimator* animator = object->GetComponent<ImprovedAnimator>();
        ASSERT_TRUE(animator && object->GetComponent<AnimationEventHandler>());
        EXPECT_TRUE(Sends(ClipEvents(*animator, "attack"), "AttackEvent"));
        // A weapon with ammunition shoots it (a gun, or a hamster's spit); one without has nothing
        // to shoot.
        const ItemData* ammunition = data->consumeItem.itemData;
        const bool shoots = dynamic_cast<const Pistol*>(weapon) || dynamic_cast<const KnifeWeapon*>(weapon) ||
                            dynamic_cast<const HamsterWeapon*>(weapon);
        EXPECT_EQ(shoots, ammunition != nullptr);
        // A staff calls an actor kind of the catalogue.
        if (const auto* staff = dynamic_cast<const SummonStaff*>(weapon)) {
            EXPECT_NE(staff->PersonToSummon, nullptr);
        }
        GameObject::DestroyImmediate(object);
        if (!ammunition) continue;
        SCOPED_TRACE(ammunition->name);
        GameObject* shot = Instantiate(ammunition->prefab);
        EXPECT_TRUE(shot->GetComponent<Bullet>());
        EXPECT_TRUE(shot->GetComponent<Rigidbody2D>());
        EXPECT_TRUE(shot->GetComponent<Collider2D>());
        GameObject::DestroyImmediate(shot);
    }
}

TEST_F(HeroBaseContent, LootIsAKinematicTriggerThatWaitsToBeClaimed) {
    GameObject* object = Instantiate("pool/Loot");
    ASSERT_TRUE(object->GetComponent<Loot>());
    const Rigidbody2D* body = object->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    const Collider2D* collider = object->GetComponent<Collider2D>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->IsTrigger());
}

}  // namespace
