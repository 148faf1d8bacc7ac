/*
 * Checks the window manager's queue, in which each request to show a window is an entry and the
 * last entry is the top one. Showing a window adds an entry, moves the dimmer behind that window
 * and pauses the game; closing takes the top entry off and shows the one below again with its own
 * argument. The tests drive this through ShowWindow, the HideWindow event and the manager's direct
 * calls, then compare the queue with what is visible.
 */
#include "game/ui/windows/UIEventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/EventManager.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/windows/AllStatsUI.h"
#include "tests/game/ui/windows/WindowLayerFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Params = Events::WindowParams::DialogWindow;

// A question without actions: two of them with the same words are the same request.
Params Question(const std::string& words) { return Params{.DialogText = words, .ShowNo = true, .YesText = "Yes"}; }

// Works on the layer built by WindowLayerFixture, whose first frame has already run, so every test
// begins with hidden windows and an empty queue.
class UIEventListenerTest : public WindowLayerFixture {
protected:
    // Lists the ids from the bottom of the queue to the top; one id may appear several times.
    std::vector<WindowId> QueueIds() const {
        std::vector<WindowId> ids;
        for (const Events::ShowWindow& entry : windows->Queue()) ids.push_back(entry.Id);
        return ids;
    }
    // The dimmer sits right before the window among their siblings, and is shown.
    void ExpectDimmerBehind(const std::string& window) const {
        EXPECT_TRUE(Dimmer().ActiveSelf());
        // Later siblings are drawn over earlier ones, so this place dims everything below the
        // window but not the window itself.
        EXPECT_EQ(Dimmer().transform().GetSiblingIndex() + 1, layer->transform().Find(window)->GetSiblingIndex());
    }
};

TEST_F(UIEventListenerTest, RegistersTheWindowsOfTheLayerAndOnlyThose) {
    for (WindowId id : {WindowId::StatusWindow, WindowId::Dialog, WindowId::BuyDialog, WindowId::VideoDialog,
                        WindowId::InventoryWindow, WindowId::InventoryItemWindow})
        EXPECT_TRUE(UIEventListener::IsRegistered(id)) << WindowIdName(id);
    for (WindowId id : {WindowId::RatingWindow, WindowId::Warehouse})
        EXPECT_FALSE(UIEventListener::IsRegistered(id)) << WindowIdName(id);
    EXPECT_FALSE(Dimmer().ActiveSelf());
    EXPECT_FALSE(Shown("StatusWindow")) << "hidden before its first frame";
    EXPECT_NE(windows->StatsUI(), nullptr);
    // The cast is checked: asking for a registered window as the wrong type throws instead of
    // returning null.
    EXPECT_THROW(windows->WindowAs<DialogWindow>(WindowId::StatusWindow), std::bad_cast);

    // Opening an id without a window changes nothing.
    UIEventListener::ShowWindow(WindowId::Warehouse);
    UIEventListener::ShowWindow(WindowId::RatingWindow, std::string("later"));
    EXPECT_TRUE(windows->Queue().empty());
    EXPECT_FALSE(Game::Pause());
}

