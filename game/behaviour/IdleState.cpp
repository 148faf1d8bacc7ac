/*
 * Holds the actor still until a timer calls Finish; movement returns in OnFinish, when the machine
 * leaves the state.
 */
#include "game/behaviour/IdleState.h"

#include "engine/core/Time.h"
#include "game/behaviour/StateMachine.h"
#include "game/entities/Person.h"

void IdleState::OnExecute() {
    timer.SetMaxTimerValue(machine->GetParam<float>(StateParam::IdleTime, 1.f));
    // The state object is reused, so without clearing, handlers from earlier stays could pile up.
    timer.OnFinish.Clear();
    timer.OnFinish.Add([this] { Finish(); });
    timer.Reset();
    Actor().SetCanMove(false);
}

void IdleState::OnUpdate() { timer.Update(Time::DeltaTime()); }

void IdleState::OnFinish() {
    timer.OnFinish.Clear();
    Actor().SetCanMove(true);
}
