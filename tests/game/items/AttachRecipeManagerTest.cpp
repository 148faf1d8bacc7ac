#include "game/items/AttachRecipeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/EventManager.h"
#include "game/items/CraftRecipe.h"
#include "game/ui/crafting/AttachRecipePanel.h"
#include "game/ui/crafting/CraftColors.h"
#include "game/ui/crafting/PinArrow.h"
#include "game/ui/crafting/RecipeSlot.h"
#include "tests/game/ui/crafting/CraftFixture.h"

namespace {

class AttachRecipeManagerTest : public CraftFixture {
protected:
    void SetUp() override {
        CraftFixture::SetUp();
        hud = TemplateLibrary::Default().Instantiate("hud/RecipeGuide", nullptr);
        TemplateLibrary::Default().Instantiate("scene/PinArrow", nullptr);
        guide = StartGuide();
    }
    void TearDown() override {
        guide->OnDisable();
        CraftFixture::TearDown();
    }
    // A guide service as the resolver starts it. A later one stands for the next start of the
    // game: it finds the HUD panel in the scene as it wakes, and the one before it goes quiet.
    AttachRecipeManager* StartGuide() {
        auto service = std::make_unique<AttachRecipeManager>();
        AttachRecipeManager* made = service.get();
        if (guide) {
            guide->OnDisable();
            restarts.push_back(std::move(service));
        } else {
            ToolBox().Add(std::move(service));
        }
        made->Awake();
        made->OnEnable();
        return made;
    }
    void Own(const std::vector<std::string>& names) {
        for (const std::string& name : names) Bag().addItem(::Item::Create(Item(name), 1, -1, false));
    }
    std::string Attached() const { return guide->AttachData() ? guide->AttachData()->name : ""; }
    // Frames of the guide service (the fixture's frame does not run this service).
    void Tick(float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            Step();
            guide->Update();
        }
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const auto& slot : guide->Panel()->Slots())
            if (slot->gameObject().ActiveSelf()) texts.push_back(slot->CountLabel());
        return texts;
    }

    GameObject* hud = nullptr;
    AttachRecipeManager* guide = nullptr;
    std::vector<std::unique_ptr<AttachRecipeManager>> restarts;
};

TEST_F(AttachRecipeManagerTest, TheNextStepIsTheFirstNotOwnedInAnEqualOrLaterTier) {
    struct Case {
        std::vector<std::string> owned;
        std::string next;
    };
    const std::vector<Case> cases = {
        {{}, "SlimeBowData"},
        {{"StartToolData"}, "SlimeBowData"},
        {{"GelData", "WoodData"}, "SlimeBowData"},  // materials are not owned items
        {{"SlimeBowData", "SlimeToolData", "SlimeHelmetData", "SlimeChestData", "SlimeBootsData"}, "StoneBowData"},
        {{"SpiderBowData"}, "SlimeToolData"},  // the last bow covers every bow step
        {{"StoneBowData"}, "SlimeToolData"},   // a later bow covers the slime bow
        {{"SlimeBowData", "StoneBowData", "SlimeToolData"}, "SlimeHelmetData"},
    };
    for (const Case& c : cases) {
        std::vector<const ItemData*> owned;
        for (const std::string& name : c.owned)
            if (const ItemData* data = Item(name); data->name != "StartToolData" && data->type.front() != ItemType::material)
                owned.push_back(data);
        const ItemData* next = guide->NextProgressionItem(owned);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->name, c.next) << "owning " << c.owned.size() << " items, first " << (c.owned.empty() ? "" : c.owned[0]);
    }
    // Everything of the progression owned: nothing left to guide to.
    std::vector<const ItemData*> all = guide->ItemsOrder();
    EXPECT_EQ(guide->NextProgressionItem(all), nullptr);
    EXPECT_EQ(guide->ItemsOrder().size(), 53u);
}

TEST_F(AttachRecipeManagerTest, ABornHeroWithOnlyTheStartingToolIsGuidedToTheSlimeBowWithCounts) {
    Give("GelData", 2);
    guide->SetTargetPerson(hero);
    EXPECT_EQ(Attached(), "SlimeBowData");
    EXPECT_TRUE(guide->Panel()->Shown());
    EXPECT_EQ(guide->Panel()->craftResult->Icon(), Item("SlimeBowData")->icon);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"2/3", "0/2"}));
    // The panel follows the inventory.
    Give("GelData", 1);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"3/3", "0/2"}));
    EXPECT_EQ(guide->Panel()->Slots()[0]->count->GetColor(), CraftColors::Ready());
    EXPECT_EQ(guide->Panel()->Slots()[1]->count->GetColor(), CraftColors::Missing());
    // The progression's choice is not stored.
    EXPECT_EQ(AttachRecipeManager::LoadData(), "");
}

