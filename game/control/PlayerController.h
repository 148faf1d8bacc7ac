#pragma once
// The player's hold on the hero: the joystick (or the keyboard's and game pad's axes) becomes the
// hero's movement and facing, the slot keys pick quick slots, and whenever the hero stands still
// it attacks the best target within reach on its own. It also counts the hero's time alive.
//
// Sits on the hero's actor template beside its Person.

#include <array>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/entities/StatusList.h"
#include "game/frame/Timer.h"

class KeyBindings;
namespace VexCore {
class Person;
}

class PlayerController : public Component {
public:
    PlayerController();

    // The controller of the current hero; nullptr when there is no hero.
    static PlayerController* Instance();
    // The hero.
    VexCore::Person* Person() const;
    // The keys of the quick slots 1 to 5 (the top-row numbers unless rebound) were pressed: 0 to 4.
    static inline CallbackList<int> OnNumPressed;
    // Adds the controller's rebindable actions ("slot1".."slot5") to the player's keys; the
    // movement actions are the input's own.
    static void DefineActions(KeyBindings& bindings);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ReadNumberKeys();
    void Move(VexCore::Person& hero);
    void AutoAttack(VexCore::Person& hero);
    void RefreshTargets();
    void CountSecondAlive();
    void OnPersonStarted(VexCore::Person& hero);
    void OnDotStep(const StatusList::StatusPtr& status);
    void OnStatusRemoved(const StatusList::StatusPtr& status);
    void OnHeroDie();

    Ref<VexCore::Person> _person;
    // Refreshes the hero's targets every 0.3 s.
    Timer findTargetTimer;
    // Counts the hero's time alive, one second at a time.
    Timer timer;
    Connection _heroDieConnection;               // to the hero's death, for the controller's life
    std::array<Connection, 3> _heroConnections;  // to the hero's start and status records, while enabled
    static inline Ref<PlayerController> _instance;
};
