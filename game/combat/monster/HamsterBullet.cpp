/*
 * Keeps one poison status as a pattern: the constructor sets its kind and timing, Init its
 * strength and source for the current shot, and OnEnemyDamage adds a copy to an enemy that has no
 * such status yet. Clip events drive the rest, one running the bullet and the other making it
 * damage itself.
 */
#include "game/combat/monster/HamsterBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/entities/Person.h"

using VexCore::Operation;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {
constexpr int PoisonTicks = 5;
constexpr float PoisonPeriod = 1;  // seconds
constexpr const char* EndBorn = "EndBornEvent";
constexpr const char* EndDie = "EndDieEvent";

bool IsPoison(const VexCore::Status& status) { return status.DataId() == StatusDataId::dot_hp; }
}  // namespace

HamsterBullet::HamsterBullet() : dotStatus(std::make_shared<VexCore::Status>(StatusType::curhp, Operation::sum, 0.f)) {
    dotStatus->SetDataId(StatusDataId::dot_hp);
    dotStatus->isDot = true;
    dotStatus->stack = PoisonTicks;
    dotStatus->SetTimeout(PoisonPeriod);
}

void HamsterBullet::Init(Entity* shooter, const ItemData* data) {
    Bullet::Init(shooter, data);
    // A pooled bullet may come back still moving from its last flight; it waits to form.
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({});
    // Negative because the value is summed onto curhp: a damage of 3 is stored as -3.
    dotStatus->value = -static_cast<float>(statusList.Dmg());
    dotStatus->SetObjectId(static_cast<const Entity*>(shooter));
}

void HamsterBullet::Start() {
    Bullet::Start();
    if (auto* handler = GetComponentInChildren<AnimationEventHandler>(true))
        _eventConnection = handler->OnEvent.Connect(this, &HamsterBullet::OnAnimationEvent);
}

void HamsterBullet::OnAnimationEvent(const std::string& eventName) {
    if (!gameObject().ActiveInHierarchy()) return;
    if (eventName.find(EndBorn) != std::string::npos) Run();
    else if (eventName.find(EndDie) != std::string::npos) AddSelfDamage(1);
}

// Empty, so the direct hit does nothing; the effect on an enemy comes from OnEnemyDamage.
void HamsterBullet::HitEnemy(VexCore::Person& /*enemy*/) {}

void HamsterBullet::OnEnemyDamage(VexCore::Person& enemy) {
    if (enemy.statusList.IsDie()) return;
    if (const auto poison = enemy.statusList.GetStatus(IsPoison)) {
        // The latest touch sets the strength even when it is weaker; the source recorded in the
        // status is left as it was.
        poison->value = -static_cast<float>(statusList.Dmg());
        return;
    }
    // A copy, because Init rewrites dotStatus for the next shot and would otherwise change poison
    // already on an enemy.
    enemy.statusList.AddStatus(dotStatus->copy());
}
