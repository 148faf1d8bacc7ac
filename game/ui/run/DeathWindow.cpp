/*
 * Fills the end-of-run window from the argument it was opened with and hands the way out to the
 * home button. Close and Confirm both press that button instead of closing the window themselves,
 * so the argument's HomeAction is what must lead on.
 */
#include "game/ui/run/DeathWindow.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/VexUtils.h"

void DeathWindow::Show() {
    Window::Show();
    arg = GetArgument<Events::WindowParams::DeathWindow>();
    // The cast drops the fraction: a time of 75.9 is shown as 75 seconds.
    if (Text* time = timeLabel.Get()) time->SetText("Survive time: " + VexUtils::SecondsToTimeString(static_cast<int>(arg.time)));
    if (Text* kills = killsLabel.Get()) kills->SetText("Your kills: " + std::to_string(arg.kills));
    AddHomeAction(arg.HomeAction);
}

void DeathWindow::Close() {
    if (Button* home = homeButton.Get()) home->Press();
}

bool DeathWindow::Confirm() {
    Button* home = homeButton.Get();
    return home && home->Press();
}

void DeathWindow::AddHomeAction(std::function<void()> action) {
    Button* home = homeButton.Get();
    if (!home) return;
    // Show runs this each time; without the removal a second showing would run the previous run's
    // action as well. An empty action leaves the button with no listener.
    home->RemoveAllListeners();
    if (action) home->AddListener(std::move(action));
    // The analytics report of the home click joins here with the analytics service.
}

const FieldTable& DeathWindow::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&DeathWindow::timeLabel>("timeLabel"), Field::Of<&DeathWindow::killsLabel>("killsLabel"),
                                   Field::Of<&DeathWindow::homeButton>("homeButton")}};
    return table;
}
