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
        slider->SetValueWithoutNotify(Settings::Volume(type));
        if (!_slidersWired) slider->onValueChanged.Add([type](float value) { Settings::SetVolume(type, value); });
    };
    wire(musicSlider.Get(), SettingsUpdateType::Music);
    wire(soundSlider.Get(), SettingsUpdateType::Sound);
    _slidersWired = true;
    if (_rows.empty()) BuildRows();
    ShowRows();
}

void SettingsWindow::BuildRows() {
    Transform* list = keyList.Get();
    if (!list) return;
    for (const KeyBindings::Action& action : Settings::Bindings().Actions()) {
        GameObject* row = TemplateLibrary::Default().Instantiate(RowTemplate, list);
        row->SetName(action.name);
        Button* button = row->GetComponent<Button>();
        Text* label = row->GetComponentInChildren<Text>(true);
        if (button) button->AddListener([this, name = action.name] { BeginBinding(name); });
        _rows.push_back({action.name, Ref<Button>(button), Ref<Text>(label)});
    }
}

void SettingsWindow::ShowRows() {
    const KeyBindings& bindings = Settings::Bindings();
    for (const Row& row : _rows) {
        Text* label = row.label.Get();
        const KeyBindings::Action* action = bindings.Find(row.action);
        if (!label || !action) continue;
        const std::string key = row.action == _waitingAction ? "press a key" : std::string(KeyName(action->key));
        label->SetText(action->label + ": " + key);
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
    _waitFromFrame = Time::FrameCount() + 1;
    SetMessage("Press the new key (Escape gives up)");
    ShowRows();
}

bool SettingsWindow::TakeKey(KeyCode key) {
    if (!WaitingForKey()) return false;
    const KeyBindings::BindResult result = Settings::BindKey(_waitingAction, key);
    if (result.bound) {
        _waitingAction.clear();
        SetMessage("");
    } else {
        SetMessage(result.message);  // still waiting: the player tries another key
    }
    ShowRows();
    return result.bound;
}

void SettingsWindow::CancelBinding() {
    if (!WaitingForKey()) return;
    _waitingAction.clear();
    _cancelledFrame = Time::FrameCount();
    SetMessage("");
    ShowRows();
}

void SettingsWindow::Update() {
    if (!WaitingForKey() || Time::FrameCount() < _waitFromFrame) return;
    const std::optional<KeyCode> key = InputState::Current().FirstKeyDown();
    if (!key) return;
    if (*key == KeyCode::Escape) CancelBinding();
    else TakeKey(*key);
}

void SettingsWindow::Close() {
    if (WaitingForKey()) {
        CancelBinding();
        return;
    }
    if (_cancelledFrame == Time::FrameCount()) return;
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
