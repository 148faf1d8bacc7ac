/*
 * Checks what the fabric makes from the catalogue: items by name, persons and actors from
 * definitions, and pop-ups taken from a pool, along with the gemstone count and the saved zone.
 * The fabric, models and pool come from the shared fixture. Giving items to the player changes the
 * one hero model, which is the same model that hero persons are built on. Pop-ups move and expire
 * as Step advances the frames.
 */
#include "game/world/GoFabric.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/entities/Person.h"
#include "game/frame/Const.h"
#include "game/frame/EventManager.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "tests/game/world/WorldServicesFixture.h"

namespace {

using VexCore::Person;

class GoFabricTest : public WorldServicesFixture {};

TEST_F(GoFabricTest, ItemsAreMadeOnlyFromADefinitionOfExactlyThatName) {
    const std::uint32_t live = ObjectTable::LiveCount();
    // Near misses such as the wrong case, a missing suffix or a trailing space give null. The live
    // count around the loop shows that a failed call leaves no object behind.
    for (const char* name : {"Nothing", "geldata", "Gel", "GelData ", ""}) EXPECT_EQ(fabric->CreateItem(name, 1, -1, false), nullptr) << name;
    EXPECT_EQ(ObjectTable::LiveCount(), live);

    // The second argument comes back as the stack, the third as the order and the fourth as the
    // equipped state.
    const std::shared_ptr<Item> bow = fabric->CreateItem("SlimeBowData", 1, 3, true);
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->Data(), ItemNamed("SlimeBowData"));
    EXPECT_EQ(bow->order, 3);
    EXPECT_TRUE(bow->Equipped());
    EXPECT_EQ(fabric->CreateItem("GelData", 7, -1, false)->stack, 7);

    // By identity: a definition that is not the catalogue's own is not found, even by the same name.
    EXPECT_EQ(fabric->GetItemDataById(ItemNamed("ArrowData")), ItemNamed("ArrowData"));
    ItemData lookalike;
    lookalike.name = "ArrowData";
    EXPECT_EQ(fabric->GetItemDataById(&lookalike), nullptr);
    EXPECT_EQ(fabric->GetItemDataById(nullptr), nullptr);
}

TEST_F(GoFabricTest, TheHeroGetsTheOneModelAndOthersFreshCopies) {
    GameObject* area = GameObject::Create("area");
    Person* hero = fabric->createPerson<Person>(PersonNamed("HeroData"), nullptr);
    Person* heroAgain = fabric->createPerson<Person>(PersonNamed("HeroData"), nullptr);
    Person* slime = fabric->createPerson<Person>(PersonNamed("SlimeData"), &area->transform());
    Person* other = fabric->createPerson<Person>(PersonNamed("SlimeData"), &area->transform());
    ASSERT_TRUE(hero && heroAgain && slime && other);

    EXPECT_EQ(hero->inventory, models->HeroModel()->inventory);
    // A second hero shares the first one's inventory, so a change made through either is seen by
    // both.
    EXPECT_EQ(heroAgain->inventory, hero->inventory);
    EXPECT_EQ(hero->deck, models->HeroModel()->deck);
    EXPECT_NE(slime->inventory, other->inventory);
    ASSERT_EQ(slime->inventory->items.size(), 1u);
    EXPECT_EQ(slime->inventory->items[0]->Data(), ItemNamed("GelData"));
    // The slime's item refers to the same GelData definition but is a separate object from the one
    // listed in the person definition, so the definition's own item is not handed out.
    EXPECT_NE(slime->inventory->items[0], PersonNamed("SlimeData")->items[0]);

    EXPECT_EQ(slime->Data(), PersonNamed("SlimeData"));
    EXPECT_EQ(slime->transform().Parent(), &area->transform());
    EXPECT_EQ(slime->gameObject().Name(), "SlimeData");
    EXPECT_NE(slime->transform().Find("hand"), nullptr);
}

TEST_F(GoFabricTest, AnActorWithoutAModelHasNeitherModelNorDefinition) {
    Person* actor = fabric->CreateActor<Person>(PersonNamed("HeroData"), nullptr);
    ASSERT_NE(actor, nullptr);
    // Even with the hero's definition, CreateActor uses it to find the template and does not
    // attach the hero's model or the definition itself.
    EXPECT_NE(actor->inventory, models->HeroModel()->inventory);
    EXPECT_EQ(actor->Data(), nullptr);
    // Asking for a component type that the actor does not offer gives null, while an unknown
    // template or a null definition throws, as below.
    EXPECT_EQ(fabric->CreateActor<SpriteRenderer>(PersonNamed("HeroData"), nullptr), nullptr);

    PersonData homeless;
    homeless.actorPrefab = "actors/Nobody";
    EXPECT_THROW(fabric->CreateActor<Person>(&homeless, nullptr), TemplateError);
    EXPECT_THROW(fabric->createPerson<Person>(nullptr, nullptr), std::invalid_argument);
}

