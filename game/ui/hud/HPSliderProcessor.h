#pragma once
// Hands out the health bars over hurt actors: a damage step gives the actor a bar from the pool
// ("HPSlider") or keeps its bar another second; its death returns the bar at once.

#include <array>

#include "engine/core/Connection.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"

namespace VexCore {
class Person;
}

class HPSliderProcessor final : public SingletonTool<HPSliderProcessor>,
                                public EventListener<Events::PersonDie>,
                                public EventListener<Events::OnDot> {
public:
    static constexpr const char* PoolId = "HPSlider";

    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(Events::PersonDie e) override;
    void OnEvent(Events::OnDot e) override;

    // Another second of the actor's bar, or a new bar when it has none.
    void UpdateHPSlider(VexCore::Person& person);

private:
    std::array<Connection, 2> _eventConnections;  // deaths and damage steps, while enabled
};
