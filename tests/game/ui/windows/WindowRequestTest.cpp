/*
 * Checks the comparison that decides whether two requests to show a window are the same. Arguments
 * are held in std::any, so they must first agree in type and then in value; whole requests must
 * also agree in id and in the hide-in-stack flag.
 */
#include "game/ui/windows/WindowRequest.h"

#include <gtest/gtest.h>

#include <any>

#include "game/ui/windows/WindowId.h"
#include <string>

namespace {

using namespace Events::WindowParams;

// One row of the table: the text printed when the row fails, two arguments and the expected
// answer.
struct Case {
    const char* what;
    std::any a;
    std::any b;
    bool same;
};

TEST(WindowRequestTest, ArgumentsCompareByValueAndActionsNeverMatch) {
    // Both questions below carry this same action and still count as different, because
    // std::function offers no comparison between two callables.
    const auto action = [] {};
    const Case cases[] = {
        {"no argument twice", {}, {}, true},
        {"an argument and none", std::string("x"), {}, false},
        {"equal words", std::string("x"), std::string("x"), true},
        {"other words", std::string("x"), std::string("y"), false},
        {"words and a number", std::string("5"), 5, false},
        {"equal questions", DialogWindow{.DialogText = "q", .ShowNo = true}, DialogWindow{.DialogText = "q", .ShowNo = true}, true},
        {"questions with other buttons", DialogWindow{.DialogText = "q", .ShowNo = true}, DialogWindow{.DialogText = "q"}, false},
        {"a question with an action", DialogWindow{.YesAction = action, .DialogText = "q"},
         DialogWindow{.YesAction = action, .DialogText = "q"}, false},
        {"equal offers", BuyDialog{.Title = "t", .Message = "m"}, BuyDialog{.Title = "t", .Message = "m"}, true},
        {"offers with a price", BuyDialog{.CalcCost = [] { return 1; }}, BuyDialog{.CalcCost = [] { return 1; }}, false},
        {"video offers for other rewards", VideoDialogWindow{.RewardId = "a"}, VideoDialogWindow{.RewardId = "b"}, false},
        {"records of two kinds", DialogWindow{}, BuyDialog{}, false},
        {"a type nobody compares", 1.5, 1.5, false},
    };
    // The last row holds equal numbers of a type the comparison does not handle, so it expects
    // false: unknown types never match.
    for (const Case& c : cases) EXPECT_EQ(SameWindowArgument(c.a, c.b), c.same) << c.what;
}

TEST(WindowRequestTest, RequestsDifferInIdAndInHideInStackToo) {
    const Events::ShowWindow stats{WindowId::StatusWindow, true, {}};
    EXPECT_TRUE(SameWindowRequest(stats, Events::ShowWindow{WindowId::StatusWindow, true, {}}));
    EXPECT_FALSE(SameWindowRequest(stats, Events::ShowWindow{WindowId::Dialog, true, {}}));
    EXPECT_FALSE(SameWindowRequest(stats, Events::ShowWindow{WindowId::StatusWindow, false, {}}));
}

}  // namespace
