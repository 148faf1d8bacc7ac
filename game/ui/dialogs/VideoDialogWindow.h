#pragma once
// The offer behind a rewarded video (WindowId::VideoDialog): the heal and speed offers of the
// HUD. Yes asks the video manager for the offer's video; watched to its end, the caller's action
// runs and the dialog closes; skipped, the dialog only closes; while the video loads the yes
// button waits ("wait..."), and when none can be had it says "NO VIDEO" and may be pressed again.
// No closes it and runs the caller's no action. Opened with a WindowParams::VideoDialogWindow
// record, wired again on every showing.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/Window.h"


class VideoDialogWindow final : public Window {
public:
    // Offers `freeText` (the shown question; `videoText` is carried along) for the reward `rewardId`.
    static void Show(const std::string& freeText, const std::string& videoText, std::function<void()> action,
                     const std::string& rewardId);

    void Show() override;
    // Escape: the no button.
    void Close() override;
    // Enter: the yes button.
    bool Confirm() override;

    void SetDialog(const std::string& text);
    // Yes plays the video for `rewardId`; `action` is the reward.
    void AddVideoAction(std::function<void()> action, const std::string& rewardId);
    // No hides the dialog, then runs `call` when given.
    void AddNoListener(std::function<void()> call);
    // The yes button's caption and whether it can be pressed.
    void ShowVideoState(const std::string& caption, bool canAsk);
    Events::WindowParams::VideoDialogWindow GetArgument() const;

    const std::string& RewardId() const { return _rewardId; }
    Button* YesButton() const { return yesBtn.Get(); }
    Button* NoButton() const { return noBtn.Get(); }
    Text* DialogLabel() const { return dialogLabel.Get(); }
    // What the yes button reads ("Yes", "wait...", "NO VIDEO").
    std::string YesCaption() const;

    // Window's fields and "yesBtn", "noBtn", "dialogLabel", "yesText" (paths below the window).
    const FieldTable& Fields() const override;

private:
    Ref<Button> yesBtn;
    Ref<Button> noBtn;
    Ref<Text> dialogLabel;
    Ref<Text> yesText;
    std::string _rewardId;
};
