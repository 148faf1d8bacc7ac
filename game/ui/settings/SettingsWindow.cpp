/*
 * Shows the volume sliders and key rows, and runs the wait for a new key or pad button. A row's
 * click stores its action name in _waitingAction; Update or Close then passes the next press to
 * TakeKey, TakePadButton or CancelBinding, and ShowRows rewrites the labels. Two frame numbers
 * keep one press from counting twice: _waitFromFrame skips the press that started the wait,
 * _handledFrame stops the press that ended it from closing the window.
 */
#include "game/ui/settings/SettingsWindow.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/settings/Settings.h"
#include "game/ui/settings/Option.h"

void SettingsWindow::ShowSettings() {
    const auto wire = [this](Slider* slider, SettingsUpdateType type) {
        if (!slider) return;
        // Set without notifying, so that showing the stored volume does not write it back through
        // SetVolume on later showings.
        slider->SetValueWithoutNotify(Settings::Volume(type));
        if (!_slidersWired) slider->onValueChanged.Add([type](float value) { Settings::SetVolume(type, value); });
    };
    wire(musicSlider.Get(), SettingsUpdateType::Music);
    wire(soundSlider.Get(), SettingsUpdateType::Sound);
    // Set even when a slider is missing, so both slider references must be filled before the first
    // call.
    _slidersWired = true;
    // Rows are built once and reused. If keyList is not there yet, BuildRows leaves the list empty
    // and the next call tries again.
    if (_rows.empty()) BuildRows();
    ShowRows();
}

void SettingsWindow::AddRow(const std::string& action, bool pad) {
    GameObject* row = TemplateLibrary::Default().Instantiate(RowTemplate, keyList.Get());
    row->SetName(action);
    Button* button = row->GetComponent<Button>();
    Text* label = row->GetComponentInChildren<Text>(true);
    // The name is captured by copy, because the parameter refers to a string owned by the bindings
    // and the click comes much later.
    if (button) button->AddListener([this, action] { BeginBinding(action); });
    _rows.push_back({action, pad, Ref<Button>(button), Ref<Text>(label)});
}

void SettingsWindow::BuildRows() {
    if (!keyList) return;
    const KeyBindings& bindings = Settings::Bindings();
    // Key rows go in before pad rows, and rows are looked up by name with the first match winning,
    // so a pad action needs a name that no key action has.
    for (const KeyBindings::Action& action : bindings.Actions()) AddRow(action.name, false);
    for (const KeyBindings::PadAction& action : bindings.PadActions()) AddRow(action.name, true);
}

void SettingsWindow::ShowRows() {
    const KeyBindings& bindings = Settings::Bindings();
    for (const Row& row : _rows) {
        Text* label = row.label.Get();
        if (!label) continue;
        // With no wait the name is empty and each row shows its binding. An action labelled "Map"
        // on M reads "Map: M", and "Map: press a key" while it is awaited.
        const bool waiting = row.action == _waitingAction;
        if (row.pad) {
            const KeyBindings::PadAction* action = bindings.FindPad(row.action);
            if (action)
                label->SetText(action->label + ": " + (waiting ? "press a button" : std::string(PadButtonName(action->button))));
        } else if (const KeyBindings::Action* action = bindings.Find(row.action)) {
            label->SetText(action->label + ": " + (waiting ? "press a key" : std::string(KeyName(action->key))));
        }
    }
}

void SettingsWindow::SetMessage(const std::string& text) const {
    if (Text* message = keyMessage.Get()) message->SetText(text);
}

Button* SettingsWindow::ActionButton(const std::string& action) const {
    for (const Row& row : _rows)
        if (row.action == action) return row.button.Get();
    return nullptr;
}