// Both questions share one Dialog window, so its text has to be written again from the queued
// entry when the upper one closes.
TEST_F(UIEventListenerTest, ClosingTheTopBringsBackTheOneBelowWithItsOwnArgument) {
    // A scale other than the usual 1 shows that closing restores the earlier value and does not
    // just set 1.
    Time::SetTimeScale(0.5f);
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    UIEventListener::ShowWindow(WindowId::Dialog, Question("first"));
    EXPECT_FALSE(Shown("StatusWindow")) << "hidden below the dialog";
    UIEventListener::ShowWindow(WindowId::Dialog, Question("second"));
    EXPECT_EQ(QueueIds(), (std::vector<WindowId>{WindowId::StatusWindow, WindowId::Dialog, WindowId::Dialog}));
    EXPECT_EQ(TextAt("Dialog/Message"), "second");
    ExpectDimmerBehind("Dialog");
    EXPECT_EQ(Time::TimeScale(), 0.f);

    CloseTop();
    EXPECT_EQ(TextAt("Dialog/Message"), "first");
    EXPECT_TRUE(Shown("Dialog"));
    EXPECT_EQ(Time::TimeScale(), 0.f) << "still paused by the window that came back";
    CloseTop();
    EXPECT_TRUE(Shown("StatusWindow"));
    ExpectDimmerBehind("StatusWindow");

    // Time stands while a window is open and runs on at the old scale once the last closes.
    const float before = Time::TimeSinceStart();
    // These frames run at scale 0, so the clock must read exactly the same afterwards.
    Step(10);
    EXPECT_EQ(Time::TimeSinceStart(), before);
    CloseTop();
    EXPECT_TRUE(windows->Queue().empty());
    EXPECT_FALSE(Dimmer().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    Step(10);
    EXPECT_GT(Time::TimeSinceStart(), before);
}

// A repeated request leaves the queue at one entry, so a single close is enough to empty it.
// Different words make a second entry for the same window, and closing that one returns to "once".
TEST_F(UIEventListenerTest, TheSameRequestIsQueuedOnceAndANewArgumentIsANewEntry) {
    UIEventListener::ShowWindow(WindowId::Dialog, Question("once"));
    UIEventListener::ShowWindow(WindowId::Dialog, Question("once"));
    EXPECT_EQ(windows->Queue().size(), 1u);
    EXPECT_TRUE(Shown("Dialog"));

    UIEventListener::ShowWindow(WindowId::Dialog, Question("other"));
    EXPECT_EQ(windows->Queue().size(), 2u);
    EXPECT_EQ(TextAt("Dialog/Message"), "other");
    CloseTop();
    EXPECT_EQ(TextAt("Dialog/Message"), "once");
    CloseTop();
    EXPECT_TRUE(windows->Queue().empty());
}

TEST_F(UIEventListenerTest, AWindowOpenedWithoutHideInStackStaysVisibleBelow) {
    // The last argument is the hide-in-stack flag. It belongs to the window being opened and
    // decides whether that window is hidden when another opens above it.
    UIEventListener::ShowWindow(WindowId::StatusWindow, {}, false);
    UIEventListener::ShowWindow(WindowId::Dialog, Question("over the stats"));
    EXPECT_TRUE(Shown("StatusWindow"));
    ExpectDimmerBehind("Dialog");
    // The dimmer came from before the stats window to after it: still right behind the dialog.
    EXPECT_GT(Dimmer().transform().GetSiblingIndex(), layer->transform().Find("StatusWindow")->GetSiblingIndex());
}

// The question is about visibility, not about the queue: once the dialog covers the video offer,
// the answer is false although the offer still waits below.
TEST_F(UIEventListenerTest, HasOpenedWindowIsTrueOnlyWhileTheWindowIsShown) {
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::VideoDialog));
    UIEventListener::ShowWindow(WindowId::VideoDialog, Events::WindowParams::VideoDialogWindow{.FreeDialogText = "heal?"});
    EXPECT_TRUE(UIEventListener::HasOpenedWindow(WindowId::VideoDialog));
    UIEventListener::ShowWindow(WindowId::Dialog, Question("above"));
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::VideoDialog));
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::InventoryWindow));
}

// Removing an id takes its entry out of the middle of the queue, so closing the top window goes
// straight to the stats window and skips the dialog.
TEST_F(UIEventListenerTest, ARemovedIdIsNotBroughtBack) {
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    UIEventListener::ShowWindow(WindowId::Dialog, Question("item"));
    UIEventListener::ShowWindow(WindowId::BuyDialog, Events::WindowParams::BuyDialog{.Title = "top"});
    windows->RemoveId(WindowId::Dialog);
    EXPECT_EQ(QueueIds(), (std::vector<WindowId>{WindowId::StatusWindow, WindowId::BuyDialog}));
    CloseTop();
    EXPECT_TRUE(Shown("StatusWindow"));
    EXPECT_FALSE(Shown("Dialog"));
}