TEST_F(AttachRecipeManagerTest, CraftingDetachesAndTheNextStepFollowsWithinASecond) {
    guide->SetTargetPerson(hero);
    for (const ItemCount& row : Item("SlimeBowData")->recipes) Give(row.itemData->name, row.count);
    OpenItemWindow("SlimeBowData");
    ASSERT_TRUE(ItemWindow()->CraftBtn()->Press());
    EXPECT_EQ(Attached(), "");
    Tick(1.05f);
    EXPECT_EQ(Attached(), "SlimeToolData");
    EXPECT_TRUE(guide->Panel()->Shown());
}

TEST_F(AttachRecipeManagerTest, ThePlayersChoiceIsStoredComesBackAtTheNextStartAndTheCloseButtonForgetsIt) {
    guide->SetTargetPerson(hero);
    // The crafting item window's attach button.
    OpenItemWindow("BassBowData");
    ASSERT_TRUE(ItemWindow()->AttachButton()->Press());
    EXPECT_EQ(Attached(), "BassBowData");
    EXPECT_EQ(AttachRecipeManager::LoadData(), "BassBowData");
    EXPECT_EQ(RowTexts().size(), Item("BassBowData")->recipes.size());

    // The next start of the game: a new service, the same preferences.
    guide = StartGuide();
    guide->SetTargetPerson(hero);
    EXPECT_EQ(Attached(), "BassBowData");

    ASSERT_TRUE(guide->Panel()->closeBtn->Press());
    EXPECT_EQ(Attached(), "");
    EXPECT_FALSE(guide->Panel()->Shown());
    EXPECT_EQ(AttachRecipeManager::LoadData(), "");

    // A stored name that names nothing (or a kind without a recipe) attaches nothing of its own.
    Prefs::SetString(AttachRecipeManager::SaveDataKey, "NoSuchData");
    guide = StartGuide();
    guide->SetTargetPerson(hero);
    EXPECT_EQ(Attached(), "SlimeBowData");
}

TEST_F(AttachRecipeManagerTest, TheArrowPointsAtTheNearestActorCarryingAMissingMaterialAndHidesCloseToIt) {
    hero->SetPosition({0, 0, 0});
    VexCore::Person* near = GoFabric::Instance()->createPerson<VexCore::Person>(Definition("SlimeData"), nullptr);
    VexCore::Person* far = GoFabric::Instance()->createPerson<VexCore::Person>(Definition("SlimeData"), nullptr);
    near->SetPosition({0, 4, 0});
    far->SetPosition({-5, 0, 0});
    Step(2);
    guide->SetTargetPerson(hero);
    ASSERT_EQ(Attached(), "SlimeBowData");
    guide->UpdateArrowTarget();
    EXPECT_EQ(guide->ArrowTarget(), near);
    guide->UpdateArrow();
    ASSERT_TRUE(guide->ArrowShown());
    EXPECT_NEAR(guide->Arrow()->transform().Angle(), 90, 0.01);
    EXPECT_NEAR(guide->Arrow()->transform().Position().y, hero->transform().Position().y, 1e-4);

    // On screen the drawn arrow keeps its place beside the hero; beyond the screen's edge it
    // slides out to that edge, still inside the view.
    EXPECT_FLOAT_EQ(guide->Arrow()->View()->LocalPosition().x, guide->Arrow()->RestOffset());
    near->SetPosition({0, 400, 0});
    guide->UpdateArrow();
    const Camera* eye = Camera::Main();
    const float edge = eye->OrthographicSize() - PinArrow::EdgeMargin;
    EXPECT_NEAR(guide->Arrow()->View()->Position().y, edge, 1e-3);
    EXPECT_NEAR(guide->Arrow()->View()->Position().x, 0, 1e-3);

    // Within 1.5 units the arrow hides.
    near->SetPosition({0, 1.4f, 0});
    guide->UpdateArrow();
    EXPECT_FALSE(guide->ArrowShown());

    // Gel covered in full: nobody carries what is missing (slimes carry no wood).
    Give("GelData", 3);
    guide->UpdateArrowTarget();
    EXPECT_EQ(guide->ArrowTarget(), nullptr);
    guide->UpdateArrow();
    EXPECT_FALSE(guide->ArrowShown());
}

}  // namespace
