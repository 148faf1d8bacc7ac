/*
 * Implements a stat modifier that remembers the lists holding it, so that its changes reach them.
 * Attach, Detach and NoteActs keep each list's `_acting` count in line with the cached `_acts`
 * flag, while NoteChange makes the lists forget their sum for its type. The rest covers ticking,
 * copying, comparing and text conversion.
 */
#include "game/entities/Status.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "game/entities/StatusList.h"
#include "game/frame/Words.h"

namespace VexCore {

namespace {
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole text as a finite float, with blanks allowed around it and an optional sign, the way the
// definitions write their numbers ("15", " -2.5", "+1e3").
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits may start the number: no second sign, no "inf" or "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) return false;
    float parsed = 0;
    // from_chars accepts no leading plus, hence the sign handling above. `out` stays untouched on
    // failure, including trailing text ("15x") and numbers out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = negative ? -parsed : parsed;
    return true;
}
}  // namespace

void Status::Attach(StatusList* list) {
    if (_acts) ++list->_acting;
    // The fixed slots are filled first; the vector takes only the overflow.
    for (StatusList*& slot : _lists)
        if (!slot) {
            slot = list;
            return;
        }
    _moreLists.push_back(list);
}

void Status::Detach(StatusList* list) {
    // A list that was never attached falls through both searches and leaves its count alone.
    if (auto more = std::find(_moreLists.begin(), _moreLists.end(), list); more != _moreLists.end()) {
        _moreLists.erase(more);
        if (_acts) --list->_acting;
        return;
    }
    for (StatusList*& slot : _lists)
        if (slot == list) {
            slot = nullptr;
            if (_acts) --list->_acting;
            return;
        }
}

void Status::NoteActs() {
    const bool acts = Acts();
    if (acts == _acts) return;
    // Detach subtracts by this flag, not by Acts(), so the flag and the counts must change
    // together.
    _acts = acts;
    const int delta = acts ? 1 : -1;
    for (StatusList* list : _lists)
        if (list) list->_acting += delta;
    for (StatusList* list : _moreLists) list->_acting += delta;
}

void Status::NoteChange() {
    const StatusType kind = type;
    for (StatusList* list : _lists)
        if (list) list->ForgetSum(kind);
    for (StatusList* list : _moreLists) list->ForgetSum(kind);
}

void Status::SetValue(float newValue) {
    previousValue = value;
    value = newValue;
    // Going from 5 to 8 gives a delta of 3. Listeners are called last, so they see all three
    // fields updated.
    deltaValue = newValue - previousValue;
    OnChange(*this);
}

// The holding lists and the OnChange listeners are not carried over.
std::shared_ptr<Status> Status::copy() const {
    auto result = std::make_shared<Status>(type, operation, value);
    result->_objectId = _objectId;
    result->_dataId = _dataId;
    result->stack = stack;
    result->isDot = isDot;
    result->timeout = timeout;
    result->timeoutMax = timeoutMax;
    result->upStep = upStep;
    return result;
}

bool Status::Equals(const Status& other) const {
    return _objectId == other._objectId && _dataId == other._dataId && type == other.type &&
           operation == other.operation && isDot == other.isDot && value == other.value && upStep == other.upStep;
}

bool Status::Update(float dt) {
    if (timeoutMax > 0) timeout -= dt;
    if (timeout > 0) return false;
    // A plain permanent modifier never ticks.
    if (timeoutMax <= 0 && !isDot) return false;
    // At most one tick per call: with timeoutMax 3, timeout 1 and dt 1.5 the timeout reaches -0.5
    // and restarts at 3, dropping the overshoot. A dot with timeoutMax 0 and no timeout left ticks
    // on every call.
    timeout = timeoutMax;
    stack -= 1;
    return true;
}

std::string Status::ToString() const { return Words::FormatAmount(value, operation); }

std::string Status::getLabelString() const {
    return StatusTypeName(type) + ": " + Words::FormatAmount(Value(), operation);
}

bool Status::FromString(std::string_view inputText) {
    std::string text(inputText);
    const bool percent = text.find('%') != std::string::npos;
    if (percent) std::erase(text, '%');
    float number = 0;
    if (!ParseFloat(text, number)) {
        Log::Error("Status.FromString: \"" + std::string(inputText) + "\" is not a number");
        return false;
    }
    if (percent) {
        // "15%" becomes 0.15 with `mult`, while "15" stays 15 with `sum`. Text that fails to parse
        // changes neither field.
        value = number / 100;
        operation = Operation::mult;
    } else {
        value = number;
        operation = Operation::sum;
    }
    return true;
}

}  // namespace VexCore
