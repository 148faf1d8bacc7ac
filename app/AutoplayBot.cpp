/*
 * Plays the hero through the same mouse input and window buttons a player would use. BeforeFrame
 * drives it: an open window is answered first; otherwise Decide looks at the world a few times a
 * second, and Steer walks while nothing is in attack range. Decide picks a goal, Plan turns it
 * into a route over a walkability grid built once from the tilemaps, and Steer drags the joystick
 * towards the next point. Goals that cannot be reached are skipped for a while through _setAside.
 * Deaths arrive as events, and Result gathers the totals for both summaries.
 */
#include "app/AutoplayBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/JoystickFinger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Button.h"
#include "game/combat/Targets.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/Pathfinding.h"
#include "game/ui/dialogs/BuyDialogWindow.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/run/DeathWindow.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/LevelMap.h"
#include "game/world/Loot.h"
#include "game/world/ModelTool.h"
#include "game/world/PersonCulling.h"

using VexCore::Person;

namespace {
constexpr float DecisionPeriod = 0.25f;  // seconds between two looks at the world
constexpr float ProgressPeriod = 3.f;    // seconds in which the bot must get closer to its goal
constexpr float SetAsideSeconds = 20.f;  // how long an unreachable goal is skipped
constexpr float LootReach = 15.f;        // loot farther than this is left for later
constexpr float TargetReach = 30.f;      // actors farther than this are not sought
constexpr float WaypointReach = 0.35f;
constexpr float DragPixels = 40.f;  // any drag is a full-speed direction; this one stays on screen

// Index and generation together keep a later object with the same index from inheriting the
// earlier one's set-aside time. The prefix keeps loot and actors apart.
std::string ObjectKey(const char* kind, const Object& object) {
    return fmt::format("{} {}:{}", kind, object.Id().index, object.Id().generation);
}

// How much costlier than it is a target seems: the bot is out to fight, so monsters count at half;
// bosses hit hard, so it takes them on only when nothing else is near.
float DistanceWeight(const PersonData& data) {
    // Bosses are tested first, so a type that is both boss and monster gets 4, not 0.5.
    if (Ext::ContainsOneOrMore(data.type, {PersonType::miniboss, PersonType::epicboss})) return 4.f;
    if (Ext::ContainsOneOrMore(data.type, {PersonType::monster})) return 0.5f;
    return 1.f;
}

}  // namespace

AutoplayBot::AutoplayBot(InputState& input) : _input(input) { _dieConnection = EventManager::Connect<Events::PersonDie>(this); }

AutoplayBot::~AutoplayBot() = default;

// Null when there is no controller, or when its hero is destroyed or dying, so callers get a hero
// only while it can be steered.
Person* AutoplayBot::Hero() const {
    PlayerController* controller = PlayerController::Instance();
    Person* hero = controller ? controller->Person() : nullptr;
    return hero && !hero->IsDestroyed() && !hero->IsDie() ? hero : nullptr;
}

void AutoplayBot::OnEvent(Events::PersonDie e) {
    Person* victim = e.Person.Get();
    if (!victim) return;
    if (Ext::IsHero(*victim)) {
        ++_heroDeaths;
        return;
    }
    // The killer is matched by name, so kills count only once BeforeFrame has stored _heroName.
    // Deaths without a killer or without data are left out.
    if (!_heroName.empty() && victim->killer && victim->killer->Name() == _heroName && victim->Data())
        ++_kills[victim->Data()->name];
}

