/*
 * Checks the window records that travel inside an event. ShowWindow carries its argument as a
 * std::any, so the tests look at the text derived from the held type and at getting the record
 * back with its callbacks intact.
 */
#include "game/frame/Events.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

TEST(EventsTest, ShowWindowTextIsTheArgumentsTextForm) {
    using namespace Events::WindowParams;
    struct Case {
        std::any argument;
        std::string text;
    };
    // The text depends only on the type held, not on its fields. An empty argument and a type that
    // is no window record both give empty text.
    const Case cases[] = {
        {{}, ""},
        {DialogWindow{.DialogText = "Sure?"}, "DialogWindow"},
        {DeathWindow{.kills = 3, .time = 12.5f}, "DeathWindow"},
        {BuyDialog{.Title = "Revive"}, "BuyDialog"},
        {VideoDialogWindow{.RewardId = "heal"}, "VideoDialogWindow"},
        {std::string("not a window record"), ""},
    };
    for (const Case& c : cases) {
        const Events::ShowWindow request{.Argument = c.argument};
        EXPECT_EQ(c.text, request.ToString()) << c.text;
    }
}

TEST(EventsTest, AWindowGetsBackTheArgumentWithItsActions) {
    int homeClicks = 0;
    const Events::ShowWindow request{
        .HideInStack = true,
        .Argument = Events::WindowParams::DeathWindow{.kills = 4, .time = 30, .HomeAction = [&] { ++homeClicks; }},
    };
    const Events::ShowWindow stacked = request;  // the window stack keeps copies

    // any_cast needs the exact type and returns a copy here. The copied action still counts in
    // homeClicks, which it captured by reference.
    auto death = std::any_cast<Events::WindowParams::DeathWindow>(stacked.Argument);
    death.HomeAction();
    EXPECT_EQ(4, death.kills);
    EXPECT_EQ(1, homeClicks);
    EXPECT_THROW(std::any_cast<Events::WindowParams::DialogWindow>(stacked.Argument), std::bad_any_cast);
}

TEST(EventsTest, VideoDialogShowsTheFreeText) {
    const Events::WindowParams::VideoDialogWindow dialog{.VideoDialogText = "Watch a video", .FreeDialogText = "Free heal"};
    EXPECT_EQ("Free heal", dialog.DialogText());
}

}  // namespace
