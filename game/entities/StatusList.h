#pragma once
// The stats of an actor, an item or a bullet: an ordered list of modifiers from which every
// derived stat (maximum health, damage, speed, ...) is computed on demand, plus the clock that
// runs buffs, slowdowns and hits, and the death check.
//
// Ownership: the list owns its `values` container, not the modifiers in it. An equipped item's
// modifiers sit in the item's list and in the wearer's list at the same time, and removing them
// from one must leave them intact in the other, so modifiers are held by std::shared_ptr: that
// sharing is real, and a modifier lives as long as some list (or a caller) still holds it.
//
// A list is neither copyable nor movable: its default clean-up test refers to the list itself,
// and its modifiers know it. Copy() makes an independent list with copies of the modifiers.
//
// Sums are cached per stat type: a sum is walked once and kept until the list gains or loses a
// modifier of that type, or one of its modifiers of that type changes a field that enters the
// sum (see Status::Watched), so reading the team or the speed of an actor that did not change
// costs no walk.
//
// Main thread only. Callbacks run synchronously inside the call that caused them and may add
// modifiers to the list, also during Update.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/entities/Status.h"

class StatusList {
public:
    using StatusPtr = std::shared_ptr<VexCore::Status>;
    using Test = std::function<bool(const VexCore::Status&)>;

    // The modifiers in the order they were added. Reads like a vector of StatusPtr; every edit
    // (the list's own and a caller's) keeps the modifiers' knowledge of their lists and the
    // cached sums right, and elements cannot be overwritten in place.
    class Values {
    public:
        using const_iterator = std::vector<StatusPtr>::const_iterator;
        using iterator = const_iterator;
        using value_type = StatusPtr;

        explicit Values(StatusList& list) : _list(list) {}
        Values(const Values&) = delete;
        Values& operator=(const Values&) = delete;
        ~Values();

        const_iterator begin() const { return _items.begin(); }
        const_iterator end() const { return _items.end(); }
        std::size_t size() const { return _items.size(); }
        bool empty() const { return _items.empty(); }
        const StatusPtr& operator[](std::size_t i) const { return _items[i]; }
        const StatusPtr& front() const { return _items.front(); }
        const StatusPtr& back() const { return _items.back(); }
        operator const std::vector<StatusPtr>&() const { return _items; }
        friend bool operator==(const Values& a, const Values& b) { return a._items == b._items; }
        friend bool operator==(const Values& a, const std::vector<StatusPtr>& b) { return a._items == b; }

        void push_back(StatusPtr status);
        const_iterator erase(const_iterator at);
        void clear();
        // Reorders without changing who is listed.
        template <class Compare>
        void Sort(Compare compare) {
            std::sort(_items.begin(), _items.end(), compare);
            _list.ForgetSums();
        }

    private:
        StatusList& _list;
        std::vector<StatusPtr> _items;
    };

    StatusList();
    StatusList(const StatusList&) = delete;
    StatusList& operator=(const StatusList&) = delete;

    // Composition. SumType over the modifiers of one type that are not dots: S = sum of the sum
    // modifiers' Value, M = sum of the mult modifiers' Value, result S + M × S. Allocates nothing;
    // walks the modifiers only when the type's sum is not cached.
    float SumType(VexCore::StatusType type) const;
    // The same sum walked afresh, never from the cache: the yardstick the cache must match.
    float SumOfModifiers(VexCore::StatusType type) const;
    // How integer stats are read: toward zero, saturating instead of overflowing on absurd sums.
    static int Truncate(float value);

    // Derived stats; integer stats truncate toward zero.
    int MaxHp() const;
    int CurrentHp() const;
    void SetCurrentHp(int value);
    int Team() const;
    void SetTeam(int value);
    int Def() const;
    // The truncated damage, doubled when a roll of Crit percent succeeds; every read rolls anew.
    int Dmg() const;
    void SetDmg(int value);
    int Crit() const;
    int Dig() const;
    void SetDig(int value);
    float Spd() const;
    // Seconds per attack: the inverse of attacks per second.
    float AtkSpd() const;
    // The attack range, never beyond the view range.
    float AtkDst() const;
    int ViewDst() const;
    float Knockback() const;
    void SetKnockback(float value);
    float ItemSize() const;
    float Recharge() const;
    // Whole units.
    float PersonSize() const;
    void SetPersonSize(float value);
    int MaxSummons() const;
    int CurrentSummons() const;
    void SetCurrentSummons(int value);
    // Dead once the truncated health is 0 or less, so 0.4 health is dead.
    bool IsDie() const;
    int Level() const { return _level; }
    // Stores the level and writes it into every modifier now in the list.
    void SetLevel(int level);

