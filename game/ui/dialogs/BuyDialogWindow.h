#pragma once
// The offer paid in gems (WindowId::BuyDialog): the revive after death. A title, a message, the
// price on the gem button ("Free" at 0) and a close button; its video button stays hidden, and its
// label follows what the video manager says of the offer.
// Opened with a WindowParams::BuyDialog record, wired again on every showing. Too few gems ask
// "Need more gems", whose yes leads to the shop; the offer stays below that question.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/Events.h"
#include "game/items/ItemCount.h"
#include "game/rewards/IVideoLoader.h"
#include "game/ui/windows/Window.h"


class BuyDialogWindow final : public Window, public IVideoLoader {
public:
    // Hides itself, then follows the video manager's loads for the rest of the scene.
    void Start() override;
    void OnDestroy() override;
    void Show() override;
    // Escape: the close button.
    void Close() override;
    // Enter: the gem button.
    bool Confirm() override;

    // The gem button buys with `action`, then hides the dialog.
    void AddGemstoneAction(std::function<void()> action);
    // The close button runs `action`, or hides the dialog when there is none.
    void AddCloseAction(std::function<void()> action);
    // Takes the offer when the hero holds the price in gems (consumed) or the price is 0, and
    // runs `action`; otherwise asks "Need more gems" and changes nothing.
    void Buy(const std::function<void()>& action);
    // The video button stays hidden; its label says whether a video could be had.
    void UpdateReviveButtons(bool flag);

    void OnVideoLoadStart() override;
    void OnVideoLoadEnd(bool status) override;
    std::string GetId() const override { return "Revive"; }

    // The price of the offer last shown, in gems.
    int Price() const { return buyCurrency.count; }
    Button* GemstoneButton() const { return gemstoneButton.Get(); }
    Button* CloseButton() const { return closeButton.Get(); }
    Button* VideoButton() const { return videoButton.Get(); }
    Text* TitleLabel() const { return titleLabel.Get(); }
    Text* MessageLabel() const { return messageLabel.Get(); }
    Text* CostLabel() const { return costLabel.Get(); }
    Text* VideoLabel() const { return videoLabel.Get(); }

    // Window's fields and "titleLabel", "messageLabel", "costLabel", "videoLabel",
    // "gemstoneButton", "videoButton", "closeButton" (paths below the window).
    const FieldTable& Fields() const override;

private:
    Ref<Text> titleLabel;
    Ref<Text> messageLabel;
    Ref<Text> costLabel;
    Ref<Text> videoLabel;
    Ref<Button> gemstoneButton;
    Ref<Button> videoButton;
    Ref<Button> closeButton;
    ItemCount buyCurrency;
    Events::WindowParams::BuyDialog arg;
};
