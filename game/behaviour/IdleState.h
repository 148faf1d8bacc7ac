#pragma once
// Standing still for the parameter IdleTime (1 s by default), then finished.

#include "game/behaviour/State.h"
#include "game/frame/Timer.h"

class IdleState : public State {
public:
    void OnExecute() override;
    void OnUpdate() override;
    void OnFinish() override;

    Timer timer{1, nullptr, false, true};
};
