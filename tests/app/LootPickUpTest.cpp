// Loot around the hero in the running game, with the shipped hero and loot: what lands on or
// beside a hero that stands still flies to it, and a press on a loot (a tap, or a click) claims
// it for the hero from afar, through the same hit-testing as the user interface; the joystick
// does not start from that press.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/Joystic.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/world/Loot.h"
#include "tests/app/HeroBaseSession.h"

namespace {

// A meadow west of the river, between the spawn areas.
const Vector2 FieldCentre{52, 52};

// Counts what enters its object's trigger.
struct EnterCounter : Component {
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

class LootPickUpTest : public HeroBaseSession {
protected:
    // Pieces of gel the hero carries.
    int HeroGel() {
        int gel = 0;
        for (const auto& item : Hero().inventory->items)
            if (item->Data() && item->Data()->name == "GelData") gel += item->stack;
        return gel;
    }
    // A loot of one gel that hopped out of `source` and landed, while the hero stood far off.
    Loot* Landed(Vector2 source) {
        Place(Hero(), FieldCentre + Vector2{-20, 0});
        GameObject* from = GameObject::Create("source");
        from->transform().SetPosition({source.x, source.y, 0});
        Loot* loot = GoFabric::Instance()->createLoot(GoFabric::Instance()->CreateItem("GelData", 1, -1, false), from->transform());
        Seconds(1);
        GameObject::Destroy(from);
        EXPECT_TRUE(loot->gameObject().GetComponent<Collider2D>()->Enabled()) << "still in the air";
        return loot;
    }
    // Frames until the hero holds `gel` pieces, at most `seconds`; whether it came to that.
    bool GelWithin(int gel, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame) {
            if (HeroGel() >= gel) return true;
            session->StepFrames(1);
        }
        return HeroGel() >= gel;
    }
    void Press(Vector2 screen) {
        Input().SetMousePosition(screen);
        Input().SetMouseButton(0, true);
        session->StepFrames(1);
    }
    void Release(Vector2 screen) {
        Input().SetMousePosition(screen);
        Input().SetMouseButton(0, false);
        session->StepFrames(1);
    }
};

TEST_F(LootPickUpTest, LootOneUnitFromAStandingHeroFliesToItWithinASecond) {
    const float d = std::sqrt(0.5f);
    const std::vector<Vector2> offsets{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d},
                                       // drawn over the hero's body
                                       {0.2f, 0.8f}};
    int gel = HeroGel();
    for (Vector2 offset : offsets) {
        SCOPED_TRACE(testing::Message() << "loot at (" << offset.x << ", " << offset.y << ") from the hero's feet");
        Loot* loot = Landed(FieldCentre + Vector2{3, 3});
        Place(Hero(), Vector2(loot->transform().Position()) - offset);
        EXPECT_TRUE(GelWithin(++gel, 1));
    }
}

TEST_F(LootPickUpTest, LootDroppedAtAStandingHerosFeetIsAllTakenAndLootFartherOffWaits) {
    Place(Hero(), FieldCentre);
    session->StepFrames(1);
    // Dropped at the hero's feet (a crafted item the inventory could not take, or a stump the
    // hero broke beside it): each hops to a point of the square of half-width 1 around them.
    GameObject* source = GameObject::Create("source");
    source->transform().SetPosition({FieldCentre.x, FieldCentre.y, 0});
    const int gel = HeroGel();
    std::vector<Loot*> loots;
    for (int i = 0; i < 12; ++i)
        loots.push_back(GoFabric::Instance()->createLoot(GoFabric::Instance()->CreateItem("GelData", 1, -1, false), source->transform()));
    std::vector<Vector2> landed(loots.size());
    std::vector<bool> down(loots.size(), false);
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        session->StepFrames(1);
        for (std::size_t i = 0; i < loots.size(); ++i)
            if (!down[i] && loots[i]->gameObject().GetComponent<Collider2D>()->Enabled()) {
                down[i] = true;
                landed[i] = Vector2(loots[i]->transform().Position());
            }
    }
    EXPECT_TRUE(GelWithin(gel + static_cast<int>(loots.size()), 2));
    float farthest = 0;
    for (std::size_t i = 0; i < loots.size(); ++i) {
        ASSERT_TRUE(down[i]);
        farthest = std::max(farthest, Vector2::Distance(landed[i], FieldCentre));
        EXPECT_FALSE(loots[i]->Item()) << "landed at (" << landed[i].x << ", " << landed[i].y << ")";
    }
    EXPECT_GT(farthest, 1) << "none landed more than a unit off: too few to tell";

    // Two and a half units off, a loot waits for the hero to come or to tap it.
    Loot* far = Landed(FieldCentre + Vector2{3, 3});
    const int held = HeroGel();
    Place(Hero(), Vector2(far->transform().Position()) - Vector2{2.5f, 0});
    Seconds(2);
    EXPECT_EQ(HeroGel(), held);
    EXPECT_TRUE(far->Item());
}

