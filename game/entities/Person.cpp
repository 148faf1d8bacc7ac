#include "game/entities/Person.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"  // the spawn area reads its tile map inline
#include "engine/tween/Tweens.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/Targets.h"
#include "game/combat/Weapon.h"
#include "game/effects/DotProcessing.h"
#include "game/entities/Deck.h"
#include "game/entities/PersonData.h"
#include "game/skins/PersonPartsAndSkin.h"
#include "game/entities/PersonExt.h"
#include "game/entities/UnitModel.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/navigation/PersonTargetPoint.h"
#include "game/sound/SoundManager.h"
#include "game/world/GoFabric.h"
#include "game/world/LootGenerator.h"
#include "game/world/PersonCulling.h"
#include "game/world/PopUpColors.h"
#include "game/world/SpawnArea.h"

namespace VexCore {

namespace {

// Each frame the body covers this share of the gap to the wished velocity.
constexpr float VelocityFollow = 0.2f;
constexpr float BlinkSeconds = 0.1f;
constexpr float DotPopUpSeconds = 0.5f;

int SpeedParameter() {
    static const int hash = Animator::StringToHash("Speed");
    return hash;
}

bool IsWeapon(const Item& item) {
    const ItemData* data = item.Data();
    return data && Ext::ContainsOneOrMore(data->type, {ItemType::weapon});
}

}  // namespace

const IEntityData* Person::EntityData() const { return _data; }

void Person::SetData(const PersonData* data) {
    _data = data;
    if (!data) return;
    // Copies: the definition's stats are shared by every actor of its kind and never change.
    statusList.AddList(*data->statusList.Copy());
    statusList.SetLevel(data->statusList.Level());
    statusList.ResetCurrentStats();
    attackCondition.insert(attackCondition.end(), data->attackCondition.begin(), data->attackCondition.end());
}

void Person::InitFromUnitModel(const UnitModel& model) {
    inventory = model.inventory;
    deck = model.deck;
    ListenForEquips();
}

void Person::SetMoveDir(Vector2 dir) { _moveDir = IsDie() ? Vector2{} : dir; }

void Person::SetViewDir(Vector2 dir) {
    // No direction keeps it looking left or right.
    if (Ext::IsZero(dir)) _viewDir.y = 0;
    else _viewDir = dir;
    // A weapon in the middle of an attack keeps aiming where the attack began.
    if (!WeaponInUse()) SetWeaponDir(_viewDir);
}

void Person::SetWeaponDir(Vector2 dir) {
    if (Weapon* weapon = _weapon.Get()) weapon->UpdateWeapon(dir);
}

void Person::SetDirections(Vector2 dir) {
    SetMoveDir(dir);
    SetViewDir(dir);
}

void Person::SetCanMove(bool canMove) {
    _canMove = canMove;
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({});
    SetAnimationSpeed(0);
}

bool Person::IsMoving() const { return !Ext::IsZero(_moveDir); }
bool Person::IsFlip() const { return _viewDir.x < 0; }

void Person::Flip(bool force) {
    if (IsMoving() || force || WeaponInUse()) transform().SetLocalTurned(!(_viewDir.x > 0));
}

bool Person::WeaponInUse() const {
    const Weapon* weapon = _weapon.Get();
    return weapon && weapon->inUse();
}

bool Person::CanShoot() const { return !WeaponInUse() && !IsDie(); }

void Person::TryUseWeapon() {
    if (!CanShoot()) return;
    if (Weapon* weapon = _weapon.Get()) weapon->Attack();
}

bool Person::InAttackRange(Vector2 to) const {
    return Ext::DistanceTo(Ext::Vector2D(transform().Position()), to) <= statusList.AtkDst();
}

bool Person::CheckCanViewTo(const Person* other) const {
    // The cheap test first: in a crowd of one team most actors fail it, and need no distance.
    return other && CheckCanHitTo(other) && Ext::DistanceTo(*this, *other) <= static_cast<float>(statusList.ViewDst());
}

bool Person::CheckCanShootTo(const Person* other) const {
    return other && CheckCanHitTo(other) && Ext::IntersectAtkDst(*this, *other);
}

bool Person::CheckCanShootToFirstTarget() {
    return _targets->HasTargetsInView() && CheckCanShootTo(_targets->FirstTargetInView());
}

void Person::AimTo(const Person* to, bool useView) {
    if (!to) return;
    const Vector2 center = Ext::Vector2D(to->Bounds().center);
    if (useView) SetViewDir((center - Ext::Vector2D(transform().Position())).Normalized());
    if (Weapon* weapon = _weapon.Get())
        SetWeaponDir((center - Ext::Vector2D(weapon->transform().Position())).Normalized());
}

void Person::AimToFirstTarget(bool useView) {
    if (_targets->HasTargetsInView()) AimTo(_targets->FirstTargetInView(), useView);
}

Weapon* Person::GetWeapon() const { return _weapon.Get(); }

ImprovedAnimator* Person::GetImprovedAnimator() const { return _improvedAnimator.Get(); }

SpawnArea* Person::GetSpawnArea() const { return _spawnArea.Get(); }

Transform* Person::ShootAnchor() const {
    Transform* hand = transform().Find("hand");
    return hand ? hand : &transform();
}

void Person::equipItem(Item& item, bool equip) {
    const ItemData* data = item.Data();
    if (!data || !data->CanEquip()) return;
    statusList.RemoveList(*item.statusList);
    if (equip) {
        // Taking the displaced items off comes back here through the inventory's equip record,
        // which removes their modifiers.
        for (const Inventory::ItemPtr& other : inventory->getEquippedItems())
            if (other.get() != &item && Ext::NeedUnequip(*other, item)) other->SetEquipped(false);
        // The item's own modifiers, not copies: its level and changes show at once.
        statusList.AddList(*item.statusList);
    }
    if (IsWeapon(item)) SwapWeapon(item, equip);
    else if (PersonPartsAndSkin* parts = GetComponent<PersonPartsAndSkin>()) parts->Set(*data, equip);
    ApplySize();
    // The item may have changed the ranges.
    _targets->Update();
    OnChangeEquip(equip);
}

void Person::ReEquipItems() {
    // A copy: the equip records it sets off must not disturb the walk.
    const std::vector<Inventory::ItemPtr> items = inventory->items;
    for (const Inventory::ItemPtr& item : items) item->ReEquip();
}

void Person::EquipRandomGun() {
    std::vector<Inventory::ItemPtr> guns;
    for (const Inventory::ItemPtr& item : inventory->items)
        // The equipped weapon is the one in its hand.
        if (IsWeapon(*item) && !item->Equipped()) guns.push_back(item);
    if (guns.empty()) return;
    Ext::RandomItem(guns)->SetEquipped(true);
}

void Person::Kill() { statusList.KillSelf(); }

void Person::SetTeam(int team) { statusList.SetValueOrCreateStatus(StatusType::team, static_cast<float>(team)); }

void Person::SetPosition(Vector3 position) {
    transform().SetPosition(position);
    if (PersonCulling* culling = PersonCulling::TryInstance()) culling->UpdatePosition(*this);
}

void Person::SetSpawnPosition(Vector2 position) { transform().SetPosition({position.x, position.y, 0}); }

void Person::AddSummon(Person* summon) {
    if (summon) summons.emplace_back(summon);
}

void Person::RemoveSummon(Person* summon) {
    auto it = std::find(summons.begin(), summons.end(), summon);
    if (it != summons.end()) summons.erase(it);
}

bool Person::CanSummon() const { return static_cast<int>(summons.size()) < statusList.MaxSummons(); }

Person* Person::Looter() {
    Person* master = owner.Get();
    return master && !master->IsDie() ? master : this;
}

std::string Person::ToString() const { return gameObject().Name(); }

Animator* Person::GetAnimator() const { return _animator.Get(); }

void Person::SwapWeapon(Item& item, bool equip) {
    if (Weapon* old = _weapon.Get()) {
        old->OnUnequip();
        // Out of play at once (the swap may come from the weapon's own hook, so the object is
        // switched off and let go rather than destroyed on the spot). A weapon on the actor's
        // own body goes alone: its object is the actor.
        if (&old->gameObject() == &gameObject()) {
            old->SetEnabled(false);
            GameObject::Destroy(old);
        } else {
            GameObject& object = old->gameObject();
            object.SetActive(false);
            object.transform().SetParent(nullptr);
            GameObject::Destroy(object);
        }
    }
    _weapon.Reset();
    // An item without a weapon template gives its stats and has nothing to hold.
    if (equip && !item.Data()->prefab.empty()) {
        Weapon* weapon = GoFabric::Instance()->createWeaponFromItem(item.shared_from_this(), *ShootAnchor());
        if (weapon) {
            weapon->SetOwner(this);
            weapon->ViewEnabled = canShowWeapon;
            weapon->EnableView(canShowWeapon);
            weapon->OnEquip();
            // A hidden weapon attacks with the actor's own animation.
            if (!canShowWeapon) weapon->SetAnimator(_improvedAnimator.Get());
            _weapon = weapon;
        }
    }
    OnWeaponChange(_weapon.Get());
}

Person::Person()
    : inventory(std::make_shared<Inventory>()),
      deck(std::make_shared<Deck>()),
      _targets(std::make_unique<Targets>(*this)),
      _targetPoint(std::make_unique<PersonTargetPoint>(*this)) {
    ListenForEquips();
}

Person::~Person() = default;

void Person::Awake() {
    Entity::Awake();
    _animator = GetComponentInChildren<Animator>(true);
    _improvedAnimator = GetComponentInChildren<ImprovedAnimator>(true);
    // A weapon the template already holds stays its weapon, without an owner, until an equip.
    _weapon = GetComponentInChildren<Weapon>(true);
    _spawnArea = GetComponentInParent<SpawnArea>();
    _viewOffset = Ext::GetBounds(transform()).size.y;
}

void Person::ListenForEquips() {
    // Connected for the actor's whole life, heard only while it is enabled: switching a crowd
    // off and on then costs no connection each time.
    _equipConnection = inventory ? inventory->OnEquip.Connect(this, &Person::OnEquip) : Connection();
}

void Person::Start() {
    if (inventory) {
        UnsubscribeFromStats();
        SubscribeToStats();
    }
    ApplySize();
    ReEquipItems();
    statusList.ResetCurrentStats();
    OnPersonStarted(*this);
    EventManager::TriggerEvent(Events::PersonBorn{this});
}

void Person::Update() {
    Entity::Update();
    if (_blinkLeft > 0) {
        _blinkLeft -= Time::DeltaTime();
        if (_blinkLeft <= 0) EndBlink();
    }
    if (IsDie()) return;
    Flip(false);
    // An actor its behaviour holds still (idle, attacking) stands as one that has nowhere to go:
    // a push it gets dies out instead of sliding it on over the field.
    const Vector2 target = _canMove && IsMoving() ? _moveDir.Normalized() * statusList.Spd() : Vector2{};
    Rigidbody2D* body = _rigidbody2D.Get();
    if (body && body->BodyType() != RigidbodyType2D::Static) {
        const Vector2 v = body->Velocity();
        body->SetVelocity(v + (target - v) * VelocityFollow);
    }
    if (_canMove) SetAnimationSpeed(_moveDir.Normalized().Magnitude());
    if (canUpdateCulling)
        if (PersonCulling* culling = PersonCulling::TryInstance()) culling->UpdatePosition(*this);
}

void Person::OnEquip(Item& item, bool equipped) {
    if (IsActiveAndEnabled()) equipItem(item, equipped);
}

const FieldTable& Person::Fields() const {
    static const FieldTable table{Field::Of<&Person::canDropLoot>("canDropLoot"),
                                  Field::Of<&Person::canPickupLoot>("canPickupLoot"),
                                  Field::Of<&Person::canUpdateCulling>("canUpdateCulling"),
                                  Field::Of<&Person::canCullingSetActive>("canCullingSetActive"),
                                  Field::Of<&Person::canShowWeapon>("canShowWeapon"),
                                  Field::Of<&Person::immortal>("immortal")};
    return table;
}

void Person::ApplySize() {
    const float size = statusList.PersonSize();
    if (size <= 0) return;
    Ext::SetScale(transform(), size);
    if (Weapon* weapon = _weapon.Get()) weapon->UpdateScale(size);
    OnSizeChanged();
}

void Person::SubscribeToStats() {
    _statsConnections = {statusList.OnStatusAdded.Connect(this, &Person::OnStatusAdded),
                         statusList.OnStatusRemoved.Connect(this, &Person::OnStatusRemoved),
                         statusList.OnDotStep.Connect(this, &Person::OnDotStep),
                         statusList.OnDie.Connect(this, &Person::OnDeath)};
}

void Person::UnsubscribeFromStats() { _statsConnections = {}; }

void Person::OnStatusAdded(const StatusList::StatusPtr& status) {
    // A timed modifier shows its icon over the person, when its kind has one.
    if (status->hasTimeout()) DotProcessing::AddDotIcon(*this, *status);
}

void Person::OnStatusRemoved(const StatusList::StatusPtr& status) {
    DotProcessing::RemoveDotIcon(*this, *status);
    // Health raised by an item or a buff that went away comes back down to the maximum here.
    if (statusList.CurrentHp() > statusList.MaxHp()) statusList.SetCurrentHp(statusList.MaxHp());
}

void Person::OnDotStep(const StatusList::StatusPtr& status) {
    if (!status->isDot || status->type != StatusType::curhp) return;
    Blink(BlinkSeconds);
    SoundManager::Play(_data && _data->hitSound != Sound::none ? _data->hitSound : Sound::hit1);
    EventManager::TriggerEvent(Events::OnDot{this, status});
    // A modifier that names its source is that source's; a plain hit is the last attacker's.
    const Entity* source = FindEntity(status->ObjectId());
    if (!immortal)
        if (GoFabric* fabric = GoFabric::TryInstance())
            fabric->PopUp(Ext::Vector2D(transform().Position()), std::to_string(static_cast<int>(status->value)),
                          TickColor(*status, source ? source : lastAttacker.Get()), DotPopUpSeconds);
    if (source) {
        // A record of its own: the one `killer` refers to may be another attacker's own record.
        killer = std::make_shared<Killer>();
        killer->Update(source->EntityData());
    }
}

Color Person::TickColor(const Status& tick, const Entity* source) const {
    if (tick.value > 0) return PopUpColors::Gain();
    if (Ext::IsHero(*this)) return PopUpColors::DamageTaken();
    // The actor behind the blow: the striker itself, or whoever fired the shot.
    const auto* striker = dynamic_cast<const Person*>(source);
    if (!striker && source) striker = dynamic_cast<const Person*>(source->creator.Get());
    return striker && Ext::IsHero(*striker) ? PopUpColors::DamageDealt() : PopUpColors::Damage();
}

void Person::OnDeath() {
    if (canDropLoot) {
        std::vector<Inventory::ItemPtr> materials;
        for (const Inventory::ItemPtr& item : inventory->items)
            if (item->Data() && Ext::ContainsOneOrMore(item->Data()->type, {ItemType::material})) materials.push_back(item);
        LootGenerator::DropItems(materials, transform());
    }
    for (const Ref<Person>& summon : summons)
        if (Person* s = summon.Get()) s->Kill();
    SoundManager::Play(Sound::die);
    if (ImprovedAnimator* animator = _improvedAnimator.Get()) animator->Die();
    SetCanMove(false);
    Tweens::KillTweensOf(transform());
    if (Rigidbody2D* body = _rigidbody2D.Get()) Tweens::KillTweensOf(*body);
    knockTween.Kill();
    dragTween.Kill();
    const float deathSeconds = PersonExt::GetAnimationLength(*this, "death");
    // What it held goes down with it, onto the ground at its feet.
    if (Weapon* weapon = _weapon.Get()) weapon->Drop(transform().Position().y, deathSeconds);
    GameObject::Destroy(&gameObject(), deathSeconds);
    EventManager::TriggerEvent(Events::PersonDie{this});
    UnsubscribeFromStats();
}

void Person::SetAnimationSpeed(float speed) {
    Animator* animator = _animator.Get();
    if (animator && animator->HasParameter(SpeedParameter())) animator->SetFloat(SpeedParameter(), speed);
}

void Person::Blink(float seconds) {
    PaintBlink(Color::White(), 1);
    _blinkLeft = seconds;
}

void Person::EndBlink() {
    PaintBlink(Color{0, 0, 0, 0}, 0);
    _blinkLeft = 0;
}

void Person::PaintBlink(Color color, float strength) {
    std::vector<SpriteRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (SpriteRenderer* renderer : renderers) {
        renderer->SetBlinkColor(color);
        renderer->SetBlinkStrength(strength);
    }
}

Entity* Person::FindEntity(const void* objectId) const {
    // The source is known only by its address; a plain hit has none. It counts only while an
    // entity of the scene still lives at that address, as the object or as its Entity part.
    if (!objectId) return nullptr;
    Scene* scene = Scene::ActiveOrNull();
    if (!scene) return nullptr;
    for (Entity* entity : scene->FindObjectsOfType<Entity>(true))
        if (static_cast<const void*>(entity) == objectId || dynamic_cast<const void*>(entity) == objectId)
            return entity;
    return nullptr;
}

}  // namespace VexCore
