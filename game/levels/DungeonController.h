#pragma once
// The run: the hero's life in the current level, from its birth to its final death. It counts
// the survival time (scaled time, so it stands still while a window pauses the game) and the
// kills of actors that can move, keeps the hero's health across respawns, and when the hero
// dies offers a free revive while the revive counter allows one, otherwise shows the death
// window, whose home button ends the run at the hero base. A skin change kills and respawns the
// hero too; that death passes without any window.
//
// The level puts it on itself at its first frame; the run state is kept in the preferences
// ("aliveTime", "aliveKills", "reviveHero", "currentHpHero", "revive") when it is disabled (the
// level going), when the application is paused or loses the focus, so a restart goes on with it.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/levels/ReviveCounter.h"

class HeroSpawner;

// The run's stages, as the console reports them.
enum class RunState { Alive = 0, Dying, Offer, DeathWindow, Ended };

class DungeonController final : public Component,
                                public EventListener<Events::PersonDie>,
                                public EventListener<Events::PersonBorn>,
                                public EventListener<Events::SkinChanged> {
public:
    // Revives per run until the remote configuration gives "revive_count".
    static constexpr int DefaultReviveCount = 3;
    // Health stored for a revive whose hero is already gone; capped at its maximum when it is born.
    static constexpr int ReviveHpWithoutHero = 100000;
    // Seconds waited after the hero's death clip before the offer or the death window.
    static constexpr float WaitAfterDeathClip = 1.f;

    DungeonController();

    // Finds the level's hero spawner.
    void Awake() override;
    // Reads the stored run.
    void Start() override;
    void Update() override;
    void OnEnable() override;
    // Unsubscribes and keeps the run.
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;

    void OnEvent(Events::PersonDie e) override;
    void OnEvent(Events::PersonBorn e) override;
    void OnEvent(Events::SkinChanged e) override;

    void SaveData();
    void ShowReviveWindow();
    void ShowDeathWindow();
    // The offer taken: one revive used, the hero spawned again where it died.
    void Revive();
    // The death window's home button: the run is over.
    void FullDie();
    // Keeps the best survival time, empties the run and goes back to the hero base.
    void TeleportToHome();
    // The revive's price in gems: free.
    static int CalcGemstoneReviveCost() { return 0; }
    // "Wanna revive? 2 left ".
    std::string ReviveMessage() const;

    float AliveTime() const { return _aliveTime; }
    int Kills() const { return _kills; }
    const ReviveCounter& Counter() const { return _reviveCounter; }
    ReviveCounter& Counter() { return _reviveCounter; }
    VexCore::Person* Hero() const;
    Vector2 DiePosition() const { return diePosition; }
    RunState State() const { return _state; }
    HeroSpawner* PlayerSpawner() const;

    Vector2 diePosition{};

private:
    static Routine ShowReviveOrDieWindow(Ref<DungeonController> self, float wait);
    // Turns the hero spawner on or off (off while the hero is dead and no revive is taken).
    void SetSpawnerActive(bool active);

    float _aliveTime = 0;
    int _kills = 0;
    bool _revived = false;
    Ref<VexCore::Person> _person;
    bool _isDie = false;
    Ref<HeroSpawner> playerSpawner;
    ReviveCounter _reviveCounter;
    bool _changeSkin = false;
    RunState _state = RunState::Alive;
    std::array<Connection, 3> _eventConnections;  // deaths, births and skin changes, while enabled
};

// "Alive", "Dying", ...
const char* RunStateName(RunState state);