void AutoplayBot::BeforeFrame() {
    Person* hero = Hero();
    if (!hero) {
        // Dead, or not born yet: let go and wait for the next hero.
        Release();
        _goal.reset();
        _route.clear();
        AnswerOpenWindows();
        return;
    }
    // A different hero object makes the old goal and route meaningless, since they were planned
    // from another place.
    if (_hero != hero) {
        _hero = hero;
        _goal.reset();
        _route.clear();
    }
    if (AnswerOpenWindows()) return;
    if (_heroName.empty() && hero->Data()) _heroName = hero->Data()->name;
    // Taken once, on the first frame with a hero and no window to answer; a negative value means
    // not yet taken. Result measures the gathered loot against it.
    if (_startPieces < 0) _startPieces = PiecesHeld();
    if (!_gridBuilt) BuildGrid();

    const float now = Time::TimeSinceStart();
    if (now >= _nextDecision) {
        _nextDecision = now + DecisionPeriod;
        Decide(*hero);
    }
    // Something to hit in range: stand still, and the hero's own automatic attack fires.
    if (hero->GetTargets().HasTargetsForAttack()) {
        Release();
        return;
    }
    Steer(*hero);
}

void AutoplayBot::BuildGrid() {
    // Set before the early returns, so a scene without a ground map is not searched again on later
    // frames. _grid then stays null, and Plan heads straight for its goals.
    _gridBuilt = true;
    Tilemap* ground = nullptr;
    std::vector<Tilemap*> blocking;
    for (Tilemap* map : Scene::Active().FindObjectsOfType<Tilemap>()) {
        if (map->gameObject().Name() == LevelMap::GroundLayer) ground = map;
        else if (map->gameObject().GetComponent<TilemapCollider2D>()) blocking.push_back(map);
    }
    if (!ground) return;
    const BoundsInt bounds = ground->CellBounds();
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return;
    // Grid nodes count from 0 while tiles may start anywhere: with a minimum of (-20, -10), the
    // tile (-18, -7) is node (2, 3).
    _gridMin = {bounds.position.x, bounds.position.y};
    _grid = std::make_unique<Pathfinding>(bounds.size.x, bounds.size.y, 1.f,
                                          Vector3{static_cast<float>(_gridMin.x), static_cast<float>(_gridMin.y), 0});
    for (int i = 0; i < bounds.size.x; ++i)
        for (int j = 0; j < bounds.size.y; ++j) {
            const Vector3Int cell{_gridMin.x + i, _gridMin.y + j, 0};
            bool walkable = ground->HasTile(cell);
            for (const Tilemap* wall : blocking)
                if (walkable && wall->HasTile(cell)) walkable = false;
            _grid->GetNode(i, j)->SetIsWalkable(walkable);
        }
}

// Falls through a fixed list of priorities to a goal, plans again only when needed, then checks
// progress. On return there is either a goal with a route that is not empty, or both are cleared.
void AutoplayBot::Decide(Person& hero) {
    const float now = Time::TimeSinceStart();
    const Vector2 position = Ext::Vector2D(hero.transform().Position());

    // What the recipe guide asks for can be made: make it, as a player would.
    _crafting.TryCraft(hero);
    // Loot on the ground beats everything; then what the guide points at; then the nearest actor;
    // a chased actor keeps its goal.
    std::optional<Goal> next = ChooseLoot(hero);
    if (!next) next = ChooseGuideTarget(hero);
    if (!next && _goal && _goal->actor && !_goal->actor->IsDie()) next = _goal;
    if (!next) next = ChooseTarget(hero);
    if (!next && _goal && !_goal->actor) next = _goal;  // still wandering
    if (!next) next = ChooseWander(hero);

    // Goals are compared by label, which stays the same while an actor walks about.
    const bool newGoal = !_goal || _goal->label != next->label;
    if (next->actor) next->point = Ext::Vector2D(next->actor->transform().Position());
    // _goal->point is the position used for the last plan, so small steps add up: a target moving
    // 0.6 a look in one direction is still within 1.5 after two looks (1.2) and is planned for
    // again after the third (1.8).
    const bool moved = _goal && Vector2::Distance(_goal->point, next->point) > 1.5f;
    if (newGoal || moved || _route.empty()) {
        _goal = next;
        if (newGoal) {
            // Only a new goal restarts the clock. A replan for a moving target must not, or a
            // target that keeps retreating would never be given up.
            _progressCheck = now + ProgressPeriod;
            _bestDistance = Vector2::Distance(position, _goal->point);
        }
        if (!Plan(position, *_goal)) {
            _setAside[_goal->label] = now + SetAsideSeconds;
            _goal.reset();
            _route.clear();
            return;
        }
    }
    // A goal it stops getting closer to (a wall in the way, a target it cannot reach) is set aside.
    if (now >= _progressCheck) {
        const float distance = Vector2::Distance(position, _goal->point);
        // From a best distance of 10 the hero must be at 9.5 or nearer when the check falls due;
        // at 9.6 the goal is set aside. Having a target in attack range excuses the lack of
        // progress.
        if (distance > _bestDistance - 0.5f && !hero.GetTargets().HasTargetsForAttack()) {
            _setAside[_goal->label] = now + SetAsideSeconds;
            _goal.reset();
            _route.clear();
        } else {
            _bestDistance = std::min(_bestDistance, distance);
        }
        _progressCheck = now + ProgressPeriod;
    }
    // A wander point reached: pick another at the next look.
    if (_goal && !_goal->actor && Vector2::Distance(position, _goal->point) < 0.5f) {
        _goal.reset();
        _route.clear();
    }
}