TEST_F(GoFabricTest, APopUpRisesTwoUnitsAndGoesBackToThePool) {
    GameObject* popUp = fabric->PopUp({3, 4}, "-5", Color::Red(), 0.5f);
    ASSERT_NE(popUp, nullptr);
    auto* label = popUp->transform().Find("text")->gameObject().GetComponent<TextRenderer>();
    EXPECT_EQ(label->Text(), "-5");
    EXPECT_EQ(label->GetColor(), Color::Red());
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_EQ(popUp->transform().Position(), (Vector3{3, 4, 0}));
    // While the pop-up is showing, it is not in the pool's stack, so a second request could not be
    // given the same object.
    EXPECT_TRUE(pool->Stack("PopupText").Objects().empty());

    Step(15);  // a quarter second: on its way
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_GT(popUp->transform().Position().y, 4.f);
    // 15 + 20 = 35 steps at 60 a second is about 0.58 s, past the 0.5 s duration, so the rise from
    // y = 4 has ended at 6.
    Step(20);
    EXPECT_FALSE(popUp->ActiveSelf());
    EXPECT_NEAR(popUp->transform().Position().y, 6.f, 1e-4f);
    ASSERT_EQ(pool->Stack("PopupText").Objects().size(), 1u);
    EXPECT_EQ(pool->Stack("PopupText").Objects()[0].Get(), popUp);
    // The freed one is handed out again.
    EXPECT_EQ(fabric->PopUp({0, 0}, "+1", Color::Green(), 0.5f), popUp);
}

TEST_F(GoFabricTest, AnImagePopUpShowsItsSprite) {
    Sprite gem;
    gem.name = "items/gem";
    GameObject* popUp = fabric->PopUpImage({0, 0}, "x3", Color::White(), &gem, 0.5f);
    // Compared by address: the renderer must refer to this very sprite, not to one with an equal
    // name.
    EXPECT_EQ(popUp->transform().Find("image")->gameObject().GetComponent<SpriteRenderer>()->GetSprite().get(), &gem);
    EXPECT_EQ(popUp->transform().Find("text")->gameObject().GetComponent<TextRenderer>()->Text(), "x3");
    Step(40);
    EXPECT_FALSE(popUp->ActiveSelf());
}

// Keeps a copy of each message in the order of arrival, so a test can check both the number of
// messages and their contents.
class MessageProbe : public EventListener<Events::MessageEvent> {
public:
    void OnEvent(Events::MessageEvent e) override { received.push_back(e); }
    std::vector<Events::MessageEvent> received;
};

TEST_F(GoFabricTest, ItemsGivenToThePlayerLandInTheHeroModelAndAreAnnounced) {
    MessageProbe probe;
    EventManager::AddListener<Events::MessageEvent>(&probe);
    EXPECT_EQ(fabric->UpdateGemstoneCount(), 0);
    fabric->AddItemCountToPlayer(ItemConst::GemstoneData, 3);
    fabric->AddItemCountToPlayer(ItemConst::GemstoneData, 2);
    // Removed before the checks, since a failing ASSERT returns early and would leave the manager
    // holding a pointer to a destroyed local.
    EventManager::RemoveListener<Events::MessageEvent>(&probe);

    EXPECT_EQ(models->HeroModel()->inventory->CountOf(ItemConst::GemstoneData), 5);
    EXPECT_EQ(fabric->UpdateGemstoneCount(), 5);
    EXPECT_EQ(fabric->GemstoneCount(), 5);
    ASSERT_EQ(probe.received.size(), 2u);
    // A message carries the amount just added, not the running total: 3 and then 2, while the
    // inventory holds 5.
    EXPECT_EQ(probe.received[0].Count, 3);
    EXPECT_EQ(probe.received[1].Count, 2);
}

TEST_F(GoFabricTest, WakingRecordsZoneZeroWithoutLoweringAHigherZone) {
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(Const::SavedKeys::zone_completed, -1), 0);
    Prefs::SetInt(Const::SavedKeys::zone_completed, 3);
    GoFabric another(catalogue.templates);
    // Waking over a stored 3 must leave it alone; writing 0 without a check would wipe the
    // player's progress.
    another.Awake();
    EXPECT_EQ(Prefs::GetInt(Const::SavedKeys::zone_completed, -1), 3);
}

}  // namespace
