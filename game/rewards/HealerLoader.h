#pragma once
// The heal boost behind the HUD's heal button. The button shows while the offer is available and
// a hero plays; after each heal it cools down for TimeMax seconds of game time (so an open window
// stops the clock), with the seconds left on its label. Taking the offer restores the hero's
// health to full. When the hero's health falls to half or less the offer opens by itself, once
// until the next heal.

#include <string>

#include "game/frame/SingletonTool.h"
#include "game/rewards/BoundButton.h"
#include "game/rewards/IVideoLoader.h"

class HUD;
namespace VexCore {
class Person;
}

class HealerLoader final : public SingletonTool<HealerLoader>, public IVideoLoader {
public:
    static constexpr float TimeMax = 30;

    // Registers with the video manager as a constant loader.
    void Awake() override;
    // Wires the HUD's heal button and asks for a video.
    void Start() override;
    void Update() override;

    // The heal button's click: the offer when the hero is hurt, "HP IS FULL" otherwise.
    void Heal();
    void ShowDialog(VexCore::Person& playerPerson);
    // The reward: full health, a new cooldown, the automatic offer armed again.
    void HealAction(VexCore::Person& enterPerson);
    void RequestLoadVideo();

    void OnVideoLoadStart() override { hasVideo = false; }
    void OnVideoLoadEnd(bool /*status*/) override { hasVideo = true; }
    std::string GetId() const override { return "HealerLoader"; }

    // Seconds left of the cooldown (0 or less: ready).
    float Timer() const { return timer; }
    void SetTimer(float seconds) { timer = seconds; }
    bool HasVideo() const { return hasVideo; }
    bool OfferShowed() const { return offerShowed; }

private:
    // The HUD's heal button, wired once per button (a new scene brings a new HUD).
    Button* BindButton(const HUD* hud);

    float timer = TimeMax;
    bool hasVideo = false;
    bool offerShowed = false;
    BoundButton _healButton{[] {
        if (HealerLoader* healer = TryInstance()) healer->Heal();
    }};
};