    // Editing.
    // Gives the modifier the list's level, appends it and calls OnStatusAdded.
    void AddStatus(StatusPtr status);
    // Removes the first occurrence (by identity), calls OnStatusRemoved even when it was not
    // listed, then clears the modifier's OnChange.
    void RemoveStatus(StatusPtr status);
    // Adds the same modifier objects, not copies, in order.
    void AddList(const StatusList& list);
    // Removes each modifier of `list` that is listed here.
    void RemoveList(const StatusList& list);
    // Empties the list without callbacks, then adds the modifiers of `otherList`.
    void SetList(const StatusList& otherList);
    // A new list at level 0 holding copies of every modifier.
    std::unique_ptr<StatusList> Copy() const;
    // The first modifier that passes `test`, or nullptr.
    StatusPtr GetStatus(const Test& test) const;
    bool HasStatus(const Test& test) const;
    void RemoveStatusLambda(const Test& test);
    // Adds `delta` to the Value of the first modifier of `type` (dots included), folding its level
    // bonus into `value`, and keeps `value` from going below 0. Nothing happens when there is none.
    void ChangeStatusValue(VexCore::StatusType type, float delta);
    // Sets the Value of the first modifier of `type`, creating a plain sum modifier when there is
    // none. Its OnChange fires.
    StatusPtr SetValueOrCreateStatus(VexCore::StatusType type, float value);
    void SetOwnerIdForList(const void* ownerId);
    // Subscribe to (unsubscribe from) OnChange of every modifier of `type` listed now; modifiers
    // added later do not get the subscription.
    template <class C>
    void AddListenerToStatus(VexCore::StatusType type, C* owner, void (C::*method)(VexCore::Status&)) {
        for (const StatusPtr& status : values)
            if (status->type == type) status->OnChange.Add(owner, method);
    }
    template <class C>
    void RemoveListenerFromStatus(VexCore::StatusType type, C* owner, void (C::*method)(VexCore::Status&)) {
        for (const StatusPtr& status : values)
            if (status->type == type) status->OnChange.Remove(owner, method);
    }

    // Health. A hit does not change health at once: it adds a one-tick damage dot that lands on
    // the next Update. With defence the damage is lowered by half the defence, to at least 1.
    void Hit(int damage, bool useDefense);
    void KillSelf();
    void restoreHp();
    bool NeedRestoreHp() const;
    // Full health and no summons, as when an actor starts.
    void ResetCurrentStats();
    // Calls OnDie and clears it when the list is dead, so that it fires once per subscription.
    void CheckDie();
    // Calls OnDie and clears it without the test.
    void StartDie();

    // One frame of `dt` seconds: ticks every modifier in list order (modifiers appended by a
    // callback during the walk are reached in the same walk), applies the dots that ticked,
    // removes what predicateRemoveInUpdate selects, then checks for death. A list with the
    // default clean-up test and no modifier that Acts (the usual list of a monster) only checks
    // for death.
    void Update(float dt);

    // Text forms.
    // "Damage: 15\n" for each stat type present, in the order of first appearance.
    std::string GetSumLabelString() const;
    // Sorts `values` by type, then one label line per modifier.
    std::string GetAllLabelString();
    // As GetAllLabelString, without the stats a skin card does not show.
    std::string GetAllSkinString();
    static int Score(const VexCore::Status& status);

    Values values{*this};
    CallbackList<const StatusPtr&> OnStatusAdded;
    CallbackList<const StatusPtr&> OnStatusRemoved;
    CallbackList<const StatusPtr&> OnDotStep;
    CallbackList<> OnDie;
    // Whenever the team may have changed: a team modifier came, went or changed (also when the
    // team came out the same). Team() is right again inside the call.
    CallbackList<> OnTeamChange;
    // The clean-up test of Update. By default: the stack is spent, or the list is dead and the
    // modifier is a dot or has a timeout.
    Test predicateRemoveInUpdate;

private:
    friend class VexCore::Status;

    // The default clean-up test; a named type, so that Update can tell it is still the one in use.
    struct DefaultRemoval {
        const StatusList* list;
        bool operator()(const VexCore::Status& status) const;
    };

    // Drops the cached sum of one type, or of all.
    void ForgetSum(VexCore::StatusType type);
    void ForgetSums();
    StatusPtr FirstOfType(VexCore::StatusType type) const;
    // Sorts `values` by Score, then one label line per modifier.
    std::string SortedLabelLines(bool forSkin);

    int _level = 0;
    // The cached sums: bit t of _known says that _sums[t] holds the sum of type t.
    static constexpr std::size_t CachedTypes = 32;
    mutable std::array<float, CachedTypes> _sums{};
    mutable std::uint32_t _known = 0;
    // How many places of `values` hold a modifier that Acts: with none, Update walks nothing.
    int _acting = 0;
};
