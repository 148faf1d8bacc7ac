#pragma once
// One stat modifier: an amount of one stat, how it combines with the others of its type, and,
// for buffs, slowdowns and hits, how long and how often it acts.
//
// A modifier is a reference object: the same Status sits in an item's list and in its wearer's
// list at once, so lists hold it through std::shared_ptr and it cannot be copied by value (use
// copy() for an independent modifier).
//
// The lists that hold a modifier keep its sums cached. The fields that enter a sum (type,
// operation, value, isDot, upStep, level) are Watched: they read and write like plain fields,
// and every write, direct ones included, tells those lists to sum that type afresh. The fields
// that decide whether the modifier has anything to do in a list's Update (isDot, stack,
// timeoutMax) are Watched too, so that each list counts the modifiers it must visit there.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "game/entities/StatusType.h"

class StatusList;

namespace VexCore {

class Status {
public:
    // What a write of a Watched field concerns: the sums of the modifier's type (the lists hear
    // before the write, for the old type's sum, and after it, for the new one's), whether the
    // modifier has work in StatusList::Update (see Acts), or both.
    enum class Concerns : unsigned char { Sums = 1, Update = 2, Both = Sums | Update };

    // A field the lists holding the modifier must hear about: it converts to its value, and a
    // write tells them what it concerns.
    template <class T, Concerns What = Concerns::Sums>
    class Watched {
    public:
        Watched(Status* owner, T initial) : _value(initial), _owner(owner) {}
        // A copy is a value on its own (a lambda returning the field, say); it still names the
        // modifier it came from.
        Watched(const Watched&) = default;
        // Takes the other's value; the field stays its own modifier's.
        Watched& operator=(const Watched& other) { return *this = other._value; }
        Watched& operator=(T newValue) {
            constexpr bool sums = (static_cast<unsigned>(What) & static_cast<unsigned>(Concerns::Sums)) != 0;
            constexpr bool update = (static_cast<unsigned>(What) & static_cast<unsigned>(Concerns::Update)) != 0;
            if constexpr (sums) _owner->NoteChange();
            _value = newValue;
            if constexpr (sums) _owner->NoteChange();
            if constexpr (update) _owner->NoteActs();
            return *this;
        }
        Watched& operator+=(T delta) { return *this = _value + delta; }
        Watched& operator-=(T delta) { return *this = _value - delta; }
        Watched& operator++() { return *this = _value + 1; }
        Watched& operator--() { return *this = _value - 1; }
        T operator++(int) {
            const T old = _value;
            *this = _value + 1;
            return old;
        }
        T operator--(int) {
            const T old = _value;
            *this = _value - 1;
            return old;
        }
        operator T() const { return _value; }
        T Get() const { return _value; }

    private:
        T _value;
        Status* _owner;
    };

    Status() = default;
    Status(StatusType kind, Operation op, float amount) : type(this, kind), operation(this, op), value(this, amount) {}
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    // Who the modifier came from (the item or actor that owns it), compared by identity only;
    // nullptr when it belongs to nobody.
    const void* ObjectId() const { return _objectId; }
    void SetObjectId(const void* objectId) { _objectId = objectId; }
    StatusDataId DataId() const { return _dataId; }
    void SetDataId(StatusDataId dataId) { _dataId = dataId; }

    // The amount with the level bonus: value + upStep × level.
    float Value() const { return value + static_cast<float>(upStep.Get() * level.Get()); }
    // Records the change in previousValue / deltaValue and calls OnChange. Writing `value`
    // directly changes the amount silently.
    void SetValue(float newValue);

    // Sets both the seconds left and the period length.
    void SetTimeout(float seconds) { timeout = seconds; timeoutMax = seconds; }

    bool IsDotOrBuff() const { return isDot || timeoutMax > 0; }
    bool hasTimeout() const { return timeoutMax > 0; }
    bool CanRemoveStatus() const { return stack <= 0; }
    // Whether the modifier has anything to do in a list's Update: it ticks (a dot or a timed
    // modifier) or its stack is spent and the default clean-up removes it. Plain permanent
    // modifiers, most of every list, have none.
    bool Acts() const { return isDot || timeoutMax > 0 || stack <= 0; }
    void ResetTimeout() { timeout = timeoutMax; }

    // A new modifier with the same source, kind, amount, stack and timing; level 0, no history
    // and no listeners.
    std::shared_ptr<Status> copy() const;
    bool Equals(const Status& other) const;

    // One step of `dt` seconds of the modifier's own clock. Returns true when it ticked: a timed
    // modifier whose period ran out, or a dot without a period. A tick restarts the period and
    // spends one stack. Overshoot is not carried: at most one tick per call.
    bool Update(float dt);

    // "15%" for a mult modifier of 0.15, "7" for a sum modifier of 7; the level bonus is left out.
    std::string ToString() const;
    // "crit: 15%": the stat's enumerator name and the amount with the level bonus.
    std::string getLabelString() const;
    // Reads "7" as sum 7 and "15%" as mult 0.15. Text that is not a number is logged as an error
    // and leaves the modifier unchanged; returns whether it was read.
    bool FromString(std::string_view inputText);

    Watched<StatusType> type{this, StatusType::none};
    Watched<Operation> operation{this, Operation::sum};
    Watched<float> value{this, 0};
    float previousValue = 0;     // value before the last SetValue
    float deltaValue = 0;        // new minus old value at the last SetValue
    Watched<int, Concerns::Update> stack{this, 1};  // remaining ticks or periods
    // changes another modifier when it ticks; never counts in sums
    Watched<bool, Concerns::Both> isDot{this, false};
    float timeout = 0;           // seconds left in the current period
    Watched<float, Concerns::Update> timeoutMax{this, 0};  // period length in seconds; 0 means no timeout
    Watched<int> upStep{this, 0};  // extra amount per level
    Watched<int> level{this, 0};   // copied from the owning list
    CallbackList<Status&> OnChange;

private:
    friend class ::StatusList;

    // The lists holding the modifier, once per place it takes in them. Nearly every modifier
    // sits in one or two (its item's and its wearer's), which fit without an allocation.
    void Attach(StatusList* list);
    void Detach(StatusList* list);
    // Tells every holding list that the sum of the modifier's type may have changed.
    void NoteChange();
    // After a write that may change Acts: the holding lists' counts of acting modifiers follow.
    void NoteActs();

    const void* _objectId = nullptr;
    StatusDataId _dataId = StatusDataId::none;
    bool _acts = false;  // Acts() as the holding lists last counted it
    std::array<StatusList*, 2> _lists{};
    std::vector<StatusList*> _moreLists;
};

}  // namespace VexCore