// Entries are not erased when their time runs out; an expired one simply no longer counts, and a
// new failure overwrites its time.
bool AutoplayBot::SetAside(const std::string& key) const {
    const auto it = _setAside.find(key);
    return it != _setAside.end() && it->second > Time::TimeSinceStart();
}

std::optional<AutoplayBot::Goal> AutoplayBot::ChooseLoot(Person& hero) const {
    const Vector2 position = Ext::Vector2D(hero.transform().Position());
    std::optional<Goal> best;
    // Starting from LootReach lets the one strict comparison below both enforce the limit and keep
    // the nearest piece.
    float bestDistance = LootReach;
    for (Loot* loot : Scene::Active().FindObjectsOfType<Loot>()) {
        if (!loot->Item() || !Loot::CheckPerson(&hero, *loot->Item())) continue;
        const std::string key = ObjectKey("loot", *loot);
        if (SetAside(key)) continue;
        const Vector2 at = Ext::Vector2D(loot->transform().Position());
        const float distance = Vector2::Distance(position, at);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Goal{at, {}, key};
        }
    }
    return best;
}

std::optional<AutoplayBot::Goal> AutoplayBot::ChooseTarget(Person& hero) const {
    PersonCulling* culling = PersonCulling::TryInstance();
    if (!culling) return std::nullopt;
    const Vector2 position = Ext::Vector2D(hero.transform().Position());
    std::vector<Person*> around;
    culling->GetPersonsInArea(position, TargetReach, around);
    // Near and quickly beaten first: the seconds of walking plus the seconds of hitting.
    const float hitsPerSecond = std::max(0.1f, hero.statusList.SumType(VexCore::StatusType::atk_spd));
    // The lower bounds on these three stats keep the divisions below from meeting zero.
    const float damage = std::max(1.f, hero.statusList.SumType(VexCore::StatusType::dmg));
    const float walkSpeed = std::max(0.5f, hero.statusList.SumType(VexCore::StatusType::spd));
    std::optional<Goal> best;
    float bestScore = 0;
    for (Person* p : around) {
        if (!p || p == &hero || p->IsDestroyed() || !hero.CheckCanHitTo(p)) continue;
        const std::string key = ObjectKey("actor", *p);
        if (SetAside(key)) continue;
        const Vector2 at = Ext::Vector2D(p->transform().Position());
        const float distance = Vector2::Distance(position, at);
        // The area query may return actors beyond the radius, so the real distance is tested.
        if (distance > TargetReach) continue;
        // Both parts are seconds. At distance 6 and speed 3 the walk takes 2; 40 health against 10
        // damage twice a second takes 2 more. The sum of 4 becomes 2 for a monster and 16 for a
        // boss.
        float score = distance / walkSpeed + static_cast<float>(p->statusList.CurrentHp()) / (damage * hitsPerSecond);
        if (p->Data()) score *= DistanceWeight(*p->Data());
        if (!best || score < bestScore) {
            bestScore = score;
            best = Goal{at, Ref<Person>(p), key};
        }
    }
    return best;
}

