/*
 * Checks the base window and the dimmer without a window manager: reading the typed argument,
 * hiding on the first frame, pausing while shown, and placing the dimmer among siblings. The
 * objects are made by hand, so the order in which components are added and frames are run is part
 * of each test.
 */
#include "game/ui/windows/Window.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/entities/Person.h"
#include "game/frame/Game.h"
#include "game/ui/windows/BlackQuad.h"
#include "game/ui/windows/WindowHideOnClick.h"
#include "tests/game/entities/PersonFixture.h"

namespace {

class WindowTest : public PersonFixture {
protected:
    // A window still open at the end would leave the game paused for later tests, so the pause is
    // lifted before the base fixture is taken down.
    void TearDown() override {
        Game::SetPause(false);
        PersonFixture::TearDown();
    }
};

TEST_F(WindowTest, TheArgumentReadsBackAsItsTypeOrNull) {
    GameObject* object = GameObject::Create("window");
    Window* window = object->AddComponent<Window>();
    // With no argument set, a reference type has null to fall back on; a record has no such value,
    // so reading it throws.
    EXPECT_EQ(window->GetArgument<Ref<VexCore::Person>>(), nullptr) << "an object type without an argument";
    EXPECT_THROW(window->GetArgument<Events::WindowParams::DialogWindow>(), std::bad_any_cast) << "a record without an argument";

    window->param.Argument = Events::WindowParams::DialogWindow{.DialogText = "copy"};
    EXPECT_EQ(window->GetArgument<Events::WindowParams::DialogWindow>().DialogText, "copy");
    EXPECT_THROW(window->GetArgument<Events::WindowParams::BuyDialog>(), std::bad_any_cast);
}

TEST_F(WindowTest, HidesBeforeItsFirstFrameUnlessShownFirstAndItsCloseButtonHidesIt) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Window>();
    GameObject* opened = GameObject::Create("opened");
    // The button and its click handler must exist before the Window component is added, since the
    // window looks for them at that moment.
    GameObject* close = GameObject::Create("close", &opened->transform());
    close->AddComponent<Button>();
    close->AddComponent<WindowHideOnClick>();
    Window* window = opened->AddComponent<Window>();  // finds its close button as it is created

    // Shown before its first frame, this window must survive the step that hides the other one.
    window->Show();
    EXPECT_TRUE(Game::Pause());
    Step();
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(opened->ActiveSelf());
    close->GetComponent<Button>()->Press();
    EXPECT_FALSE(opened->ActiveSelf());
    EXPECT_FALSE(Game::Pause());
}

// The order starts as a, dimmer, b, c. Showing behind c gives a, b, dimmer, c: the dimmer leaves
// index 1, c slides from 3 to 2, and the dimmer takes 2. Behind a it moves to 0 and pushes a to 1,
// so the target index depends on the side it comes from.
TEST_F(WindowTest, TheDimmerLandsRightBehindItsTargetFromEitherSide) {
    GameObject* canvas = GameObject::Create("canvas");
    auto child = [&](const char* name) { return GameObject::Create(name, &canvas->transform()); };
    GameObject* a = child("a");
    GameObject* dimmerObject = child("dimmer");
    GameObject* b = child("b");
    GameObject* c = child("c");
    auto* dimmer = dimmerObject->AddComponent<BlackQuad>();
    dimmer->Hide();

    dimmer->Show(c->transform());  // from before the target
    EXPECT_EQ(dimmerObject->transform().GetSiblingIndex() + 1, c->transform().GetSiblingIndex());
    EXPECT_TRUE(dimmerObject->ActiveSelf());
    dimmer->Show(a->transform());  // from after it
    EXPECT_EQ(dimmerObject->transform().GetSiblingIndex() + 1, a->transform().GetSiblingIndex());
    dimmer->Show(b->transform());
    EXPECT_EQ(dimmerObject->transform().GetSiblingIndex() + 1, b->transform().GetSiblingIndex());
    dimmer->Hide();
    EXPECT_FALSE(dimmerObject->ActiveSelf());
}

}  // namespace
