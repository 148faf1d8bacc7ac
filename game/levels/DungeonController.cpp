/*
 * Drives one run from three events. A hero's birth makes the state Alive; its death leads through
 * a timed routine to the revive offer or, with no revives left, to the death window. Taking the
 * offer stores full health and respawns the hero, whose birth event closes the circle; closing it
 * opens the death window, whose home action ends the run. The hero's health passes from one hero
 * to the next through the preferences: other methods write it and the birth handler reads it.
 */
#include "game/levels/DungeonController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/frame/PrefsKeys.h"
#include "game/frame/ToolsResolver.h"
#include "game/levels/LevelTool.h"
#include "game/rewards/Speeder.h"
#include "game/ui/windows/BlackQuad.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/HeroSpawner.h"
#include "game/world/ModelTool.h"

namespace Params = Events::WindowParams;

// The counter reads the revives already used from the store as it is built, so with 1 stored a
// restarted run has 2 of 3 left.
DungeonController::DungeonController() : _reviveCounter(DefaultReviveCount) {}

VexCore::Person* DungeonController::Hero() const { return _person.Get(); }

HeroSpawner* DungeonController::PlayerSpawner() const { return playerSpawner.Get(); }

void DungeonController::Awake() {
    // The level's own spawner; a level built from a map without one has no hero to bring back.
    playerSpawner = gameObject().GetComponentInChildren<HeroSpawner>(true);
}

void DungeonController::Start() {
    _kills = PrefsKeys::Int(PrefKey::aliveKills).Get();
    _aliveTime = PrefsKeys::Float(PrefKey::aliveTime).Get();
    _revived = PrefsKeys::Int(PrefKey::reviveHero).Get() == 1;
}

void DungeonController::Update() { _aliveTime += Time::DeltaTime(); }

void DungeonController::OnEnable() {
    // The revive limit would follow the remote configuration's "revive_count" here; until that
    // service is in the tool box the default stands.
    _eventConnections = {EventManager::Connect<Events::PersonDie>(this), EventManager::Connect<Events::PersonBorn>(this),
                         EventManager::Connect<Events::SkinChanged>(this)};
}

void DungeonController::OnDisable() {
    _eventConnections = {};
    SaveData();
}

void DungeonController::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

// On the desktop, leaving the window (and quitting) is what a phone's pause is.
void DungeonController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveData();
}

void DungeonController::SaveData() {
    PrefsKeys::Float(PrefKey::aliveTime).Set(_aliveTime);
    PrefsKeys::Int(PrefKey::aliveKills).Set(_kills);
    PrefsKeys::Flag(PrefKey::reviveHero).Set(_revived);
    // With the hero gone the stored health stays as it was. After FullDie the maximum is stored,
    // not what the dead hero had left.
    if (const VexCore::Person* hero = _person.Get())
        PrefsKeys::Int(PrefKey::currentHpHero).Set(_isDie ? hero->statusList.MaxHp() : hero->statusList.CurrentHp());
}

void DungeonController::OnEvent(Events::PersonDie e) {
    VexCore::Person* person = e.Person.Get();
    if (!person) return;
    if (!Ext::IsHero(*person)) {
        // Trees and stones cannot move, and are no kill.
        if (person->statusList.Spd() > 0) ++_kills;
        return;
    }
    // A death caused by SkinChanged skips this block: the buff is kept, the spawner stays on and
    // no window comes.
    if (!_changeSkin) {
        if (Speeder* speeder = Speeder::TryInstance()) speeder->RemoveBuff();
        // Off for as long as the offer may be open; Revive turns it on again.
        SetSpawnerActive(false);
        _state = RunState::Dying;
        const ImprovedAnimator* animator = person->GetImprovedAnimator();
        // A death clip of 1.5 s gives a wait of 2.5 s; without an animator the clip counts as 1 s
        // and the wait is 2 s.
        const float wait = (animator ? animator->GetClipLength("death") : 1.f) + WaitAfterDeathClip;
        // On the resolver, which outlives the level: the wait goes on whatever the level does.
        if (ToolsResolver* host = ToolsResolver::Instance()) host->StartRoutine(ShowReviveOrDieWindow(this, wait));
    }
    // Kept for both kinds of death, since the birth handler places the next hero here.
    const Vector3 at = person->transform().Position();
    diePosition = {at.x, at.y};
    _changeSkin = false;
}

// Static and given a Ref because it can outlast the controller: the reference is looked up again
// after the wait, and if the run has gone with its level the routine ends without a window.
Routine DungeonController::ShowReviveOrDieWindow(Ref<DungeonController> self, float wait) {
    if (UIEventListener* windows = UIEventListener::TryInstance())
        if (BlackQuad* dimmer = windows->BlackQuad()) dimmer->Show();
    co_await WaitForSeconds{wait};
    DungeonController* run = self.Get();
    if (!run) co_return;
    if (run->_reviveCounter.IsValid()) run->ShowReviveWindow();
    else run->ShowDeathWindow();
}