std::optional<AutoplayBot::Goal> AutoplayBot::ChooseGuideTarget(Person& hero) const {
    Person* target = _crafting.GuideTarget(hero);
    if (!target) return std::nullopt;
    const std::string key = ObjectKey("actor", *target);
    if (SetAside(key)) return std::nullopt;
    return Goal{Ext::Vector2D(target->transform().Position()), Ref<Person>(target), key};
}

AutoplayBot::Goal AutoplayBot::ChooseWander(Person& hero) const {
    const Vector2 position = Ext::Vector2D(hero.transform().Position());
    // Gives up after 20 random points, and does not try at all without a grid; the hero's own
    // position is then the goal, so the caller gets an answer in either case.
    for (int attempt = 0; attempt < 20 && _grid; ++attempt) {
        const Vector2 at{position.x + Random::Range(-15.f, 15.f), position.y + Random::Range(-15.f, 15.f)};
        // Uses floor because a plain cast cuts towards zero: -0.5 lies in tile -1, not in tile 0.
        const int x = static_cast<int>(std::floor(at.x)) - _gridMin.x, y = static_cast<int>(std::floor(at.y)) - _gridMin.y;
        const PathNode* node = _grid->GetNode(x, y);
        if (node && node->isWalkable)
            return Goal{{std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f}, {}, fmt::format("wander {} {}", x, y)};
    }
    return Goal{position, {}, "wander here"};
}

bool AutoplayBot::Plan(Vector2 from, const Goal& goal) {
    _route.clear();
    if (!_grid) {
        _route.push_back(goal.point);
        return true;
    }
    auto points = _grid->FindPath(Vector3{from.x, from.y, 0}, Vector3{goal.point.x, goal.point.y, 0});
    if (!points || points->empty()) {
        // An actor standing off the floor (a fishing spot in the water) is walked to directly.
        if (!goal.actor) return false;
        _route.push_back(goal.point);
        return true;
    }
    _route.assign(points->begin() + 1, points->end());  // the first point is the cell it stands in
    // An actor's exact position follows the last cell. A path of one point leaves nothing once the
    // first is dropped, so the goal itself is added and a successful plan never has an empty
    // route.
    if (goal.actor || _route.empty()) _route.push_back(goal.point);
    return true;
}

void AutoplayBot::Steer(Person& hero) {
    const Vector2 position = Ext::Vector2D(hero.transform().Position());
    while (!_route.empty() && Vector2::Distance(position, _route.front()) < WaypointReach) _route.erase(_route.begin());
    if (_route.empty()) {
        Release();
        return;
    }
    // Points nearer than WaypointReach were removed above, so the difference has a length and can
    // be normalised.
    HoldDirection((_route.front() - position).Normalized());
}

void AutoplayBot::HoldDirection(Vector2 dir) {
    if (!_fingerDown) {
        // The joystick takes the place where the finger went down as its centre; the drag
        // follows from the next frame on.
        _input.SetMousePosition(JoystickFingerDown());
        _input.SetMouseButton(0, true);
        _fingerDown = true;
        return;
    }
    _input.SetMousePosition(JoystickFingerAt(dir, DragPixels));
}

// Does nothing when the finger is already up, so callers need not check.
void AutoplayBot::Release() {
    if (!_fingerDown) return;
    _input.SetMouseButton(0, false);
    _fingerDown = false;
}

int AutoplayBot::PiecesHeld() const {
    ModelTool* models = ModelTool::TryInstance();
    if (!models || !models->HeroModel()) return 0;
    int pieces = 0;
    for (const auto& item : models->HeroModel()->inventory->items) pieces += item->stack;
    return pieces;
}

