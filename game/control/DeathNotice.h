#pragma once
// What the screen says while the hero is dead: "You died" and how long until it is back at the
// camp, counting down with the hero spawner's clock; gone as soon as a hero is born again. A
// hero that no spawner brings back (one the console made) gets the first line alone.
//
// Sits on the HUD; its panel is hidden until the hero dies.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"

class GameObject;
class HeroSpawner;
class Text;

class DeathNotice : public Component,
                    public EventListener<Events::PersonDie>,
                    public EventListener<Events::PersonBorn> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnEvent(Events::PersonDie e) override;
    void OnEvent(Events::PersonBorn e) override;
    // "panel" (path of what shows while the hero is dead), "countdown" (path of its Text for the
    // countdown), "countdownText" (the countdown's words, "{}" standing for the seconds left).
    const FieldTable& Fields() const override;

    bool Showing() const;
    // The countdown's line for that many seconds left: whole seconds, rounded up.
    std::string CountdownLine(float seconds) const;

private:
    void Show(bool show);
    void Refresh();

    Ref<GameObject> _panel;
    Ref<Text> _countdown;
    std::array<Connection, 2> _eventConnections;  // deaths and births, while enabled
    std::string _countdownText = "Back at the camp in {}\u2026";
    Ref<HeroSpawner> _spawner;
};
