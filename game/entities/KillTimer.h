#pragma once
// Ends a person after a fixed time, without loot: summons that live for a while.

#include "engine/core/Ref.h"
#include "game/frame/IUpdate.h"
#include "game/frame/Timer.h"

namespace VexCore {
class Person;
}  // namespace VexCore

class KillTimer final : public IUpdate {
public:
    KillTimer(VexCore::Person& person, float time);
    KillTimer(const KillTimer&) = delete;
    KillTimer& operator=(const KillTimer&) = delete;

    // Hands a job that kills `person` after `time` seconds of game time to the UpdateTool.
    static void Create(VexCore::Person& person, float time);

    // One step of the frame's scaled time.
    void Update() override;
    bool IsFinish() const override { return _finish; }
    // The person drops nothing and dies (if it still exists); the job is done.
    void KillPerson();

private:
    Ref<VexCore::Person> _person;
    Timer _timer;
    bool _finish = false;
};
