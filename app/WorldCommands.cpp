/*
 * Drives and inspects the running world from the console: it holds the joystick through simulated
 * mouse input, finds paths on a spawn area's grid, and reports an actor's targets and behaviour.
 * Moving changes the engine's input state, which stays as set after the command returns, so later
 * frames keep walking until the joystick is released. The actor commands share one numbering, so a
 * number printed by one can be typed into another. Each reply carries both readable text and data
 * for scripts.
 */
#include "app/WorldCommands.h"

#include <fmt/format.h>

#include <cmath>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "app/GameSession.h"
#include "app/JoystickFinger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/input/InputState.h"
#include "game/behaviour/PersonMachine.h"
#include "game/behaviour/StateEnum.h"
#include "game/behaviour/StateMachine.h"
#include "game/combat/Targets.h"
#include "game/combat/Weapon.h"
#include "game/control/Joystic.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/navigation/MovePath.h"
#include "game/navigation/PathNode.h"
#include "game/world/SpawnArea.h"
#include "game/world/SpawnerPathfinding.h"

using VexCore::Person;

namespace {

// The finger drags the joystick from the screen's centre by this many pixels per unit of X and Y.
constexpr float MovePixels = 60.f;

// Holds the joystick in a direction as a player's mouse would: the finger goes down at the
// centre, and one frame later (the joystick takes where it went down as its centre) it drags.
// `move 0 0` lifts it.
ConsoleReply MoveCommand(GameSession& session, const Console::Args& args) {
    Console::ExpectCount(args, 2, 2, "move X Y");
    const Vector2 dir{Console::ParseFloat(args[0], "X", -Console::MaxCoordinate, Console::MaxCoordinate), Console::ParseFloat(args[1], "Y", -Console::MaxCoordinate, Console::MaxCoordinate)};
    InputState& input = session.GetEngine().GetInput();
    ConsoleReply r;
    if (dir.x == 0 && dir.y == 0) {
        // The button is lifted only when it is down, so a release without an earlier move does
        // nothing but answer.
        if (input.MouseButton(0)) input.SetMouseButton(0, false);
        r.text = "joystick released";
        r.data = {{"held", false}};
        return r;
    }
    // When the button is already held, this part is skipped: the finger slides to the new
    // direction with no extra frame and no new centre.
    if (!input.MouseButton(0)) {
        input.SetMousePosition(JoystickFingerDown());
        input.SetMouseButton(0, true);
        // This frame lets the joystick see the press at the centre. Without it, press and drag
        // would arrive together and the dragged point would become the centre, giving no
        // direction.
        session.StepFrames(1);
    }
    // No frame runs after this, so the drag takes effect with the next one stepped. At 60 pixels
    // per unit, X 0.5 and Y 0 ask for a 30 pixel drag.
    input.SetMousePosition(JoystickFingerAt(dir, MovePixels));
    r.text = fmt::format("joystick held toward ({:g}, {:g})", dir.x, dir.y);
    r.data = {{"held", true}, {"x", Console::JsonNumber(dir.x)}, {"y", Console::JsonNumber(dir.y)}};
    return r;
}

// The spawn area whose rectangle holds the point: its grid is the one its monsters walk on.
SpawnArea* AreaAt(Vector2 point) {
    // The first area that holds the point wins, so where areas overlap the answer depends on the
    // order of the search.
    for (SpawnArea* area : Scene::Active().FindObjectsOfType<SpawnArea>()) {
        const BoundsInt b = area->SpawnerBounds();
        const float x0 = static_cast<float>(b.position.x), x1 = static_cast<float>(b.position.x + b.size.x);
        const float y0 = static_cast<float>(b.position.y), y1 = static_cast<float>(b.position.y + b.size.y);
        // The low edges belong to the area and the high edges do not. An area at x 0 with width 10
        // holds 0 and 9.9 but not 10, so neighbours that share an edge never both claim a point.
        if (point.x >= x0 && point.x < x1 && point.y >= y0 && point.y < y1) return area;
    }
    return nullptr;
}

// Turns the path's points into whole cells, listed in the order of the path in both the text and
// the data.
ConsoleReply PathCommand(const Console::Args& args) {
    Console::ExpectCount(args, 4, 4, "path X1 Y1 X2 Y2");
    const Vector2 from{Console::ParseFloat(args[0], "X1", -Console::MaxCoordinate, Console::MaxCoordinate), Console::ParseFloat(args[1], "Y1", -Console::MaxCoordinate, Console::MaxCoordinate)};
    const Vector2 to{Console::ParseFloat(args[2], "X2", -Console::MaxCoordinate, Console::MaxCoordinate), Console::ParseFloat(args[3], "Y2", -Console::MaxCoordinate, Console::MaxCoordinate)};
    // Only the start chooses the area; the destination is handed to that area's pathfinding as it
    // is.
    SpawnArea* area = AreaAt(from);
    if (!area) throw ConsoleError(fmt::format("({:g}, {:g}) lies in no spawn area", from.x, from.y));
    const MovePath path = area->Pathfinding().FindPath(from, to);
    ConsoleReply r;
    r.data = {{"area", area->gameObject().Name()}, {"cells", nlohmann::json::array()}};
    std::string cells;
    for (const Vector2 p : path.points) {
        // Floor comes before the cast because a cast alone rounds toward zero: -0.5 belongs to
        // cell -1, but would be given as 0.
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        r.data["cells"].push_back({x, y});
        cells += fmt::format(" ({}, {})", x, y);
    }
    // An empty path is a normal answer and not an error, and its cell list in the data stays [].
    r.text = path.points.empty() ? fmt::format("no path in {}", area->gameObject().Name())
                                 : fmt::format("{} cells in {}:{}", path.points.size(), area->gameObject().Name(), cells);
    return r;
}

// Gives the line that names an actor in the replies, such as "#3 Name at (1.50, -2.00)". Only x
// and y are shown, as the commands work in that plane.
std::string Describe(ActorNumbers& numbers, Person& p) {
    const Vector3 at = p.transform().Position();
    return fmt::format("#{} {} at ({:.2f}, {:.2f})", numbers.NumberOf(p), p.Name(), at.x, at.y);
}

ConsoleReply TargetsCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "targets ACTOR");
    Person& p = FindActor(numbers, args[0]);
    // The refresh makes the lists match the world as it is now, even when no frame has run since
    // something moved.
    Targets& targets = p.GetTargets().Update();
    ConsoleReply r;
    r.data = {{"view", nlohmann::json::array()}, {"attack", nlohmann::json::array()}};
    std::string text = fmt::format("{} sees {} and can hit {}", p.Name(), targets.ViewDstTargets().size(), targets.AtkDistTargets().size());
    for (const auto& t : targets.ViewDstTargets()) {
        // Entries can be null, and the number, score and description below all need a real actor.
        if (!t) continue;
        r.data["view"].push_back(numbers.NumberOf(*t));
        // The score is worked out here for the listing, by the same Targets object that holds the
        // list.
        text += "\n  view   " + Describe(numbers, *t) + fmt::format(" score {:.3f}", targets.CalcScore(*t));
    }
    for (const auto& t : targets.AtkDistTargets()) {
        if (!t) continue;
        r.data["attack"].push_back(numbers.NumberOf(*t));
        text += "\n  attack " + Describe(numbers, *t);
    }
    r.text = text;
    return r;
}