// Returns true when the top window is one the bot knows, even if its button was missing or the
// press failed, so the bot waits in front of it. For other windows it returns false and play goes
// on.
bool AutoplayBot::AnswerOpenWindows() {
    const UIEventListener* windows = UIEventListener::TryInstance();
    const Window* top = windows ? windows->TopWindow() : nullptr;
    const auto* healOffer = dynamic_cast<const VideoDialogWindow*>(top);
    // Forgotten as soon as the offer is no longer on top, so the next offer gets its own press.
    if (!healOffer) _offerTaken = false;
    if (!top) return false;
    // Through the windows' own buttons, as a player would answer them.
    if (const auto* offer = dynamic_cast<const BuyDialogWindow*>(top)) {
        if (Button* take = offer->GemstoneButton(); take && take->Press()) ++_revives;
    } else if (const auto* death = dynamic_cast<const DeathWindow*>(top)) {
        if (Button* home = death->HomeButton(); home && home->Press()) ++_runs;
    } else if (healOffer) {
        // Once pressed, the video plays over the dialog; the dialog closes when it ends.
        if (!_offerTaken)
            if (Button* yes = healOffer->YesButton(); yes && yes->Press()) _offerTaken = true;
    } else {
        return false;
    }
    Release();
    return true;
}

AutoplayBot::Summary AutoplayBot::Result() const {
    Summary s;
    s.kills = _kills;
    for (const auto& [name, count] : _kills)
        if (name.find("Slime") != std::string::npos) s.slimeKills += count;
    s.heroDeaths = _heroDeaths;
    s.runs = _runs;
    s.revives = _revives;
    // This is the net gain: 12 pieces at the start and 30 now give 18. Pieces spent since lower
    // it, but not below 0, and the inner max treats a start that was never taken as 0.
    s.lootPieces = std::max(0, PiecesHeld() - std::max(0, _startPieces));
    if (ModelTool* models = ModelTool::TryInstance(); models && models->HeroModel()) {
        const Inventory& inventory = *models->HeroModel()->inventory;
        s.inventoryEntries = static_cast<int>(inventory.items.size());
        // Entries of the same kind are added up, so this map can be shorter than inventoryEntries.
        for (const auto& item : inventory.items)
            if (item->Data()) s.inventory[item->Data()->name] += item->stack;
    }
    return s;
}

// Both summaries read the current totals through Result and reset nothing, so they can be asked
// for in the middle of a run and again later.
std::string AutoplayBot::SummaryText(int frames, float seconds) const {
    const Summary s = Result();
    int killCount = 0;
    std::string kills;
    for (const auto& [name, count] : s.kills) {
        killCount += count;
        kills += fmt::format("\n    {} x{}", name, count);
    }
    std::string held;
    for (const auto& [name, count] : s.inventory) held += fmt::format("\n    {} x{}", name, count);
    return fmt::format(
               "autoplay: {} frames, {:.1f} s of game time\n  kills: {} of {} kinds{}\n  slimes killed: {}\n  hero deaths: {}\n"
               "  runs: {}, revives taken: {}\n  loot gathered: {} pieces\n  inventory: {} entries{}",
               frames, seconds, killCount, s.kills.size(), kills, s.slimeKills, s.heroDeaths, s.runs, s.revives, s.lootPieces,
               s.inventoryEntries, held) +
           "\n" + _crafting.SummaryText();
}

nlohmann::json AutoplayBot::SummaryJson(int frames, float seconds) const {
    const Summary s = Result();
    return {{"autoplay", true},
            {"frames", frames},
            {"time", seconds},
            {"kills", s.kills},
            {"slimeKills", s.slimeKills},
            {"heroDeaths", s.heroDeaths},
            {"runs", s.runs},
            {"revives", s.revives},
            {"lootPieces", s.lootPieces},
            {"inventory", s.inventory},
            {"inventoryEntries", s.inventoryEntries},
            {"crafting", _crafting.SummaryJson()}};
}