TEST_F(UIEventListenerTest, CloseEventsOnAnEmptyQueueAndWindowsHiddenSilentlyFollowTheRules) {
    // A close event with nothing open has to leave the queue empty and do no more.
    EventManager::TriggerEvent(Events::HideWindow{});
    EXPECT_TRUE(windows->Queue().empty());

    // Hidden without telling: the entry stays, and the next close takes the top one off.
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    UIEventListener::ShowWindow(WindowId::Dialog, Question("quiet"));
    // OnlyHide hides the window and lifts the pause without sending a close event, so the manager
    // still holds both entries.
    windows->TopWindow()->OnlyHide();
    EXPECT_EQ(windows->Queue().size(), 2u);
    EXPECT_FALSE(Game::Pause());
    // The event works on the queue, not on what is visible: it drops the dialog that was already
    // hidden, then shows the stats window, which pauses the game again.
    EventManager::TriggerEvent(Events::HideWindow{});
    EXPECT_EQ(QueueIds(), (std::vector<WindowId>{WindowId::StatusWindow}));
    EXPECT_TRUE(Shown("StatusWindow"));
    EXPECT_TRUE(Game::Pause());
}

// Closing one by one would bring the stats window back after the dialog; HideAll must empty the
// queue without showing any window on the way.
TEST_F(UIEventListenerTest, HideAllEndsEveryChain) {
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    UIEventListener::ShowWindow(WindowId::Dialog, Question("a"));
    windows->HideAll();
    EXPECT_TRUE(windows->Queue().empty());
    EXPECT_FALSE(Shown("StatusWindow"));
    EXPECT_FALSE(Shown("Dialog"));
    EXPECT_FALSE(Dimmer().ActiveSelf());
    EXPECT_FALSE(Game::Pause());
}

// Show with a list of ids makes the windows visible without adding entries, so closing by the
// queue knows nothing of them. Clearing hideOnStart matters for a window that has not had its
// first frame, as it would otherwise hide itself then.
TEST_F(UIEventListenerTest, ShowOutsideTheQueueClearsHideOnStart) {
    const WindowId ids[] = {WindowId::StatusWindow, WindowId::InventoryWindow};
    windows->Show(ids);
    EXPECT_TRUE(Shown("StatusWindow"));
    EXPECT_FALSE(windows->StatsUI()->hideOnStart);
    EXPECT_TRUE(windows->Queue().empty());
}

TEST_F(UIEventListenerTest, ALayerWithoutABuiltWindowIsReported) {
    // Starts after the fixture has built its complete layer, so the count below covers only the
    // layer built in this test.
    LogCapture log;
    // A copy, so erasing the field does not touch the template in the shared default library.
    nlohmann::json tree = *TemplateLibrary::Default().Find("scene/Windows");
    for (nlohmann::json& component : tree["components"])
        if (component["type"] == "SceneContext") component.erase("dialogWindow");
    // Building a second layer registers its windows anew, which is why Dialog, known from the
    // fixture's layer, is no longer registered afterwards.
    TemplateLibrary::Build(tree, nullptr, &TemplateLibrary::Default(), "layer without a dialog");
    EXPECT_TRUE(log.Has(LogType::Error, "bad windows: Dialog,"));
    EXPECT_EQ(log.Count(LogType::Error), 1u) << "the windows not built yet are not reported";
    EXPECT_FALSE(UIEventListener::IsRegistered(WindowId::Dialog));
    UIEventListener::ShowWindow(WindowId::Dialog, Question("nobody"));
    EXPECT_TRUE(windows->Queue().empty());
}

}  // namespace
