#pragma once
// One stat modifier: an amount of one stat, how it combines with the others of its type, and,
// for buffs, slowdowns and hits, how long and how often it acts.
//
// A modifier is a reference object: the same Status sits in an item's list and in its wearer's
// list at once, so lists hold it through std::shared_ptr and it cannot be copied by value (use
// copy() for an independent modifier).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "game/entities/StatusType.h"

namespace VexCore {

class Status {
public:
    Status() = default;
    Status(StatusType kind, Operation op, float amount) : type(kind), operation(op), value(amount) {}
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    // Who the modifier came from (the item or actor that owns it), compared by identity only;
    // nullptr when it belongs to nobody.
    const void* ObjectId() const { return _objectId; }
    void SetObjectId(const void* objectId) { _objectId = objectId; }
    StatusDataId DataId() const { return _dataId; }
    void SetDataId(StatusDataId dataId) { _dataId = dataId; }

    // The amount with the level bonus: value + upStep × level.
    float Value() const { return value + static_cast<float>(upStep * level); }
    // Records the change in previousValue / deltaValue and calls OnChange. Writing `value`
    // directly changes the amount silently.
    void SetValue(float newValue);

    // Sets both the seconds left and the period length.
    void SetTimeout(float seconds) { timeout = seconds; timeoutMax = seconds; }

    bool IsDotOrBuff() const { return isDot || timeoutMax > 0; }
    bool hasTimeout() const { return timeoutMax > 0; }
    bool CanRemoveStatus() const { return stack <= 0; }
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

    StatusType type = StatusType::none;
    Operation operation = Operation::sum;
    float value = 0;
    float previousValue = 0;  // value before the last SetValue
    float deltaValue = 0;     // new minus old value at the last SetValue
    int stack = 1;            // remaining ticks or periods
    bool isDot = false;       // changes another modifier when it ticks; never counts in sums
    float timeout = 0;        // seconds left in the current period
    float timeoutMax = 0;     // period length in seconds; 0 means no timeout
    int upStep = 0;           // extra amount per level
    int level = 0;            // copied from the owning list
    CallbackList<Status&> OnChange;

private:
    const void* _objectId = nullptr;
    StatusDataId _dataId = StatusDataId::none;
};

}  // namespace VexCore
