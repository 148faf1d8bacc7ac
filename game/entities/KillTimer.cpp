/*
 * Steps a Timer whose callback kills the person and marks the job finished. The callback holds
 * `this`, so the job must stay at one address.
 */
#include "game/entities/KillTimer.h"

#include <memory>

#include "game/entities/Person.h"
#include "game/frame/UpdateTool.h"

KillTimer::KillTimer(VexCore::Person& person, float time)
    : _person(&person), _timer(time, [this] { KillPerson(); }, false, true) {}

void KillTimer::Create(VexCore::Person& person, float time) {
    UpdateTool::Instance()->Add(std::make_unique<KillTimer>(person, time));
}

void KillTimer::Update() { _timer.Update(); }

void KillTimer::KillPerson() {
    if (VexCore::Person* person = _person.Get()) {
        // Cleared before the kill, because the person's death handler reads it.
        person->canDropLoot = false;
        person->Kill();
    }
    _finish = true;
}
