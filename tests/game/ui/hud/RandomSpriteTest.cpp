/*
 * Instantiates a small JSON template many times and checks which sprite RandomSprite picks and
 * whether it mirrors it. Make writes the template with the wanted flip setting, adds it to the
 * library and instantiates it, and the tests read the result from the renderer that the component
 * found.
 */
#include "game/ui/hud/RandomSprite.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/hud/HudComponents.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

class RandomSpriteTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The templates name their components by type, so both sets are registered before the
        // first Instantiate.
        RenderComponents::Register();
        HudComponents::Register();
    }
    RandomSprite* Make(bool flip) {
        // The name is the same on each call, so the newest template has to replace the last one,
        // or Make(false) could still mirror.
        library.Add("Bush", nlohmann::json::parse(std::string(R"({"name": "Bush", "components": [
            {"type": "RandomSprite", "sprites": ["items/gel", "items/wood"], "randomFlipX": )") + (flip ? "true" : "false") +
                                                  R"(}], "children": [{"name": "view", "components": [{"type": "SpriteRenderer"}]}]})"));
        return library.Instantiate("Bush")->GetComponent<RandomSprite>();
    }
    TemplateLibrary library;
};

TEST_F(RandomSpriteTest, ShowsOneOfItsSpritesAndIsMirroredAboutHalfTheTime) {
    std::set<std::string> shown;
    int flipped = 0;
    for (int i = 0; i < 60; ++i) {
        const SpriteRenderer* view = Make(true)->ViewRenderer();
        ASSERT_NE(view, nullptr);
        shown.insert(view->GetSprite()->name);
        flipped += view->FlipX() ? 1 : 0;
    }
    EXPECT_EQ(shown, (std::set<std::string>{"items/gel", "items/wood"}));
    // Even odds give about 30 flips in 60 tries, and accepting 11 to 49 leaves enough room that
    // chance hardly ever fails the test.
    EXPECT_GT(flipped, 10);
    EXPECT_LT(flipped, 50);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Make(false)->ViewRenderer()->FlipX());
}

TEST_F(RandomSpriteTest, AnUnknownSpriteNameIsRefusedWithTheField) {
    library.Add("Broken", nlohmann::json::parse(R"({"name": "Broken", "components": [{"type": "RandomSprite", "sprites": ["items/nothing"]}]})"));
    EXPECT_THROW(library.Instantiate("Broken"), std::exception);
}

}  // namespace