void SettingsWindow::BeginBinding(const std::string& action) {
    _waitingAction = action;
    // If the click falls in frame 100, Update takes presses from frame 101 on, so the Enter that
    // pressed the button is not bound as the new key. Starting on another row simply replaces the
    // awaited action.
    _waitFromFrame = Time::FrameCount() + 1;
    SetMessage(WaitingForPad() ? "Press the new pad button (Escape gives up)" : "Press the new key (Escape gives up)");
    ShowRows();
}

bool SettingsWindow::WaitingForPad() const {
    for (const Row& row : _rows)
        if (row.action == _waitingAction) return row.pad;
    // A waiting action without a row counts as a key wait.
    return false;
}

void SettingsWindow::Took(const KeyBindings::BindResult& result) {
    // Stamped for a refused press too; only a successful bind ends the wait.
    _handledFrame = Time::FrameCount();
    if (result.bound) {
        _waitingAction.clear();
        SetMessage("");
    } else {
        SetMessage(result.message);  // still waiting: the player tries another
    }
    ShowRows();
}

bool SettingsWindow::TakeKey(KeyCode key) {
    // Both checks are needed: WaitingForPad is false for a key wait and also when nothing is
    // awaited.
    if (!WaitingForKey() || WaitingForPad()) return false;
    const KeyBindings::BindResult result = Settings::BindKey(_waitingAction, key);
    Took(result);
    return result.bound;
}

bool SettingsWindow::TakePadButton(PadButton button) {
    if (!WaitingForPad()) return false;
    const KeyBindings::BindResult result = Settings::BindPadButton(_waitingAction, button);
    Took(result);
    return result.bound;
}

void SettingsWindow::CancelBinding() {
    if (!WaitingForKey()) return;
    _waitingAction.clear();
    _handledFrame = Time::FrameCount();
    SetMessage("");
    ShowRows();
}

void SettingsWindow::Update() {
    // Also covers the case where Close took the press earlier in the same frame: the wait is over
    // by then and nothing is bound twice.
    if (!WaitingForKey() || Time::FrameCount() < _waitFromFrame) return;
    const InputState& input = InputState::Current();
    if (WaitingForPad()) {
        // The pad's button first: the key it presses (B's Escape) is not a give-up.
        if (const std::optional<PadButton> button = input.PadButtonDown()) TakePadButton(*button);
        else if (input.KeyDown(KeyCode::Escape)) CancelBinding();
        return;
    }
    const std::optional<KeyCode> key = input.FirstKeyDown();
    if (!key) return;
    if (*key == KeyCode::Escape) CancelBinding();
    else TakeKey(*key);
}

void SettingsWindow::Close() {
    if (WaitingForKey()) {
        // The pad's B arrives as Escape: while a pad button is awaited it is the answer.
        const std::optional<PadButton> button = InputState::Current().PadButtonDown();
        // A pad press in the very frame that began the wait is not taken as the answer; it
        // cancels, like an Escape without a pad button.
        if (WaitingForPad() && button && Time::FrameCount() >= _waitFromFrame) TakePadButton(*button);
        else CancelBinding();
        return;
    }
    // Update may have handled this same Escape already and cleared the wait. In frame 200 with
    // _handledFrame 200 the window stays open; a new Escape in a later frame closes it.
    if (_handledFrame == Time::FrameCount()) return;
    Window::Close();
}

const FieldTable& SettingsWindow::Fields() const {
    static const FieldTable table{
        Window::Fields(),
        {Field::Of<&SettingsWindow::musicGO>("musicGO"), Field::Of<&SettingsWindow::soundGO>("soundGO"),
         Field::Of<&SettingsWindow::notificationGO>("notificationGO"), Field::Of<&SettingsWindow::vibrationGO>("vibrationGO"),
         Field::Of<&SettingsWindow::versionLabel>("versionLabel"), Field::Of<&SettingsWindow::musicSlider>("musicSlider"),
         Field::Of<&SettingsWindow::soundSlider>("soundSlider"), Field::Of<&SettingsWindow::keyList>("keyList"),
         Field::Of<&SettingsWindow::keyMessage>("keyMessage")}};
    return table;
}