// Reports whichever kind of control the actor has, then its directions and weapon, which are read
// the same way for all kinds.
ConsoleReply StateCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "state ACTOR");
    Person& p = FindActor(numbers, args[0]);
    ConsoleReply r;
    std::string behaviour = "none";
    // The kinds are tried in order and the first one found is reported. With none of them, the
    // text says "none" and the data has no "state" entry; "lastState" is set for a StateMachine
    // alone.
    if (const auto* machine = p.gameObject().GetComponent<StateMachine>()) {
        // The current state may be null, so it is tested before its finished flag is read.
        behaviour = fmt::format("{} in {} (last {}{})", SimpleTypeName(typeid(*machine)), StateEnumName(machine->StateKey()),
                                StateEnumName(machine->LastStateKey()),
                                machine->CurrentState() && machine->CurrentState()->finished ? ", finished" : "");
        r.data["state"] = StateEnumName(machine->StateKey());
        r.data["lastState"] = StateEnumName(machine->LastStateKey());
    } else if (const auto* personMachine = p.gameObject().GetComponent<PersonMachine>()) {
        // This machine's key is printed as it is, without the state names used above, so "state"
        // in the data need not be one of those names.
        behaviour = fmt::format("{} in state {}", SimpleTypeName(typeid(*personMachine)), personMachine->StateKey());
        r.data["state"] = personMachine->StateKey();
    } else if (p.gameObject().GetComponent<PlayerController>()) {
        behaviour = "player";
        r.data["state"] = "player";
    }
    const Vector2 move = p.MoveDir(), view = p.ViewDir();
    const Weapon* weapon = p.GetWeapon();
    r.data["moveDir"] = {Console::JsonNumber(move.x), Console::JsonNumber(move.y)};
    r.data["viewDir"] = {Console::JsonNumber(view.x), Console::JsonNumber(view.y)};
    r.data["canMove"] = p.CanMove();
    // An unarmed actor gives an empty string in the data, where the text says "none".
    r.data["weapon"] = weapon ? weapon->gameObject().Name() : "";
    r.data["weaponInUse"] = p.WeaponInUse();
    r.text = fmt::format("{}: {}; move ({:.2f}, {:.2f}) view ({:.2f}, {:.2f}){}; weapon {}{}", Describe(numbers, p), behaviour,
                         move.x, move.y, view.x, view.y, p.CanMove() ? "" : " (held still)",
                         weapon ? weapon->gameObject().Name() : "none", p.WeaponInUse() ? " (in use)" : "");
    return r;
}

}  // namespace

// The move handler holds the session by reference, so the session must outlive the console's use
// of it. The actor handlers share ownership of the numbering, and the path command needs neither
// because it searches the active scene.
void RegisterWorldCommands(Console& console, GameSession& session, const std::shared_ptr<ActorNumbers>& numbers) {
    console.Register("move", "move X Y", "hold the joystick toward (X, Y) with the finger (move 0 0 lets go)",
                     [&session](const Console::Args& a) { return MoveCommand(session, a); });
    console.Register("path", "path X1 Y1 X2 Y2", "the cells of a path on the grid of the spawn area that holds (X1, Y1)",
                     PathCommand);
    console.Register("targets", "targets ACTOR", "refresh an actor's targets and list them, best first",
                     [numbers](const Console::Args& a) { return TargetsCommand(*numbers, a); });
    console.Register("state", "state ACTOR", "an actor's behaviour state, directions and weapon",
                     [numbers](const Console::Args& a) { return StateCommand(*numbers, a); });
}
