/*
 * Runs the timed speed buff: the offer's reward puts a copy of one template status on the target
 * hero, and each update refreshes the time left on the HUD. playerSpeedBuff points to the status
 * handed to the hero's list, so a restored buff can be shortened after it was added and a finished
 * one recognised. A periodic check asks the video manager for an offer, and the answer comes back
 * through CheckSpeedBtn, which shows the button. Until SetTargetPerson has supplied a hero, no
 * buff is given.
 */
#include "game/rewards/Speeder.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/entities/Status.h"
#include "game/frame/Ext.h"
#include "game/frame/PrefsKeys.h"
#include "game/frame/Words.h"
#include "game/rewards/RewardID.h"
#include "game/rewards/VideoManagerTool.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/hud/HUD.h"
#include "game/world/GoFabric.h"

namespace {
constexpr float BuffSeconds = 600;
constexpr float CheckSeconds = 5;

PrefsKeys::IntPref StoredTime() { return PrefsKeys::Int(PrefKey::speed_buff_time); }
}  // namespace

const VexCore::Status& Speeder::SpeedStatus() {
    // Built on first use and shared from then on. The hero gets a copy, because changing the
    // timeout of a running buff would otherwise alter the template.
    static const std::shared_ptr<VexCore::Status> status = [] {
        auto made = std::make_shared<VexCore::Status>(VexCore::StatusType::spd, VexCore::Operation::sum, 1.f);
        made->SetDataId(VexCore::StatusDataId::buff_speed);
        made->stack = 1;
        made->SetTimeout(BuffSeconds);
        return made;
    }();
    return *status;
}

Speeder::Speeder() : _timer(CheckSeconds, nullptr, false, true) {
    _timer.OnFinish.Add([this] { NeedBuff(); });
}

void Speeder::Start() {
    SpeedButton();
    if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->Add(this, true);
}

Button* Speeder::SpeedButton() {
    const HUD* hud = HUD::InScene();
    return speederBtn.Bind(hud ? hud->speederBtn.Get() : nullptr);
}

void Speeder::ShowButton(bool show) {
    if (Button* button = SpeedButton()) button->gameObject().SetActive(show);
}

void Speeder::Update() {
    _timer.Update();
    ShowTimeLeft();
}

void Speeder::ShowTimeLeft() {
    HUD* hud = HUD::InScene();
    if (!hud) return;
    const std::shared_ptr<VexCore::Status> buff = ActiveBuff();
    if (GameObject* panel = hud->speedBuffPanel.Get()) panel->SetActive(buff != nullptr);
    if (Text* label = hud->speedBuffLabel.Get(); label && buff) label->SetText(TimeLeftLine(buff->timeout));
}

std::string Speeder::TimeLeftLine(float seconds) {
    // Cuts the fraction and stops at zero: 599.9 becomes 599 and reads 9:59, while 65 reads 1:05.
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

VexCore::Person* Speeder::TargetPerson() const { return _targetPerson.Get(); }

void Speeder::SetTargetPerson(VexCore::Person* person) {
    _targetPerson = Ref<VexCore::Person>(person);
    // A new hero starts without the old one's buff; the stored time brings it back.
    playerSpeedBuff.reset();
    // Has to follow the reset: if the new hero were given no buff, CheckBuff would write the
    // stored time into the old hero's status.
    CheckBuff();
}

void Speeder::ShowVideo() {
    VideoDialogWindow::Show(
        "Wanna get speed buff?", "Show video and take speed?",
        [] {
            if (Speeder* speeder = TryInstance()) speeder->AddSpeedBuff();
        },
        RewardID::SpeedReward);
}

void Speeder::AddSpeedBuff() {
    VexCore::Person* hero = _targetPerson.Get();
    // A hero who already carries the buff gets no second one, but the button is hidden either way.
    if (hero && !PersonHasBuff()) {
        const VexCore::Status& speed = SpeedStatus();
        if (GoFabric* fabric = GoFabric::TryInstance())
            fabric->PopUp(Ext::Vector2D(hero->transform().Position()),
                          Words::GetTranslateType(VexCore::StatusType::spd) + " +" + fmt::format("{:g}", speed.value.Get()),
                          Color::Green(), 0.5f);
        playerSpeedBuff = speed.copy();
        hero->statusList.AddStatus(playerSpeedBuff);
    }
    ShowButton(false);
}

bool Speeder::PersonHasBuff() const {
    const VexCore::Person* hero = _targetPerson.Get();
    return hero && hero->statusList.HasStatus([](const VexCore::Status& status) {
        return status.DataId() == VexCore::StatusDataId::buff_speed;
    });
}

std::shared_ptr<VexCore::Status> Speeder::ActiveBuff() const {
    const VexCore::Person* hero = _targetPerson.Get();
    if (!hero || !playerSpeedBuff) return nullptr;
    const VexCore::Status* mine = playerSpeedBuff.get();
    // Compares addresses, not ids: another buff_speed status does not count, and neither does this
    // one once it has left the list.
    return hero->statusList.HasStatus([mine](const VexCore::Status& status) { return &status == mine; }) ? playerSpeedBuff
                                                                                                       : nullptr;
}

void Speeder::NeedBuff() {
    const Button* button = SpeedButton();
    const bool shown = button && button->gameObject().ActiveSelf();
    // A visible button needs no new request. When a video is available, LoadVideo answers at once
    // through OnVideoLoadEnd; otherwise the button stays hidden until a later check.
    if (!shown && !PersonHasBuff())
        if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->LoadVideo(this);
}

void Speeder::CheckBuff() {
    const std::int32_t seconds = StoredTime().Get(-1);
    if (seconds <= 0) return;
    AddSpeedBuff();
    // AddSpeedBuff starts the copy with the full 600 s, so the stored rest replaces it: 250 stored
    // leaves 250 to run. The pointer is null when no buff was added.
    if (playerSpeedBuff) playerSpeedBuff->timeout = static_cast<float>(seconds);
}

// Seconds are cut to whole ones, so 312.8 is stored as 312. With no playerSpeedBuff at all, the
// stored value stays as it is.
void Speeder::SaveBuff() {
    // A buff that ran out has left the hero with its period reset to the full 600 s; storing
    // that would hand out a new buff at the next spawn.
    if (const std::shared_ptr<VexCore::Status> buff = ActiveBuff()) StoredTime().Set(static_cast<std::int32_t>(buff->timeout));
    else if (playerSpeedBuff) StoredTime().Delete();
}

void Speeder::RemoveBuff() {
    StoredTime().Delete();
    playerSpeedBuff.reset();
}

void Speeder::OnVideoLoadStart() { ShowButton(false); }

void Speeder::CheckSpeedBtn(bool status) {
    if (!_targetPerson) return;
    ShowButton(status && !PersonHasBuff());
}
