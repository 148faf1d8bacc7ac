/*
 * Checks the world bounds a SpriteRenderer reports and the fields it reads from a template. The
 * bounds tests make a scene active, create an object in it, set its transform and compare
 * GetBounds() with values worked out by hand. The field tests build an object from JSON; since a
 * sprite is given there by name, their fixture first writes a sheet and points the default
 * SpriteLibrary at it.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/render/SheetWriter.h"
#include "tests/support/TempFolder.h"

namespace {

// The values from pivot to flipX are the input; center and size are the expected world bounds. The
// pivot is a fraction of the picture counted from its bottom left corner.
struct BoundsCase {
    const char* name;
    Vector2 pivot;
    Vector3 position;
    Vector3 scale;
    float angle;
    bool turned;
    bool flipX;
    Vector3 center;
    Vector3 size;
};
void PrintTo(const BoundsCase& c, std::ostream* out) { *out << c.name; }

class SpriteRendererBoundsTest : public ::testing::TestWithParam<BoundsCase> {
protected:
    Scene scene;
};

TEST_P(SpriteRendererBoundsTest, FollowTheTransform) {
    const BoundsCase& c = GetParam();
    // Create() is given no scene, so the active one has to be set beforehand.
    scene.MakeActive();
    // A 2 x 1 unit sprite.
    GameObject* object = GameObject::Create("s");
    object->transform().SetPosition(c.position);
    object->transform().SetLocalScale(c.scale);
    object->transform().SetLocalAngle(c.angle);
    object->transform().SetLocalTurned(c.turned);
    auto* r = object->AddComponent<SpriteRenderer>();
    // 32 x 16 pixels at 16 pixels per unit give the 2 x 1 units that the expected sizes start
    // from.
    r->SetSprite(MakeSprite(SolidTexture(PureRed, 32, 16), c.pivot));
    r->SetFlipX(c.flipX);
    const Bounds b = r->GetBounds();
    // A small tolerance, because the rotated cases go through sines and cosines that do not come
    // out exact.
    EXPECT_NEAR(b.center.x, c.center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, c.center.y, 1e-4f);
    EXPECT_NEAR(b.center.z, c.center.z, 1e-4f);
    EXPECT_NEAR(b.size.x, c.size.x, 1e-4f);
    EXPECT_NEAR(b.size.y, c.size.y, 1e-4f);
}

// "pivotFeet" has its centre 0.5 - 0.125 = 0.375 above the object. "rotated45" spans (2 + 1) *
// 0.70711 = 2.12132 both ways. "turnedAndRotated" fixes the order of the steps: the centre (1,
// 0.5) rotates by 90 degrees to (-0.5, 1) and is then mirrored to (0.5, 1); mirroring first would
// end at (-0.5, -1).
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteRendererBoundsTest,
    ::testing::Values(
        BoundsCase{"centred", {0.5f, 0.5f}, {3, 4, 1}, {1, 1, 1}, 0, false, false, {3, 4, 1}, {2, 1, 0}},
        BoundsCase{"pivotBottomLeft", {0, 0}, {0, 0, 0}, {1, 1, 1}, 0, false, false, {1, 0.5f, 0}, {2, 1, 0}},
        BoundsCase{"pivotFeet", {0.5f, 0.125f}, {0, 0, 0}, {1, 1, 1}, 0, false, false, {0, 0.375f, 0}, {2, 1, 0}},
        BoundsCase{"scaled", {0, 0}, {0, 0, 0}, {3, 2, 1}, 0, false, false, {3, 1, 0}, {6, 2, 0}},
        BoundsCase{"turnedMirrorsX", {0, 0}, {1, 0, 0}, {1, 1, 1}, 0, true, false, {0, 0.5f, 0}, {2, 1, 0}},
        BoundsCase{"flipMirrorsX", {0, 0}, {1, 0, 0}, {1, 1, 1}, 0, false, true, {0, 0.5f, 0}, {2, 1, 0}},
        BoundsCase{"flipAndTurnCancel", {0, 0}, {1, 0, 0}, {1, 1, 1}, 0, true, true, {2, 0.5f, 0}, {2, 1, 0}},
        BoundsCase{"negativeScaleMirrors", {0, 0}, {0, 0, 0}, {-1, 1, 1}, 0, false, false, {-1, 0.5f, 0}, {2, 1, 0}},
        BoundsCase{"rotated90", {0, 0}, {0, 0, 0}, {1, 1, 1}, 90, false, false, {-0.5f, 1, 0}, {1, 2, 0}},
        BoundsCase{"rotated45", {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 45, false, false, {0, 0, 0}, {2.12132f, 2.12132f, 0}},
        BoundsCase{"turnedAndRotated", {0, 0}, {0, 0, 0}, {1, 1, 1}, 90, true, false, {0.5f, 1, 0}, {1, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteRendererTest, BoundsUnderAParentCombineTheirTransforms) {
    Scene scene;
    scene.MakeActive();
    GameObject* actor = GameObject::Create("actor");
    actor->transform().SetPosition({10, 0, 0});
    actor->transform().SetLocalScale({2, 2, 1});
    actor->transform().SetLocalTurned(true);
    GameObject* view = GameObject::Create("view", &actor->transform());
    view->transform().SetLocalPosition({1, 0, 0});
    auto* r = view->AddComponent<SpriteRenderer>();
    r->SetSprite(MakeSprite(SolidTexture(PureRed, 32, 16), {0, 0}));
    // Local (1, 0) doubled and mirrored: x = 8; the 4 x 2 picture reaches left to x = 4.
    const Bounds b = r->GetBounds();
    EXPECT_NEAR(b.Min().x, 4, 1e-4f);
    EXPECT_NEAR(b.Max().x, 8, 1e-4f);
    EXPECT_NEAR(b.Min().y, 0, 1e-4f);
    // The pivot is at the bottom, so the picture goes up from y = 0 by its height of 1 times the
    // parent's scale of 2.
    EXPECT_NEAR(b.Max().y, 2, 1e-4f);
}

TEST(SpriteRendererTest, WithoutASpriteBoundsAreEmptyAtThePosition) {
    Scene scene;
    scene.MakeActive();
    GameObject* object = GameObject::Create("s");
    object->transform().SetPosition({2, 3, 0});
    const Bounds b = object->AddComponent<SpriteRenderer>()->GetBounds();
    // The bounds shrink to a point, but that point still follows the transform.
    EXPECT_EQ(b.center, (Vector3{2, 3, 0}));
    EXPECT_EQ(b.size, (Vector3{}));
}

TEST(SpriteRendererTest, DrawSizeStretchesAroundThePivot) {
    Scene scene;
    scene.MakeActive();
    auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    r->SetSprite(MakeSprite(SolidTexture(PureRed, 32, 16), {0, 0.5f}));
    // The size is in units and replaces the picture's own 2 x 1. With the pivot on the left edge
    // all the growth goes right, so x runs from 0 to 5; a centred pivot would give -2.5 to 2.5.
    r->SetDrawSize({5, 1});
    const Bounds b = r->GetBounds();
    EXPECT_NEAR(b.Min().x, 0, 1e-4f);
    EXPECT_NEAR(b.Max().x, 5, 1e-4f);
    EXPECT_NEAR(b.size.y, 1, 1e-4f);
}

class SpriteRendererFieldsTest : public ::testing::Test {
protected:
    // The sheet is written and the folder overridden before the default library is reset, so its
    // next use finds "slime". Registering comes before any Build(), which looks the component up
    // by its "type" text.
    SpriteRendererFieldsTest() {
        RenderComponents::Register();
        std::filesystem::create_directories(folder / "art");
        WriteSheet(folder / "art", "slime");
        Resources::OverrideGeneratedFolder(folder.Path());
        SpriteLibrary::ResetDefault();
        scene.MakeActive();
    }
    // The body runs before the members are destroyed, so the folder and the scene still exist
    // while the shared state is put back.
    ~SpriteRendererFieldsTest() override {
        SpriteLibrary::ResetDefault();
        Resources::OverrideGeneratedFolder({});
        Texture::ClearCache();
    }
    // Wraps a single component in the smallest tree Build() needs here; the braces around it make
    // the one-element list that "components" holds.
    GameObject* Build(const nlohmann::json& component) {
        const nlohmann::json tree = {{"name", "thing"}, {"components", {component}}};
        return TemplateLibrary::Build(tree, nullptr, nullptr, "thing");
    }
    // Declared before the scene and so destroyed after it: the files outlive the objects built
    // from them.
    TempFolder folder;
    Scene scene;
};

TEST_F(SpriteRendererFieldsTest, ReadsTheAuthoredFields) {
    GameObject* object = Build({{"type", "SpriteRenderer"},
                                {"sprite", "slime/idle/1"},
                                {"color", {1, 0.5, 0, 0.25}},
                                {"flipX", true},
                                {"sortingLayer", "Front"},
                                {"sortingOrder", 7}});
    auto* r = object->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    // Compares pointers: the renderer must hold the library's own sprite, not a copy with equal
    // values.
    EXPECT_EQ(r->GetSprite(), SpriteLibrary::Default().Find("slime/idle/1"));
    EXPECT_EQ(r->GetColor(), (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_TRUE(r->FlipX());
    // flipY is left out of the JSON, so this checks its default.
    EXPECT_FALSE(r->FlipY());
    EXPECT_EQ(r->SortingLayerName(), "Front");
    EXPECT_EQ(r->SortingOrder(), 7);
}

TEST_F(SpriteRendererFieldsTest, AnUnknownSpriteIsAnErrorNamingIt) {
    // Caught by hand rather than with EXPECT_THROW, because the message has to be searched for the
    // sprite's name.
    try {
        Build({{"type", "SpriteRenderer"}, {"sprite", "slime/jump/9"}});
        FAIL() << "expected a throw";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("slime/jump/9"), std::string::npos) << e.what();
    }
    // The failure happens while the object is being built, and nothing half-built may stay in the
    // scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

}  // namespace
