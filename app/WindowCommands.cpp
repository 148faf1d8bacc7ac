/*
 * Lists, opens and closes the game's windows from the console, working on the queue that
 * UIEventListener keeps, whose last entry is the top window. Opening turns the typed words into
 * the argument type that the chosen window expects, then shows it. The replies turn queue entries
 * back into text, so what was asked for can be compared with what is open. Every command first
 * needs a running listener and fails with a console error without one.
 */
#include "app/WindowCommands.h"

#include <fmt/format.h>

#include <any>
#include <string>
#include <vector>

#include "app/Console.h"
#include "engine/core/Log.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
// Throws instead of returning null, so the commands can use the listener without a check of their
// own.
UIEventListener& Windows() {
    UIEventListener* windows = UIEventListener::TryInstance();
    if (!windows) throw ConsoleError("the game is not running here (UIEventListener is missing)");
    return *windows;
}

// How a queued request reads: its id, and what it asks or carries in quotes when it has that.
std::string EntryText(const Events::ShowWindow& entry) {
    namespace Params = Events::WindowParams;
    // The entry's own text is the fallback. The pointer form of any_cast gives null when the type
    // differs, and an any holds one type, so at most one of the casts below replaces it. An empty
    // result leaves just the id, without quotes.
    std::string argument = entry.ToString();
    if (const auto* words = std::any_cast<std::string>(&entry.Argument)) argument = *words;
    if (const auto* dialog = std::any_cast<Params::DialogWindow>(&entry.Argument)) argument = dialog->DialogText;
    if (const auto* video = std::any_cast<Params::VideoDialogWindow>(&entry.Argument)) argument = video->DialogText();
    if (const auto* buy = std::any_cast<Params::BuyDialog>(&entry.Argument)) argument = buy->Title;
    std::string text = WindowIdText(entry.Id);
    if (!argument.empty()) text += fmt::format(" \"{}\"", argument);
    return text;
}

std::string Joined(const std::vector<std::string>& names) { return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", ")); }

ConsoleReply WindowsCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "windows");
    const UIEventListener& windows = Windows();
    ConsoleReply r;
    std::vector<std::string> queue, registered, missing;
    // Set up as an array first, so that an empty queue is reported as [] and not as null.
    r.data["queue"] = nlohmann::json::array();
    for (const Events::ShowWindow& entry : windows.Queue()) {
        queue.push_back(EntryText(entry));
        r.data["queue"].push_back({{"id", WindowIdText(entry.Id)}, {"hideInStack", entry.HideInStack}, {"argument", entry.ToString()}});
    }
    // The conditional picks which of the two lists receives the id: those for which the listener
    // has a window object, and those for which it has none. The second list appears in the data
    // but not in the text.
    for (WindowId id : windows.RegisteredIds()) (windows.GetWindow(id) ? registered : missing).push_back(WindowIdText(id));
    r.data["registered"] = registered;
    r.data["missing"] = missing;
    r.text = fmt::format("queue (top last): {}; registered: {}", Joined(queue), Joined(registered));
    return r;
}

// What a window opened from the console is shown with. The dialogs get their record with actions
// that write a log line, so a script can tell which answer was given.
std::any ArgumentFor(WindowId id, const Console::Args& args) {
    // The first argument is the window id, so the optional one for the window sits at index 1.
    const bool given = args.size() > 1;
    const std::string words = given ? args[1] : "";
    switch (id) {
        case WindowId::Dialog: {
            // The actions capture the question by value because they run when a button is pressed,
            // long after this function has returned.
            const std::string question = given ? words : "Are you sure?";
            return Events::WindowParams::DialogWindow{.YesAction = [question] { Log::Info("dialog \"" + question + "\": yes"); },
                                                      .NoAction = [question] { Log::Info("dialog \"" + question + "\": no"); },
                                                      .DialogText = question,
                                                      .ShowNo = true,
                                                      .YesText = "Yes"};
        }
        case WindowId::BuyDialog: {
            // The price is limited to 0 to 1000000 and is 0 when left out. With 50, the title
            // reads "Revive for 50", CalcCost returns 50 and buying logs "bought for 50 gems".
            const int price = given ? Console::ParseInt(words, "the price in gems", 0, 1000000) : 0;
            return Events::WindowParams::BuyDialog{.BuyAction = [price] { Log::Info(fmt::format("bought for {} gems", price)); },
                                                   .CalcCost = [price] { return price; },
                                                   .Title = fmt::format("Revive for {}", price),
                                                   .Message = "Come back to life where you fell?"};
        }
        case WindowId::VideoDialog:
            return Events::WindowParams::VideoDialogWindow{.VideoAction = [] { Log::Info("video offer rewarded"); },
                                                           .FreeDialogText = given ? words : "Watch a video for a reward?"};
        default:
            // An argument that would have no effect is refused rather than dropped silently.
            // Without one, the window gets an empty any.
            if (given) throw ConsoleError(fmt::format("{} takes no argument", WindowIdText(id)));
            return {};
    }
}

ConsoleReply OpenCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 2, "open WINDOWID [ARG]");
    UIEventListener& windows = Windows();
    const std::optional<WindowId> id = ParseWindowId(args[0]);
    if (!id) throw ConsoleError(fmt::format("\"{}\" names no window (try windows)", args[0]));
    // A valid id is not enough: a window that is not registered is refused here, before anything
    // is queued.
    if (!UIEventListener::IsRegistered(*id)) throw ConsoleError(fmt::format("{} is not in this build", WindowIdText(*id)));
    // The argument is built before ShowWindow runs, so a bad price or an unwanted argument throws
    // while the queue is still unchanged.
    UIEventListener::ShowWindow(*id, ArgumentFor(*id, args), true);
    ConsoleReply r;
    r.text = fmt::format("opened {}; {} open", EntryText(windows.Queue().back()), windows.Queue().size());
    r.data = {{"id", WindowIdText(*id)}, {"open", windows.Queue().size()}};
    return r;
}

ConsoleReply CloseCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "close");
    UIEventListener& windows = Windows();
    Window* top = windows.TopWindow();
    if (!top) throw ConsoleError("no window is open");
    // The description is taken before the close, since afterwards the back of the queue may be
    // another window, or the queue may be empty.
    const std::string closing = EntryText(windows.Queue().back());
    top->Close();
    ConsoleReply r;
    // The queue is read again after the close, and the emptiness test must come first because
    // back() needs at least one entry.
    r.text = fmt::format("closed {}; {}", closing,
                         windows.Queue().empty() ? "no window is open" : "back to " + EntryText(windows.Queue().back()));
    r.data = {{"closed", closing}, {"open", windows.Queue().size()}};
    return r;
}
}  // namespace

void RegisterWindowCommands(Console& console) {
    console.Register("windows", "windows", "List the open windows (top last) and the windows of this build.", WindowsCommand);
    console.Register("open", "open WINDOWID [ARG]",
                     "Open a window by name or number, on top of the open ones (ARG: a dialog's question, a buy dialog's price).",
                     OpenCommand);
    console.Register("close", "close", "Close the top window as its close button does.", CloseCommand);
}
