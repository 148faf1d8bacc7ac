/*
 * Offers a reward for watching a video. The static Show sends a record through the window system,
 * and the member Show wires the buttons from it. A yes press builds a ShowRequest for the video
 * manager, carrying the reward action, a way to close the dialog and two callbacks that change the
 * yes button while a video loads. The dialog stays open meanwhile, so those callbacks have
 * something to report on.
 */
#include "game/ui/dialogs/VideoDialogWindow.h"

#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/ShowRequest.h"
#include "game/rewards/VideoManagerTool.h"
#include "game/ui/windows/UIEventListener.h"

void VideoDialogWindow::Show(const std::string& freeText, const std::string& videoText, std::function<void()> action,
                             const std::string& rewardId) {
    // No NoAction is given here, so for these offers the no button just hides the dialog.
    UIEventListener::ShowWindow(WindowId::VideoDialog,
                                Events::WindowParams::VideoDialogWindow{.VideoAction = std::move(action),
                                                                        .RewardId = rewardId,
                                                                        .VideoDialogText = videoText,
                                                                        .FreeDialogText = freeText},
                                true);
}

void VideoDialogWindow::Show() {
    const Events::WindowParams::VideoDialogWindow request = GetArgument();
    // An earlier offer may have left "wait..." or "NO VIDEO" on the button, so the caption starts
    // afresh; AddVideoAction likewise makes the button pressable again.
    if (Text* caption = yesText.Get()) caption->SetText("Yes");
    if (Button* no = noBtn.Get()) no->gameObject().SetActive(true);
    _rewardId = request.RewardId;
    AddVideoAction(request.VideoAction, request.RewardId);
    AddNoListener(request.NoAction);
    SetDialog(request.DialogText());
    Window::Show();
}

void VideoDialogWindow::Close() {
    // Unlike the plain question, this needs no test for a hidden no button, as Show activates it
    // every time.
    if (Button* no = noBtn.Get()) no->Press();
    else Hide();
}

bool VideoDialogWindow::Confirm() {
    Button* yes = yesBtn.Get();
    return yes && yes->Press();
}

void VideoDialogWindow::SetDialog(const std::string& text) {
    if (Text* label = dialogLabel.Get()) label->SetText(text);
}

void VideoDialogWindow::AddVideoAction(std::function<void()> action, const std::string& rewardId) {
    Button* yes = yesBtn.Get();
    if (!yes) return;
    yes->RemoveAllListeners();
    yes->SetInteractable(true);
    Ref<VideoDialogWindow> self(this);
    // The action is copied into each request, not moved, so yes can be pressed again after "NO
    // VIDEO" with the reward intact. The callbacks hold a Ref because the request may outlast the
    // dialog; each one checks it before touching the window.
    yes->AddListener([self, action = std::move(action), rewardId] {
        VideoManagerTool* videos = VideoManagerTool::TryInstance();
        if (!videos) return;
        // The dialog closes when the video does, unless something closed it meanwhile.
        auto close = [self] {
            VideoDialogWindow* dialog = self.Get();
            if (dialog && dialog->gameObject().ActiveSelf()) dialog->Hide();
        };
        // While a video is fetched the offer waits; when none can be had it says so and may be
        // asked again.
        auto loading = [self] {
            // Blocking the button together with the caption keeps a second press from sending
            // another request while this one loads.
            if (VideoDialogWindow* dialog = self.Get()) dialog->ShowVideoState("wait...", false);
        };
        // Either result makes the button pressable again; without this the block set by the
        // loading callback would last until the next showing.
        auto loaded = [self](bool ready) {
            if (VideoDialogWindow* dialog = self.Get()) dialog->ShowVideoState(ready ? "Yes" : "NO VIDEO", true);
        };
        // The reload action looks the manager up again when it runs and does not keep the pointer
        // from the press, since the manager may be gone by then.
        videos->ShowVideo(std::make_shared<ShowRequest>([] {
            if (VideoManagerTool* manager = VideoManagerTool::TryInstance()) manager->LoadVideo(nullptr);
        }, action, std::move(close), rewardId, std::move(loading), std::move(loaded)));
    });
}

std::string VideoDialogWindow::YesCaption() const {
    const Text* label = yesText.Get();
    return label ? label->GetText() : "";
}

void VideoDialogWindow::ShowVideoState(const std::string& caption, bool canAsk) {
    if (Text* label = yesText.Get()) label->SetText(caption);
    if (Button* yes = yesBtn.Get()) yes->SetInteractable(canAsk);
}

void VideoDialogWindow::AddNoListener(std::function<void()> call) { WireHideThen(noBtn.Get(), std::move(call)); }

Events::WindowParams::VideoDialogWindow VideoDialogWindow::GetArgument() const {
    return Window::GetArgument<Events::WindowParams::VideoDialogWindow>();
}

const FieldTable& VideoDialogWindow::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&VideoDialogWindow::yesBtn>("yesBtn"), Field::Of<&VideoDialogWindow::noBtn>("noBtn"),
                                   Field::Of<&VideoDialogWindow::dialogLabel>("dialogLabel"),
                                   Field::Of<&VideoDialogWindow::yesText>("yesText")}};
    return table;
}