// A diePosition of practically zero stands for no death so far; the hero then stays where it was
// spawned.
void DungeonController::OnEvent(Events::PersonBorn e) {
    VexCore::Person* hero = e.Person.Get();
    if (!hero || !hero->Data() || !Ext::IsHero(*hero->Data())) return;
    _person = hero;
    const int maxHp = hero->statusList.MaxHp();
    // Without a stored health the maximum is taken, and a stored one is capped: the 100000 of a
    // revive without a hero becomes 250 for a hero whose maximum is 250.
    hero->statusList.SetCurrentHp(std::min(PrefsKeys::Int(PrefKey::currentHpHero).Get(maxHp), maxHp));
    // A revived or re-skinned hero comes back where it fell.
    if (diePosition.SqrMagnitude() >= 1e-10f) hero->SetPosition({diePosition.x, diePosition.y, hero->transform().Position().z});
    _changeSkin = false;
    _state = RunState::Alive;
}

void DungeonController::OnEvent(Events::SkinChanged) {
    VexCore::Person* hero = _person.Get();
    // The spawner takes the equipped skin's definition when it brings the hero in.
    if (HeroSpawner* spawner = playerSpawner.Get()) spawner->UpdateSkin();
    // Stored before the kill, while the hero still has its health, for the birth handler to give
    // to the next one.
    if (hero) PrefsKeys::Int(PrefKey::currentHpHero).Set(hero->statusList.CurrentHp());
    // Set before Kill, because the death handler tells this death from a real one by it.
    _changeSkin = true;
    if (Speeder* speeder = Speeder::TryInstance()) speeder->SaveBuff();
    if (hero && !hero->IsDie()) hero->Kill();
}

std::string DungeonController::ReviveMessage() const { return "Wanna revive? " + _reviveCounter.StringCount() + " "; }

void DungeonController::ShowReviveWindow() {
    _state = RunState::Offer;
    // The actions hold a Ref rather than a plain pointer, so one that fires after the level is
    // gone does nothing.
    const Ref<DungeonController> self = this;
    UIEventListener::ShowWindow(WindowId::BuyDialog,
                                Params::BuyDialog{.BuyAction =
                                                      [self] {
                                                          if (DungeonController* run = self.Get()) run->Revive();
                                                      },
                                                  .CloseAction =
                                                      [self] {
                                                          if (DungeonController* run = self.Get()) run->ShowDeathWindow();
                                                      },
                                                  .VideoRewardId = "revive_reward",
                                                  .CalcCost = &DungeonController::CalcGemstoneReviveCost,
                                                  .Title = "Revive",
                                                  .Message = ReviveMessage()},
                                true);
}

void DungeonController::ShowDeathWindow() {
    _state = RunState::DeathWindow;
    const Ref<DungeonController> self = this;
    UIEventListener::ShowWindow(WindowId::DeathWindow,
                                Params::DeathWindow{.kills = _kills,
                                                    .time = _aliveTime,
                                                    .HomeAction =
                                                        [self] {
                                                            if (DungeonController* run = self.Get()) run->FullDie();
                                                        }},
                                true);
}

void DungeonController::Revive() {
    _reviveCounter.Execute();
    const VexCore::Person* hero = _person.Get();
    // Has to be stored before SpawnNow, because the birth handler takes the new hero's health from
    // here.
    PrefsKeys::Int(PrefKey::currentHpHero).Set(hero ? hero->statusList.MaxHp() : ReviveHpWithoutHero);
    SetSpawnerActive(true);
    if (HeroSpawner* spawner = playerSpawner.Get()) spawner->SpawnNow();
    if (ModelTool* models = ModelTool::TryInstance()) models->Save();
}

void DungeonController::FullDie() {
    // Set before the teleport, which destroys this level: the save made as the controller is
    // disabled chooses the full health by it.
    _isDie = true;
    _state = RunState::Ended;
    _reviveCounter.Reset();
    TeleportToHome();
}

void DungeonController::TeleportToHome() {
    const PrefsKeys::FloatPref best = PrefsKeys::Float(PrefKey::maxAliveTime);
    best.Set(std::max(best.Get(), _aliveTime));
    // Emptied before the level goes, because SaveData runs once more as the controller is disabled
    // and would otherwise store the finished run's time and kills for the next one.
    _aliveTime = 0;
    _kills = 0;
    // Last: this controller goes with its level here.
    if (LevelTool* levels = LevelTool::TryInstance()) levels->ReturnToHeroBase();
}

void DungeonController::SetSpawnerActive(bool active) {
    // The component rather than its object: the dead hero's body lies under the spawner and plays
    // its death clip meanwhile.
    if (HeroSpawner* spawner = playerSpawner.Get()) spawner->SetEnabled(active);
}

const char* RunStateName(RunState state) {
    switch (state) {
        case RunState::Alive: return "Alive";
        case RunState::Dying: return "Dying";
        case RunState::Offer: return "Offer";
        case RunState::DeathWindow: return "DeathWindow";
        case RunState::Ended: return "Ended";
    }
    return "";
}
