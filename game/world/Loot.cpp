/*
 * Carries one item from its drop to an actor's inventory. Claim names a looter, Update then flies
 * the loot toward it and calls PickUp on contact, and PickUp ends in Release, the same exit the
 * lifetime timer takes. CheckPerson is asked twice, at the claim and on arrival, since the looter
 * may change in between. The collider, the hop tween and the looter handle together hold the
 * state: OnEnable switches the collider off, and only a hop that lands switches it on, so a fresh
 * loot needs JumpAction before it can be touched.
 */
#include "game/sound/SoundManager.h"
#include "game/world/Loot.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/frame/Sound.h"
#include "game/frame/VexUtils.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/hud/PopUpProcessor.h"
#include "game/world/GoFabric.h"
#include "game/world/Pool.h"
#include "game/world/PopUpColors.h"

namespace {

constexpr float JumpHalfWidth = 1;
constexpr float JumpHeight = 1;
constexpr float JumpSeconds = 0.75f;
constexpr float FullMessageSeconds = 3;
constexpr float CountMessageSeconds = 0.5f;
const char* const FullMessageKey = "InventoryIsFull";

}  // namespace

// The callback holds this, which works because the timer is a member and ends with the loot.
Loot::Loot() : _lifeTimeTimer(LifeTime, [this] { Release(); }, true, false) {}

void Loot::SetItem(std::shared_ptr<::Item> item) {
    _item = std::move(item);
    SpriteRenderer* renderer = ren.Get();
    if (!renderer) return;
    const ItemData* data = _item ? _item->Data() : nullptr;
    const Sprite* icon = data ? data->icon : nullptr;
    // Icons belong to their sheet, which lives as long as the game: the renderer only borrows it.
    renderer->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), icon));
}

void Loot::JumpAction() {
    SetColliderEnabled(false);
    _jumpTween.Kill();
    const Vector3 position = transform().Position();
    // Each axis is drawn on its own, so the landing point lies in a 2 by 2 square around the
    // start, up to about 1.41 units away at a corner.
    const Vector3 end{position.x + Random::Range(-JumpHalfWidth, JumpHalfWidth),
                      position.y + Random::Range(-JumpHalfWidth, JumpHalfWidth), 0};
    // The tween may finish after the loot is destroyed, so its callback goes through a checked
    // handle.
    Ref<Loot> self(this);
    _jumpTween = Tweens::Jump(transform(), end, JumpHeight, 1, JumpSeconds).OnComplete([self] {
        if (Loot* loot = self.Get()) loot->SetColliderEnabled(true);
    });
}

void Loot::PickUp(VexCore::Person& looter) {
    if (!_item) return;
    if (!CheckPerson(&looter, *_item)) {
        // The inventory filled up on the way: back to the ground for the next claim.
        _looter = {};
        JumpAction();
        return;
    }
    // The text and icon are read before the handover, as Release drops the item at the end.
    const Vector3 at = looter.transform().Position();
    if (GoFabric* fabric = GoFabric::TryInstance()) {
        // What was gained, with its icon: "+2 Gel".
        const ItemData* data = _item->Data();
        const std::string text = data ? fmt::format("+{} {}", _item->stack, data->GetLabel()) : fmt::format("+{}", _item->stack);
        fabric->PopUpImage({at.x, at.y}, text, PopUpColors::Gain(), data ? data->icon : nullptr, CountMessageSeconds);
    }
    SoundManager::Play(Sound::collect_loot);
    looter.inventory->addItem(_item);
    Release();
}

bool Loot::CheckPerson(VexCore::Person* person, const ::Item& item) {
    if (!person) return false;
    // A person without an inventory counts as one that cannot take the item, so it gets the
    // message too; a dead one is refused silently.
    const bool canAdd = person->inventory && person->inventory->CanAddItem(item);
    const bool canPick = !person->IsDie() && person->canPickupLoot;
    if (canPick && !canAdd) {
        const Vector3 at = person->transform().Position();
        if (PopUpProcessor* popUps = PopUpProcessor::TryInstance())
            popUps->Create(FullMessageKey, {at.x, at.y}, "Inventory Is Full", Color::Red(), FullMessageSeconds);
    }
    return canPick && canAdd;
}

void Loot::Release() {
    _looter = {};
    _item.reset();
    // A hop still running would switch the collider of the next use on.
    _jumpTween.Kill();
    // An inactive loot is already in the pool, and freeing it twice would hand it out twice.
    if (!gameObject().ActiveSelf()) return;
    Pool::Instance()->Free(gameObject());
}

void Loot::Claim(VexCore::Person& claimant) {
    // In the air it cannot be picked up.
    if (!_item || _jumpTween.IsActive()) return;
    VexCore::Person* looter = claimant.Looter();
    // Asked before the look at the current looter, so a hero with a full inventory is told so even
    // when another actor holds the claim. A null looter is refused here.
    if (!CheckPerson(looter, *_item)) return;
    // The first claimant keeps it.
    if (_looter.IsValid()) return;
    _looter = {Ref<Transform>(&looter->transform()), Ref<VexCore::Person>(looter)};
}

void Loot::Awake() {
    ren = GetComponentInChildren<SpriteRenderer>(true);
    _collider = GetComponentInChildren<Collider2D>(true);
}

void Loot::OnEnable() {
    SetColliderEnabled(false);
    _looter = {};
    _lifeTimeTimer.Reset();
}

void Loot::Update() {
    // An invalid handle that still has an id means a looter that is gone; one without an id means
    // nobody claimed the loot.
    if (_looter.IsValid()) {
        VexCore::Person* person = _looter.person.Get();
        const Vector3 position = transform().Position();
        const Vector3 target = _looter.transform->Position();
        Vector2 delta{target.x - position.x, target.y - position.y};
        const float distance = delta.Magnitude();
        const float step = _speed * Time::DeltaTime();
        // At speed 10 and a 0.02 s frame the step is 0.2, so a loot 1 unit away covers a fifth of
        // the way. A distance within the step lands on the target, which also keeps a zero
        // distance out of the division.
        const Vector2 moved = distance <= step ? Vector2{target.x, target.y}
                                               : Vector2{position.x, position.y} + delta * (step / distance);
        transform().SetPosition({moved.x, moved.y, 0});
        if (person && Vector2::Distance(moved, {target.x, target.y}) <= PickUpDistance) PickUp(*person);
        // PickUp may have put the loot back in the pool, and its lifetime must not run on there.
        if (!gameObject().ActiveSelf()) return;
    } else if (_looter.transform.Id()) {
        // Its looter is gone: it stops and can be claimed again.
        _looter = {};
    }
    _lifeTimeTimer.Update();
}

void Loot::OnTriggerEnter2D(Collider2D& other) { OnEnter(other.gameObject()); }

void Loot::OnPointerDown(PointerEventData& /*eventData*/) {
    PlayerController* player = PlayerController::Instance();
    if (VexCore::Person* hero = player ? player->Person() : nullptr) Claim(*hero);
}

const FieldTable& Loot::Fields() const {
    static const FieldTable table{Field::Of<&Loot::_speed>("speed")};
    return table;
}

void Loot::OnEnter(GameObject& other) {
    if (VexCore::Person* person = VexUtils::getPerson(other)) Claim(*person);
}

void Loot::SetColliderEnabled(bool enabled) {
    if (Collider2D* collider = _collider.Get()) collider->SetEnabled(enabled);
}
