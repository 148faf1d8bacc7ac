// A beam that grows to the right: a sprite and a box collider on one object, stretched by the
// length its weapon writes.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/StretchX.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

// The sprite and the collider get different sizes, 1 by 0.5 units and 2 by 0.4, so an expected
// number shows which of the two it came from.
class StretchXTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* beam = GameObject::Create("beam");
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0, 0, 16, 8};  // one unit by half a unit
        renderer = beam->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        box = beam->AddComponent<BoxCollider2D>();
        box->SetSize({2, 0.4f});
        // Added once the collider has its size, since the first test expects size to match it
        // before any frame is stepped.
        stretch = beam->AddComponent<StretchX>();
    }

    SpriteRenderer* renderer = nullptr;
    BoxCollider2D* box = nullptr;
    StretchX* stretch = nullptr;
};

// The resting width of 0.5 comes from neither picture nor collider, while the height is the
// collider's. Reset puts both into size without waiting for a frame.
TEST_F(StretchXTest, ItStartsAtTheCollidersSizeAndRestsAtHalfAUnit) {
    EXPECT_EQ(stretch->size, (Vector2{2, 0.4f}));
    EXPECT_EQ(stretch->NormalSize(), (Vector2{0.5f, 0.4f}));
    stretch->Reset();
    EXPECT_EQ(stretch->size, (Vector2{0.5f, 0.4f}));
}

TEST_F(StretchXTest, PictureAndColliderGrowToTheRightOfTheOrigin) {
    struct Case {
        float length;
        float drawn;
    };
    for (const Case& c : {Case{3, 3}, Case{0.25f, 0.25f}, Case{-1, 0}}) {
        SCOPED_TRACE(c.length);
        stretch->size.x = c.length;
        Step();
        // A length of -1 is corrected in size itself, not just in what is drawn.
        EXPECT_FLOAT_EQ(stretch->size.x, c.drawn) << "never shorter than nothing";
        EXPECT_EQ(renderer->DrawSize(), (Vector2{c.drawn, 0.5f})) << "the picture keeps its height";
        // Moving the box by half its length keeps the left edge on the origin: at length 3 it is
        // centred on 1.5 and spans 0 to 3.
        EXPECT_EQ(box->Offset(), (Vector2{c.drawn / 2, 0}));
        EXPECT_EQ(box->Size(), (Vector2{c.drawn, 0.4f}));
    }
}

}  // namespace
