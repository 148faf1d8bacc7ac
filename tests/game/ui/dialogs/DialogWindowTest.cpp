/*
 * Tests the question dialog and its one-button form through the static calls that show them. Both
 * answers close the dialog, and the handlers note what they find when they run, so the tests can
 * check the order of hiding and answering as well as the answer itself.
 */
#include "game/ui/dialogs/DialogWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ui/windows/WindowLayerFixture.h"

namespace {

class DialogWindowTest : public WindowLayerFixture {
protected:
    DialogWindow* Dialog() const { return Find<DialogWindow>("Dialog"); }
};

TEST_F(DialogWindowTest, AQuestionHidesFirstSoTheWindowBelowIsBackWhenTheAnswerRuns) {
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    std::vector<std::string> heard;
    // The yes handler looks at the status window while it runs. If the dialog called it before
    // hiding, the recorded text would end in "false".
    DialogWindow::ShowDialog(
        "Wanna teleport home?",
        [&] { heard.push_back(std::string("yes, stats shown: ") + (Shown("StatusWindow") ? "true" : "false")); },
        [&] { heard.push_back("no"); });
    EXPECT_EQ(TextAt("Dialog/Message"), "Wanna teleport home?");
    EXPECT_EQ(TextAt("Dialog/Yes/Label"), "Yes");
    EXPECT_TRUE(Shown("Dialog/No"));
    EXPECT_EQ(Dialog()->Message(), "Wanna teleport home?");

    ASSERT_TRUE(Dialog()->YesButton()->Press());
    EXPECT_EQ(heard, (std::vector<std::string>{"yes, stats shown: true"}));
    EXPECT_EQ(windows->Queue().size(), 1u);

    // Shown again, the buttons carry this showing's actions only.
    DialogWindow::ShowDialog("Remove item?", [&] { heard.push_back("yes again"); }, [&] { heard.push_back("no"); });
    Dialog()->Close();  // Escape answers no
    // Both showings use the same "no" text, so an action left over from the first showing would
    // appear here as a second "no".
    EXPECT_EQ(heard, (std::vector<std::string>{"yes, stats shown: true", "no"}));
    EXPECT_FALSE(Shown("Dialog"));
}

TEST_F(DialogWindowTest, AnOkDialogHasOneButtonThatOnlyCloses) {
    DialogWindow::ShowOkDialog("Saved", "OK");
    EXPECT_EQ(TextAt("Dialog/Message"), "Saved");
    EXPECT_EQ(TextAt("Dialog/Yes/Label"), "OK");
    EXPECT_FALSE(Shown("Dialog/No"));
    EXPECT_TRUE(Dialog()->Confirm());  // Enter
    EXPECT_TRUE(windows->Queue().empty());
    // The game must not stay paused once the last window has closed.
    EXPECT_FALSE(Game::Pause());

    DialogWindow::ShowOkDialog("Again", "Fine");
    Dialog()->Close();  // Escape has the one button too
    EXPECT_TRUE(windows->Queue().empty());
}

}  // namespace
