/*
 * Puts a yes/no dialog between a button's click and the trip home. Awake must run before
 * AddListener, which does nothing while _button is unset.
 */
#include "game/ui/run/HomeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/dialogs/DialogWindow.h"

void HomeButton::Awake() { _button = GetComponent<Button>(); }

void HomeButton::AddListener(std::function<void()> teleportToHome) {
    Button* button = _button.Get();
    if (!button) return;
    button->RemoveAllListeners();
    button->AddListener([teleportToHome = std::move(teleportToHome)] { DialogWindow::ShowDialog("Come back home?", teleportToHome, nullptr); });
}
