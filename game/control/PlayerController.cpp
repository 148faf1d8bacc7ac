#include "game/control/PlayerController.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyBindings.h"
#include "game/combat/Targets.h"
#include "game/control/Joystic.h"
#include "game/entities/Person.h"
#include "game/sound/Vibrator.h"
#include "game/world/ModelTool.h"

namespace {

constexpr float FindTargetSeconds = 0.3f;
// Below this squared length the joystick is not held, and the keys and pad are read instead.
constexpr float NoDirection = 1e-10f;
// Shorter wishes are no wish at all.
constexpr float Shortest = 1e-5f;
// Moving less sideways than this keeps the hero facing the side it faced.
constexpr float FacingThreshold = 0.1f;

// The quick-switch slots: rebindable actions, on the number keys unless the player moved them.
constexpr const char* SlotActions[] = {"slot1", "slot2", "slot3", "slot4", "slot5"};
constexpr KeyCode SlotKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5};

Vector2 Normalize(Vector2 v) {
    const float length = v.Magnitude();
    return length < Shortest ? Vector2{} : v / length;
}

}  // namespace

PlayerController::PlayerController()
    : findTargetTimer(FindTargetSeconds, [this] { RefreshTargets(); }, false, true),
      timer(1, [this] { CountSecondAlive(); }, false, true) {}

PlayerController* PlayerController::Instance() { return _instance.Get(); }
VexCore::Person* PlayerController::Person() const { return _person.Get(); }

void PlayerController::DefineActions(KeyBindings& bindings) {
    for (int i = 0; i < 5; ++i) bindings.Define(SlotActions[i], "Slot " + std::to_string(i + 1), SlotKeys[i]);
}

void PlayerController::Awake() {
    _instance = this;
    DefineActions(InputState::Current().Bindings());
    _person = GetComponent<VexCore::Person>();
    VexCore::Person* hero = _person.Get();
    if (!hero) return;
    // What the hero carries is the player's: it survives death in the hero model.
    hero->canDropLoot = false;
    _heroDieConnection = hero->OnDie().Connect(this, &PlayerController::OnHeroDie);
}

void PlayerController::OnEnable() {
    VexCore::Person* hero = _person.Get();
    if (!hero) return;
    _heroConnections = {hero->OnPersonStarted.Connect(this, &PlayerController::OnPersonStarted),
                        hero->statusList.OnDotStep.Connect(this, &PlayerController::OnDotStep),
                        hero->statusList.OnStatusRemoved.Connect(this, &PlayerController::OnStatusRemoved)};
    // The inventory's added, changed and removed items and the hero's equip records are
    // reported to analytics here once the analytics service exists.
}

void PlayerController::OnDisable() { _heroConnections = {}; }

void PlayerController::Update() {
    VexCore::Person* hero = _person.Get();
    if (!hero) return;
    ReadNumberKeys();
    Move(*hero);
    AutoAttack(*hero);
    timer.Update();
}

void PlayerController::ReadNumberKeys() {
    for (int i = 0; i < 5; ++i)
        if (Input::GetActionDown(SlotActions[i])) OnNumPressed(i);
}

void PlayerController::Move(VexCore::Person& hero) {
    Vector2 d = Joystic::GetDirection();
    if (d.SqrMagnitude() < NoDirection) d = {Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    d = Normalize(d);
    hero.SetMoveDir(d);
    // Walking straight up or down, or standing, keeps it looking left or right.
    hero.SetViewDir({std::fabs(d.x) < FacingThreshold ? hero.ViewDir().x : d.x, d.y});
}

void PlayerController::AutoAttack(VexCore::Person& hero) {
    findTargetTimer.Update();
    // The player never presses attack: moving stops the attacks, standing still resumes them.
    Targets& targets = hero.GetTargets();
    if (!targets.HasTargetsForAttack() || hero.IsMoving()) return;
    VexCore::Person* target = targets.FirstTargetForAttack();
    if (!hero.CheckCanShootTo(target)) return;
    hero.AimTo(target, true);
    hero.TryUseWeapon();
}

void PlayerController::RefreshTargets() {
    if (VexCore::Person* hero = _person.Get()) hero->GetTargets().Update();
}

void PlayerController::CountSecondAlive() {
    if (ModelTool* models = ModelTool::TryInstance())
        if (const auto& model = models->HeroModel()) model->AliveTime += 1;
}

void PlayerController::OnPersonStarted(VexCore::Person& hero) {
    const Vector3 right = hero.transform().Right();
    hero.SetViewDir({right.x, right.y});
}

void PlayerController::OnDotStep(const StatusList::StatusPtr& status) {
    if (status->type != VexCore::StatusType::curhp) return;
    if (status->value < 0) Vibrator::Execute();
}

void PlayerController::OnStatusRemoved(const StatusList::StatusPtr& status) {
    if (status->type != VexCore::StatusType::maxSumn) return;
    VexCore::Person* hero = _person.Get();
    if (!hero) return;
    // Helpers that the lost stat no longer allows go, the oldest first.
    int alive = 0;
    VexCore::Person* oldest = nullptr;
    for (const Ref<VexCore::Person>& summon : hero->summons)
        if (VexCore::Person* s = summon.Get()) {
            if (!oldest) oldest = s;
            ++alive;
        }
    if (oldest && alive > hero->statusList.MaxSummons()) oldest->statusList.KillSelf();
}

void PlayerController::OnHeroDie() {
    // The hero's body stays where it fell when its spawner or level goes away.
    transform().SetParent(nullptr, true);
}
