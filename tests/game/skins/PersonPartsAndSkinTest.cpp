// The equipment visuals on the hero of the running game: helmet, chest armour and boots appear
// on their anchors when put on, and go from every anchor of their kind when taken off.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/Person.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/skins/PersonPartsAndSkin.h"
#include "game/skins/Skin.h"
#include "game/world/GoFabric.h"
#include "tests/app/HeroBaseSession.h"

namespace {

class PersonPartsAndSkinTest : public HeroBaseSession {
protected:
    PersonPartsAndSkin& Parts() { return *Hero().GetComponent<PersonPartsAndSkin>(); }
    std::shared_ptr<Item> Give(const std::string& name) {
        std::shared_ptr<Item> item = GoFabric::Instance()->CreateItem(name, 1, -1, false);
        Hero().inventory->addItem(item);
        return item;
    }
    int Worn(ItemType type) {
        int worn = 0;
        for (const SkinPart& part : Parts().Map().at(type)) worn += part.Worn() ? 1 : 0;
        return worn;
    }
};

TEST_F(PersonPartsAndSkinTest, ArmourShowsOnItsAnchorsAndGoesFromEveryOneOfThemWhenTakenOff) {
    // A second head anchor, drawn on: its visual goes just above it.
    GameObject* crest = GameObject::Create("crest", &Hero().transform());
    SpriteRenderer* crestRenderer = crest->AddComponent<SpriteRenderer>();
    crestRenderer->SetSortingOrder(20);
    Parts().FillMap(ItemType::helmet, {&crest->transform()});
    ASSERT_EQ(Parts().Map().at(ItemType::helmet).size(), 2u);

    const std::shared_ptr<Item> helmet = Give("SlimeHelmetData");
    const std::shared_ptr<Item> boots = Give("SlimeBootsData");
    helmet->SetEquipped(true);
    boots->SetEquipped(true);
    session->StepFrames(1);
    EXPECT_EQ(Worn(ItemType::helmet), 2);
    EXPECT_EQ(Worn(ItemType::boots), 1);
    EXPECT_EQ(Worn(ItemType::chest), 0);
    const SkinPart& onCrest = Parts().Map().at(ItemType::helmet)[1];
    EXPECT_EQ(onCrest.Worn()->transform().Parent(), &crest->transform());
    EXPECT_EQ(onCrest.Worn()->GetRenderers()->SortingOrder(), 21);

    helmet->SetEquipped(false);
    session->StepFrames(1);
    EXPECT_EQ(Worn(ItemType::helmet), 0);
    EXPECT_EQ(Worn(ItemType::boots), 1) << "the boots stay on";
    EXPECT_EQ(crest->transform().ChildCount(), 0) << "the visual is gone, not hidden";
}

}  // namespace
