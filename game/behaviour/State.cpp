/*
 * Reports the end of a stay and gives states access to their machine's actor.
 */
#include "game/behaviour/State.h"

#include <stdexcept>
#include <utility>

#include "game/behaviour/StateMachine.h"

void State::Finish() {
    std::function<void()> callback = OnStateFinish;
    // Set before the callback, so that the callback can switch states without force.
    finished = true;
    if (callback) callback();
    OnStateFinish = nullptr;
}

VexCore::Person& State::Actor() const {
    if (!machine) throw std::logic_error("a state runs only inside its machine");
    return machine->Actor();
}
