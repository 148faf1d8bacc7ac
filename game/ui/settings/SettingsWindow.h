#pragma once
// The settings (WindowId::SettingsWindow): the four switches (each an Option, wired by the
// settings service), the version line, the music and effects volume sliders, and one button per
// rebindable action and pad action. Clicking an action's button (or accepting it with the keys)
// waits for the next key, a pad action's for the next pad button: it is bound, or the message
// line says why not; Escape while waiting gives up waiting instead of closing the window, and the
// press the window takes never closes it too.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"
#include "game/ui/windows/Window.h"

class Button;
class Option;
class Slider;
class Text;
class Transform;

class SettingsWindow final : public Window {
public:
    static constexpr const char* RowTemplate = "windows/KeyBindRow";

    Ref<Option> musicGO;
    Ref<Option> soundGO;
    Ref<Option> notificationGO;
    Ref<Option> vibrationGO;
    Ref<Text> versionLabel;
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<Transform> keyList;  // the action buttons are built under it
    Ref<Text> keyMessage;

    void Update() override;
    void Close() override;

    // Shows the stored volumes on the sliders, wires them, and builds the action buttons.
    void ShowSettings();
    // Starts waiting for the key of `action`.
    void BeginBinding(const std::string& action);
    // Binds `key` to the action being waited for; returns whether it was bound.
    bool TakeKey(KeyCode key);
    bool TakePadButton(PadButton button);
    void CancelBinding();

    bool WaitingForKey() const { return !_waitingAction.empty(); }
    const std::string& WaitingAction() const { return _waitingAction; }
    // The button of an action's row, or nullptr.
    Button* ActionButton(const std::string& action) const;

    // Window's fields and the references above by path.
    const FieldTable& Fields() const override;

private:
    struct Row {
        std::string action;
        bool pad = false;
        Ref<Button> button;
        Ref<Text> label;
    };
    void BuildRows();
    void ShowRows();
    void SetMessage(const std::string& text) const;
    void AddRow(const std::string& action, bool pad);
    bool WaitingForPad() const;
    void Took(const KeyBindings::BindResult& result);

    std::vector<Row> _rows;
    std::string _waitingAction;
    int _waitFromFrame = 0;    // the click's own key press is not taken
    int _handledFrame = -1;  // the press that the window took (or that gave up waiting) closes nothing
    bool _slidersWired = false;
};
