#pragma once
// How many revives a run may still take. The revives used are stored under "revive" as they are
// taken, so that they count across restarts of the game until the run finally ends.

#include <cstdint>
#include <string>

class ReviveCounter {
public:
    static constexpr const char* ReviveKey = "revive";

    // `max` revives per run; the revives used are read from the store.
    explicit ReviveCounter(std::int32_t max);

    // A revive is still allowed.
    bool IsValid() const { return _currentReviveCount < _maxReviveCount; }
    // Uses one revive and stores the count.
    void Execute();
    // A new run: no revive used, stored.
    void Reset();
    // The revives left, "2 left".
    std::string StringCount() const;

    std::int32_t MaxCount() const { return _maxReviveCount; }
    void SetMaxCount(std::int32_t max) { _maxReviveCount = max; }
    std::int32_t Used() const { return _currentReviveCount; }

private:
    std::int32_t _maxReviveCount;
    std::int32_t _currentReviveCount;
};
