/*
 * Drives the heal offer from the frame update: it counts down one cooldown, shows or hides the HUD
 * button, and opens the offer dialog on a click or at low health. Both paths lead to HealAction
 * through the dialog's reward callback, which restores health and restarts the countdown. The
 * button depends on hasVideo, which the video manager sets through the loader callbacks, so the
 * loader registers and asks for a video before the updates matter.
 */
#include "game/rewards/HealerLoader.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Events.h"
#include "game/frame/Ext.h"
#include "game/rewards/RewardID.h"
#include "game/rewards/VideoManagerTool.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/GoFabric.h"

namespace {
VexCore::Person* Hero() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->Person() : nullptr;
}

void Say(const VexCore::Person& person, const std::string& text) {
    if (GoFabric* fabric = GoFabric::TryInstance())
        fabric->PopUp(Ext::Vector2D(person.transform().Position()), text, Color::Green(), 0.5f);
}
}  // namespace

void HealerLoader::Awake() {
    if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->Add(this, true);
}

void HealerLoader::Start() {
    BindButton(HUD::InScene());
    RequestLoadVideo();
}

Button* HealerLoader::BindButton(const HUD* hud) { return _healButton.Bind(hud ? hud->healBtn.Get() : nullptr); }

void HealerLoader::RequestLoadVideo() {
    if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->LoadVideo(this);
}

void HealerLoader::Heal() {
    Log::Info("heal button clicked");
    try {
        VexCore::Person* hero = Hero();
        if (!hero) return;
        if (!hero->FullHp()) ShowDialog(*hero);
        else Say(*hero, "HP IS FULL");
    } catch (const std::exception& e) {
        Log::Error(std::string("heal: ") + e.what());
    }
}

void HealerLoader::ShowDialog(VexCore::Person& playerPerson) {
    // The callback runs later, when the hero or this loader may be gone, so it keeps a Ref, looks
    // the loader up again and does nothing if either is missing.
    Ref<VexCore::Person> person(&playerPerson);
    VideoDialogWindow::Show(
        "Wanna heal?", "Show video and take heal?",
        [person] {
            HealerLoader* healer = TryInstance();
            if (VexCore::Person* hero = person.Get(); hero && healer) healer->HealAction(*hero);
        },
        RewardID::HealerReward);
}

void HealerLoader::HealAction(VexCore::Person& enterPerson) {
    offerShowed = false;
    Say(enterPerson, "HEAL");
    enterPerson.statusList.restoreHp();
    // Sent after the restore, so that a listener reading the health finds the new value.
    EventManager::TriggerEvent(
        Events::SendPerson{.Person = Ref<VexCore::Person>(&enterPerson), .PersonAction = PersonAction::UpdateHpBar});
    timer = TimeMax;
    RequestLoadVideo();
}

void HealerLoader::Update() {
    // Counted before the early returns, so the cooldown also runs while there is no hero, button
    // or video.
    timer -= Time::DeltaTime();
    HUD* hud = HUD::InScene();
    Button* button = BindButton(hud);
    VexCore::Person* hero = Hero();
    if (!button) return;
    if (!hero || !hasVideo) {
        button->gameObject().SetActive(false);
        return;
    }
    button->gameObject().SetActive(true);
    const bool ready = timer <= 0;
    if (Graphic* image = button->TargetGraphic()) image->SetColor(ready ? Color::White() : Color::Black());
    button->SetInteractable(ready);
    if (Text* label = hud->healTimerLabel.Get()) {
        label->gameObject().SetActive(!ready);
        // The cast cuts the fraction: 29.4 shows 29, and the last second shows 0.
        if (!ready) label->SetText(std::to_string(static_cast<int>(timer)));
    }
    if (GameObject* arrow = hud->healArrow.Get()) arrow->SetActive(ready && hero->statusList.NeedRestoreHp());

    const StatusList& status = hero->statusList;
    const int maxHp = status.MaxHp();
    // The maxHp test prevents a division by zero, and the casts keep the fraction: 50 of 100 gives
    // 0.5 and counts as low, 51 does not.
    const bool low = maxHp > 0 && static_cast<float>(status.CurrentHp()) / static_cast<float>(maxHp) <= 0.5f;
    // A fallen hero is past healing: the death screens take over.
    if (low && !hero->IsDie() && !offerShowed && !UIEventListener::HasOpenedWindow(WindowId::VideoDialog)) {
        ShowDialog(*hero);
        // Stays set when the offer is declined, so the dialog does not reopen on the next frame;
        // HealAction clears it.
        offerShowed = true;
    }
}
