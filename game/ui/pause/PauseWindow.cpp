/*
 * Runs the pause menu: a static opener that respects other windows, and buttons that are wired
 * once on the first showing. Showing and closing go through UIEventListener and the base Window,
 * so the class itself never touches the pause.
 */
#include "game/ui/pause/PauseWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/windows/UIEventListener.h"

bool PauseWindow::OpenWhenNoWindow() {
    UIEventListener* windows = UIEventListener::TryInstance();
    // TopWindow also covers this menu, so a second call while it is open returns false instead of
    // showing it twice.
    if (!windows || windows->TopWindow() || !windows->GetWindow(WindowId::PauseWindow)) return false;
    UIEventListener::ShowWindow(WindowId::PauseWindow, {}, true);
    return true;
}

bool PauseWindow::IsOpen() { return UIEventListener::HasOpenedWindow(WindowId::PauseWindow); }

void PauseWindow::Show() {
    Window::Show();
    // Listeners add up, so wiring on each showing would make one click act several times. The
    // button references must therefore be filled before the first Show.
    if (_wired) return;
    _wired = true;
    if (Button* resume = resumeButton.Get()) resume->AddListener(HideAction());
    if (Button* settings = settingsButton.Get())
        settings->AddListener([] { UIEventListener::ShowWindow(WindowId::SettingsWindow, {}, true); });
    if (Button* quit = quitButton.Get())
        quit->AddListener([] {
            if (Engine* engine = Engine::Current()) engine->RequestQuit();
        });
}

const FieldTable& PauseWindow::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&PauseWindow::resumeButton>("resumeButton"),
                                   Field::Of<&PauseWindow::settingsButton>("settingsButton"),
                                   Field::Of<&PauseWindow::quitButton>("quitButton")}};
    return table;
}
