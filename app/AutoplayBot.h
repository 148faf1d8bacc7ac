#pragma once
// A simple player for headless runs (--autoplay): it walks the hero to the best thing in reach
// (loot on the ground first, then the nearest actor the hero can hit), stands still when a
// target is in attack range so that the hero's automatic attack fires, and wanders when nothing
// is near. It plays through the same input a player uses: the finger (the mouse) drags the
// joystick, so everything between the input and the hero is the real game.
//
// Routes are searched on a grid of the level's floor (the ground layer without walls and water),
// so the bot walks round obstacles. Goals it cannot reach, or that it stops getting closer to, are
// set aside for a while. It draws random numbers only from the engine's seeded source, so the
// same seed plays the same game.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayCrafting.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"

// Game time an autoplay run lasts unless --frames or --seconds says otherwise.
inline constexpr float AutoplaySeconds = 600.f;

class InputState;
class Pathfinding;
class Transform;
namespace VexCore {
class Person;
}

class AutoplayBot final : public EventListener<Events::PersonDie> {
public:
    explicit AutoplayBot(InputState& input);
    ~AutoplayBot() override;
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Looks at the world and moves the finger; call once before each frame.
    void BeforeFrame();
    void OnEvent(Events::PersonDie e) override;

    struct Summary {
        std::map<std::string, int> kills;  // by actor definition
        int slimeKills = 0;                // of those, every kind of slime
        int heroDeaths = 0;
        int runs = 1;        // the first, and one more for every return home after the death window
        int revives = 0;     // revive offers taken
        int lootPieces = 0;  // pieces that reached the hero's inventory during the run
        int inventoryEntries = 0;
        std::map<std::string, int> inventory;  // pieces held at the end, by item
    };
    Summary Result() const;
    std::string SummaryText(int frames, float seconds) const;
    nlohmann::json SummaryJson(int frames, float seconds) const;

private:
    struct Goal {
        Vector2 point;
        Ref<VexCore::Person> actor;  // the actor walked to, if any
        std::string label;
    };

    VexCore::Person* Hero() const;
    void BuildGrid();
    void Decide(VexCore::Person& hero);
    std::optional<Goal> ChooseLoot(VexCore::Person& hero) const;
    std::optional<Goal> ChooseTarget(VexCore::Person& hero) const;
    // The actor the recipe guide's arrow points at (what carries a missing material).
    std::optional<Goal> ChooseGuideTarget(VexCore::Person& hero) const;
    Goal ChooseWander(VexCore::Person& hero) const;
    bool Plan(Vector2 from, const Goal& goal);
    void Steer(VexCore::Person& hero);
    void HoldDirection(Vector2 dir);
    void Release();
    bool SetAside(const std::string& key) const;
    int PiecesHeld() const;
    // The windows that open by themselves, answered through their buttons as a player would:
    // the revive offer is taken, the death window goes home, and the heal offer that opens at half
    // health is taken (the bot then waits while its video plays). True while one is on screen.
    bool AnswerOpenWindows();

    InputState& _input;
    std::unique_ptr<Pathfinding> _grid;
    Vector2Int _gridMin{};
    bool _gridBuilt = false;
    std::optional<Goal> _goal;
    std::vector<Vector2> _route;
    std::map<std::string, float> _setAside;  // goal key -> game time until which it is skipped
    float _nextDecision = 0;
    float _progressCheck = 0;
    float _bestDistance = 0;
    bool _fingerDown = false;
    Ref<VexCore::Person> _hero;
    int _startPieces = -1;
    std::string _heroName;
    std::map<std::string, int> _kills;
    int _heroDeaths = 0;
    int _runs = 1;
    int _revives = 0;
    bool _offerTaken = false;
    Connection _dieConnection;  // to the bus's deaths, for the life of the bot
    AutoplayCrafting _crafting;
};
