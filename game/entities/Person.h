#pragma once
// Every actor of the world: the hero, monsters, bosses, trees, stones, fishing spots, animals,
// the healer. Actors differ by their definition (PersonData) and by the behaviour components of
// their template. A person moves by a wished direction, faces and aims, owns an inventory whose
// equipped items feed its stats, may own summons, drops its materials when it dies, and
// announces its birth and death on the event bus.
//
// Made by the factory: the template is cloned, then InitFromUnitModel, then SetData. Destroys
// its own object after its death animation.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/entities/Entity.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"

class Animator;
class Deck;
class ImprovedAnimator;
class Inventory;
class Item;
class PersonData;
class PersonTargetPoint;
class SpawnArea;
class StatSlider;
class Targets;
class Transform;
class UnitModel;
class Weapon;

namespace VexCore {

class Person : public Entity {
public:
    // Creates its inventory, its deck, its target lists and its movement target.
    Person();
    ~Person() override;

    const IEntityData* EntityData() const override;
    const PersonData* Data() const { return _data; }
    // Stores the definition, adds copies of its stats (at its level), resets the current stats
    // and takes over its attack conditions.
    void SetData(const PersonData* data);
    // Shares the model's inventory and deck, so that the hero's items survive its actor.
    void InitFromUnitModel(const UnitModel& model);

    Vector2 MoveDir() const { return _moveDir; }
    void SetMoveDir(Vector2 dir);
    Vector2 ViewDir() const { return _viewDir; }
    void SetViewDir(Vector2 dir);
    void SetWeaponDir(Vector2 dir);
    void SetDirections(Vector2 dir);
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove);
    bool IsMoving() const;
    bool IsFlip() const;
    void Flip(bool force);

    bool WeaponInUse() const;
    bool CanShoot() const;
    void TryUseWeapon();
    bool InAttackRange(Vector2 to) const;
    bool CheckCanViewTo(const Person* other) const;
    bool CheckCanShootTo(const Person* other) const;
    // Its targets have one in view and it can shoot the first.
    bool CheckCanShootToFirstTarget();
    // Faces (when `useView`) and turns its weapon toward the centre of `to`'s bounds.
    void AimTo(const Person* to, bool useView);
    void AimToFirstTarget(bool useView);

    // The weapon in its hand, or nullptr.
    Weapon* GetWeapon() const;
    // Its animation controller wrapper, found among its children at creation, or nullptr.
    ImprovedAnimator* GetImprovedAnimator() const;
    Targets& GetTargets() { return *_targets; }
    PersonTargetPoint& TargetPoint() { return *_targetPoint; }
    // The spawn area among its parents (found at creation), or nullptr.
    SpawnArea* GetSpawnArea() const;
    // Where its shots leave: its weapon hand ("hand" child), else its own transform.
    Transform* ShootAnchor() const;

    // Equips (or takes off) an item of its own inventory by the slot rule.
    void equipItem(Item& item, bool equip);
    void ReEquipItems();
    void EquipRandomGun();
    void Kill();
    void SetTeam(int team);
    // Moves it and re-files it in the culling hash.
    void SetPosition(Vector3 position);
    // The spawnable interface: (x, y, 0).
    void SetSpawnPosition(Vector2 position);

    void AddSummon(Person* summon);
    void RemoveSummon(Person* summon);
    bool CanSummon() const;
    Ref<Person> Owner() const { return owner; }
    void SetOwner(Person* master) { owner = master; }
    // Who receives the loot it picks up: its living master, else itself.
    Person* Looter();
    float ViewOffset() const { return _viewOffset; }
    std::string ToString() const;
    // The animation controller found among its children when it was created, or nullptr.
    Animator* GetAnimator() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    const FieldTable& Fields() const override;

    std::shared_ptr<Inventory> inventory;
    std::shared_ptr<Deck> deck;
    bool canDropLoot = true;
    bool canPickupLoot = true;
    bool canUpdateCulling = true;
    bool canCullingSetActive = true;
    bool canShowWeapon = true;
    std::vector<Ref<Person>> summons;
    Ref<Person> owner;
    // Its health bar while it is being hurt (the health-bar service hands it out and takes it back).
    Ref<StatSlider> HpSlider;

    CallbackList<> OnSizeChanged;
    CallbackList<Person&> OnPersonStarted;
    CallbackList<bool> OnChangeEquip;
    // After its weapon changed; nullptr after an unequip.
    CallbackList<Weapon*> OnWeaponChange;
    // The death of its stat list (subscribe here rather than to the list).
    CallbackList<>& OnDie() { return statusList.OnDie; }

private:
    void ApplySize();
    // Takes the weapon object out of its hand and, when equipping, puts the item's one in.
    void SwapWeapon(Item& item, bool equip);
    void SubscribeToStats();
    void UnsubscribeFromStats();
    void OnStatusAdded(const StatusList::StatusPtr& status);
    void OnStatusRemoved(const StatusList::StatusPtr& status);
    void OnDotStep(const StatusList::StatusPtr& status);
    void OnDeath();
    // The colour of a tick's floating number: a gain, a blow the hero took, one the hero (or its
    // shot) dealt, or one between others. `source` is what dealt it, or nullptr.
    Color TickColor(const Status& tick, const Entity* source) const;
    void SetAnimationSpeed(float speed);
    // The white hit flash on every sprite under it: on for the given seconds, then off.
    void Blink(float seconds);
    void EndBlink();
    void PaintBlink(Color color, float strength);
    // The live entity whose address a modifier names as its source, or nullptr.
    Entity* FindEntity(const void* objectId) const;

    const PersonData* _data = nullptr;
    Ref<Animator> _animator;
    Ref<ImprovedAnimator> _improvedAnimator;
    Ref<Weapon> _weapon;
    Ref<SpawnArea> _spawnArea;
    std::unique_ptr<Targets> _targets;
    std::unique_ptr<PersonTargetPoint> _targetPoint;
    float _blinkLeft = 0;  // seconds of the running hit flash; 0 when none runs
    Vector2 _viewDir{1, 0};
    Vector2 _moveDir{};
    bool _canMove = true;
    float _viewOffset = 0;
    std::array<Connection, 4> _statsConnections;  // to the own status list, from Start to death
    Connection _equipConnection;                  // to its inventory's equip records, for its whole life
    // (Re)connects to the equip records of the inventory it holds now.
    void ListenForEquips();
    void OnEquip(Item& item, bool equipped);
};

}  // namespace VexCore