TEST_F(LootPickUpTest, PressingOnALootClaimsItForTheHeroAndDoesNotStartTheJoystick) {
    Loot* loot = Landed(FieldCentre + Vector2{3, 0});
    Place(Hero(), Vector2(loot->transform().Position()) - Vector2{4, 0});
    Seconds(1.5f);  // the camera settles on the hero
    const int gel = HeroGel();
    const Vector2 heroBefore = Feet(Hero());
    const Vector2 screen = OnScreen(Vector2(loot->transform().Position()));

    Press(screen);
    EXPECT_TRUE(loot->CurrentLooter().IsValid());
    EXPECT_EQ(loot->CurrentLooter().person.Get(), &Hero());
    // Dragging on from that press walks nobody: the press was the loot's.
    Input().SetMousePosition(screen + Vector2{120, 0});
    session->StepFrames(10);
    EXPECT_EQ(Joystic::Direction(), Vector2{});
    EXPECT_LT(Vector2::Distance(Feet(Hero()), heroBefore), 0.05f);
    Release(screen + Vector2{120, 0});
    EXPECT_TRUE(GelWithin(gel + 1, 1));

    // The same press on the open ground is the joystick's.
    const Vector2 ground = OnScreen(Feet(Hero()) + Vector2{3, -2});
    Press(ground);
    Input().SetMousePosition(ground + Vector2{120, 0});
    session->StepFrames(10);
    EXPECT_GT(Joystic::Direction().x, 0);
    Release(ground + Vector2{120, 0});
}

TEST_F(LootPickUpTest, APressOnThePanelsOverALootIsThePanels) {
    Loot* loot = Landed(FieldCentre + Vector2{3, 0});
    Place(Hero(), Vector2(loot->transform().Position()) - Vector2{4, 0});
    Seconds(1.5f);
    const Vector2 screen = OnScreen(Vector2(loot->transform().Position()));
    // A panel of the user interface drawn over the loot.
    GameObject* canvas = GameObject::Create("Overlay");
    canvas->AddComponent<Canvas>()->SetSortingOrder(10);
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    RectTransform& rect = RectTransform::Of(*panel);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition(screen);
    rect.SetSizeDelta({200, 200});
    panel->AddComponent<Image>();

    Press(screen);
    EXPECT_FALSE(loot->CurrentLooter().IsValid());
    Release(screen);
    EXPECT_TRUE(loot->Item());
}

TEST_F(LootPickUpTest, TheHerosReachForLootMeetsNothingElse) {
    Place(Hero(), FieldCentre);
    session->StepFrames(1);
    // A trigger zone and a solid post inside the reach but clear of the hero's body, as a
    // bullet, a water spot or a monster would be.
    GameObject* zone = GameObject::Create("zone");
    zone->transform().SetPosition({FieldCentre.x + 0.7f, FieldCentre.y + 0.25f, 0});
    auto* circle = zone->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.1f);
    circle->SetIsTrigger(true);
    auto* counter = zone->AddComponent<EnterCounter>();
    session->StepFrames(10);
    EXPECT_EQ(counter->enters, 0);
    // The hero's body itself is met as before.
    zone->transform().SetPosition({FieldCentre.x + 0.2f, FieldCentre.y + 0.25f, 0});
    session->StepFrames(2);
    EXPECT_EQ(counter->enters, 1);
}

}  // namespace
