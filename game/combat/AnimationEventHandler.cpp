/*
 * Relays the text of "Event" animation events to OnEvent's subscribers and ignores other
 * functions.
 */
#include "game/combat/AnimationEventHandler.h"

void AnimationEventHandler::Event(const std::string& eventName) { OnEvent(eventName); }

void AnimationEventHandler::OnAnimationEvent(const AnimationEventData& e) {
    if (e.functionName == "Event") Event(e.stringParameter);
}
