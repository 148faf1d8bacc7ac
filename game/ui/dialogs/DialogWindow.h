#pragma once
// The yes/no question (WindowId::Dialog). Opened with a WindowParams::DialogWindow record, whose
// actions it wires to its buttons on every showing: a button first hides the dialog (so the
// window below comes back), then runs the caller's action.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/Window.h"


class DialogWindow final : public Window {
public:
    // Asks `message` with a "Yes" and a no button.
    static void ShowDialog(const std::string& message, std::function<void()> yesAction, std::function<void()> noAction);
    // Tells `message` with one button captioned `buttonText` that only closes the dialog.
    static void ShowOkDialog(const std::string& message, const std::string& buttonText);

    void Show() override;
    // Escape: the no button when it is shown, else the one button.
    void Close() override;
    // Enter: the yes button.
    bool Confirm() override;

    // Keeps the question and shows it.
    void SetDialog(const std::string& text);
    // Replace every click listener of the button: hide, then `call` when given.
    void AddYesListener(std::function<void()> call);
    void AddNoListener(std::function<void()> call);

    const std::string& Message() const { return message; }
    Button* YesButton() const { return yesBtn.Get(); }
    Button* NoButton() const { return noBtn.Get(); }
    Text* DialogLabel() const { return dialogLabel.Get(); }
    Text* YesText() const { return yesText.Get(); }

    // Window's fields and "yesText", "yesBtn", "noBtn", "dialogLabel" (paths below the window).
    const FieldTable& Fields() const override;

private:
    Ref<Text> yesText;
    Ref<Button> yesBtn;
    Ref<Button> noBtn;
    Ref<Text> dialogLabel;
    std::string message;
};
