/*
 * Puts one question or notice on screen. The static calls pack text and actions into a record and
 * hand it to the window system; Show reads that record back and sets the caption, the no button,
 * both listeners and the text before the base window is shown. Close and Confirm press the buttons
 * instead of calling the actions, so a key and a click take the same path.
 */
#include "game/ui/dialogs/DialogWindow.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/UIEventListener.h"

void DialogWindow::ShowDialog(const std::string& message, std::function<void()> yesAction, std::function<void()> noAction) {
    UIEventListener::ShowWindow(WindowId::Dialog,
                                Events::WindowParams::DialogWindow{.YesAction = std::move(yesAction),
                                                                   .NoAction = std::move(noAction),
                                                                   .DialogText = message,
                                                                   .ShowNo = true,
                                                                   .YesText = "Yes"},
                                true);
}

void DialogWindow::ShowOkDialog(const std::string& message, const std::string& buttonText) {
    UIEventListener::ShowWindow(WindowId::Dialog,
                                Events::WindowParams::DialogWindow{.DialogText = message, .ShowNo = false, .YesText = buttonText},
                                true);
}

void DialogWindow::Show() {
    const auto request = GetArgument<Events::WindowParams::DialogWindow>();
    if (Text* caption = yesText.Get()) caption->SetText(request.YesText);
    // Set either way on every showing, since an earlier notice may have hidden the button: a
    // ShowDialog after a ShowOkDialog has to bring it back.
    if (Button* no = noBtn.Get()) no->gameObject().SetActive(request.ShowNo);
    AddYesListener(request.YesAction);
    AddNoListener(request.NoAction);
    SetDialog(request.DialogText);
    Window::Show();
}

void DialogWindow::Close() {
    Button* no = noBtn.Get();
    // Being there is not enough: after ShowOkDialog the no button still exists but is inactive, so
    // Escape must fall through to the yes button. Hide is left for a dialog with neither, which
    // could not be closed otherwise.
    if (no && no->gameObject().ActiveSelf()) no->Press();
    else if (Button* yes = yesBtn.Get()) yes->Press();
    else Hide();
}

bool DialogWindow::Confirm() {
    Button* yes = yesBtn.Get();
    return yes && yes->Press();
}

void DialogWindow::SetDialog(const std::string& text) {
    message = text;
    if (Text* label = dialogLabel.Get()) label->SetText(text);
}

void DialogWindow::AddYesListener(std::function<void()> call) { WireHideThen(yesBtn.Get(), std::move(call)); }

void DialogWindow::AddNoListener(std::function<void()> call) { WireHideThen(noBtn.Get(), std::move(call)); }

const FieldTable& DialogWindow::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&DialogWindow::yesText>("yesText"), Field::Of<&DialogWindow::yesBtn>("yesBtn"),
                                   Field::Of<&DialogWindow::noBtn>("noBtn"), Field::Of<&DialogWindow::dialogLabel>("dialogLabel")}};
    return table;
}
