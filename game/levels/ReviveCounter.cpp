/*
 * Counts the revives used, in memory and in the store at once; the limit is held in memory only.
 */
#include "game/levels/ReviveCounter.h"

#include "game/frame/PrefsKeys.h"

ReviveCounter::ReviveCounter(std::int32_t max)
    : _maxReviveCount(max), _currentReviveCount(PrefsKeys::Int(PrefKey::revive).Get()) {}

void ReviveCounter::Execute() {
    ++_currentReviveCount;
    PrefsKeys::Int(PrefKey::revive).Set(_currentReviveCount);
}

void ReviveCounter::Reset() {
    _currentReviveCount = 0;
    PrefsKeys::Int(PrefKey::revive).Set(0);
}

// With 3 allowed and 1 used this gives "2 left".
std::string ReviveCounter::StringCount() const { return std::to_string(_maxReviveCount - _currentReviveCount) + " left"; }
