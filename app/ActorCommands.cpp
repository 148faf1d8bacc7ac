/*
 * Implements console commands that create actors, change the hero's items, and report or alter an
 * actor's state. RegisterActorCommands binds a handler to each command name; the handlers check
 * the argument count first, then reach the running game through Service, which turns an absent
 * singleton into a ConsoleError. Replies carry their result twice, as JSON in data and as readable
 * words in text. Facts about an actor come from ActorJson, and ActorLine can turn that JSON into
 * one line of text. The shared ActorNumbers gives actors the #N that later commands accept.
 */
#include "app/ActorCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/Ext.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/world/PersonCulling.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

template <class T>
T& Service(const char* name) {
    // Looked up afresh on each call, so a command given while no game is running ends in a
    // ConsoleError naming the missing service instead of a null dereference.
    T* service = T::TryInstance();
    if (!service) throw ConsoleError(fmt::format("the game is not running here ({} is missing)", name));
    return *service;
}

std::string Number(float value) { return fmt::format("{:g}", value); }

// An unknown name ends the command here, so callers can use the reference at once and pass its
// address on to the inventory calls.
const ItemData& FindItemData(const std::string& name) {
    const ItemData* data = Service<GoFabric>("GoFabric").GetItemDataByName(name);
    if (!data) throw ConsoleError(fmt::format("no item named \"{}\"", name));
    return *data;
}

// Gives the hero model's own inventory, not a copy, so changes made through the reference act on
// the game.
Inventory& HeroInventory() { return *Service<ModelTool>("ModelTool").HeroModel()->inventory; }

// Describing an actor also numbers it: NumberOf assigns the next number when it meets an actor for
// the first time, so the order of calls decides the numbers a script sees.
nlohmann::json ActorJson(ActorNumbers& numbers, Person& p) {
    nlohmann::json j;
    const Vector3 pos = p.transform().Position();
    j["id"] = numbers.NumberOf(p);
    j["name"] = p.Name();
    j["definition"] = p.Data() ? p.Data()->name : "";
    j["x"] = Console::JsonNumber(pos.x);
    j["y"] = Console::JsonNumber(pos.y);
    j["hp"] = p.statusList.CurrentHp();
    j["maxHp"] = p.statusList.MaxHp();
    j["active"] = p.gameObject().ActiveSelf();
    // There are three outcomes: without a culling service the key is left out, a person outside
    // the hash gets null, and a hashed one gets a two-element array such as [4, -2]. ActorLine
    // relies on this shape.
    if (PersonCulling* culling = PersonCulling::TryInstance()) {
        if (const auto cell = culling->CellOf(p)) j["cell"] = {cell->x, cell->y};
        else j["cell"] = nullptr;
    }
    return j;
}

// Reads what ActorJson wrote, so a key renamed or retyped there must change here too. A missing
// cell and a null one both print as "not hashed".
std::string ActorLine(const nlohmann::json& j) {
    std::string cell = "not hashed";
    // The contains test comes first because operator[] on a const json must not be given a missing
    // key.
    if (j.contains("cell") && !j["cell"].is_null()) cell = fmt::format("cell ({}, {})", j["cell"][0].get<int>(), j["cell"][1].get<int>());
    return fmt::format("#{} {} at ({:g}, {:g}) hp {}/{} {} {}", j["id"].get<int>(), j["name"].get<std::string>(),
                       j["x"].get<double>(), j["y"].get<double>(), j["hp"].get<int>(), j["maxHp"].get<int>(), cell,
                       j["active"].get<bool>() ? "on" : "off");
}

ConsoleReply SpawnCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 3, 3, "spawn DEFINITION X Y");
    // Both coordinates are parsed before anything is created, so a bad number leaves the world
    // unchanged.
    const float x = Console::ParseFloat(args[1], "X", -Console::MaxCoordinate, Console::MaxCoordinate), y = Console::ParseFloat(args[2], "Y", -Console::MaxCoordinate, Console::MaxCoordinate);
    const PersonData* data = nullptr;
    // The search runs to the end, so of two definitions with the same name the later one is used.
    // Names must match exactly, case included.
    for (const auto& p : Service<FabricDataTool>("FabricDataTool").persons)
        if (p->name == args[0]) data = p.get();
    if (!data) throw ConsoleError(fmt::format("no actor definition named \"{}\"", args[0]));
    Person* person = nullptr;
    try {
        person = Service<GoFabric>("GoFabric").createPerson<Person>(data, nullptr);
    } catch (const std::exception& e) {
        throw ConsoleError(fmt::format("spawning {} failed: {}", data->name, e.what()));
    }
    if (!person) throw ConsoleError(fmt::format("the template of {} has no Person", data->name));
    // Placed before its first frame: it files itself in the culling hash when it starts.
    person->transform().SetPosition({x, y, 0});
    ConsoleReply r;
    r.data = ActorJson(numbers, *person);
    r.text = fmt::format("spawned {} #{} at ({:g}, {:g})", data->name, r.data["id"].get<int>(), x, y);
    return r;
}

ConsoleReply GiveCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 2, "give ITEM [COUNT]");
    const ItemData& data = FindItemData(args[0]);
    // Without COUNT one piece is given; the lower bound of 1 refuses zero and negative counts.
    const int count = args.size() > 1 ? Console::ParseInt(args[1], "COUNT", 1, 1000000) : 1;
    Inventory& inventory = HeroInventory();
    // Asked before adding, so a refusal leaves the inventory as it was.
    if (!inventory.CanAddItem(&data)) throw ConsoleError("Inventory Is Full");
    Service<GoFabric>("GoFabric").AddItemCountToPlayer(&data, count);
    ConsoleReply r;
    // The count echoes the number asked for, while held is read back after the add.
    r.data = {{"item", data.name}, {"count", count}, {"held", inventory.CountOf(&data)}};
    r.text = fmt::format("gave {} {}; the first entry holds {}", count, data.name, inventory.CountOf(&data));
    return r;
}

ConsoleReply InventoryCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "inventory");
    Inventory& inventory = HeroInventory();
    // Sorts a copy of the pointers, because reordering inventory.items itself would change the
    // game's own list. The stable sort keeps entries with equal order in their original sequence.
    std::vector<Inventory::ItemPtr> sorted = inventory.items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    ConsoleReply r;
    r.data["free"] = inventory.FreeCellsCount();
    r.data["items"] = nlohmann::json::array();
    std::string lines;
    for (const auto& item : sorted) {
        const std::string name = item->Data() ? item->Data()->name : "?";
        r.data["items"].push_back({{"order", item->order}, {"item", name}, {"stack", item->stack}, {"equipped", item->Equipped()}});
        lines += fmt::format("\n  {:>3} {} x{}{}", item->order, name, item->stack, item->Equipped() ? " (equipped)" : "");
    }
    r.text = fmt::format("{} entries, {} free{}", inventory.items.size(), inventory.FreeCellsCount(), lines);
    return r;
}

// One handler serves both commands: equip picks the usage text, the value passed to SetEquipped
// and the verb of the reply. The checks go from the item's kind to the hero's holdings, so an
// unknown name, a kind that cannot be equipped and an item the hero lacks each get their own
// message.
ConsoleReply EquipCommand(const Console::Args& args, bool equip) {
    Console::ExpectCount(args, 1, 1, equip ? "equip ITEM" : "unequip ITEM");
    const ItemData& data = FindItemData(args[0]);
    if (!data.CanEquip()) throw ConsoleError(fmt::format("{} cannot be equipped", data.name));
    Inventory& inventory = HeroInventory();
    const Inventory::ItemPtr item = inventory.GetItemByData(&data);
    if (!item) throw ConsoleError(fmt::format("the hero has no {}", data.name));
    item->SetEquipped(equip);
    std::vector<std::string> equipped;
    // Read after the change, so the reply shows the resulting equipment rather than the request.
    for (const auto& e : inventory.getEquippedItems()) equipped.push_back(e->Data()->name);
    ConsoleReply r;
    r.data = {{"item", data.name}, {"equipped", equipped}};
    r.text = fmt::format("{} {}; equipped: {}", equip ? "equipped" : "took off", data.name,
                         equipped.empty() ? "nothing" : fmt::format("{}", fmt::join(equipped, ", ")));
    return r;
}

ConsoleReply HpCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 2, 2, "hp ACTOR N");
    Person& p = FindActor(numbers, args[0]);
    if (p.IsDie()) throw ConsoleError("hp: the actor is dying");
    // The lower bound of 1 keeps this command from setting health to zero.
    const int hp = Console::ParseInt(args[1], "N", 1, 1'000'000'000);
    // The maximum first: health above it would be cut back to it.
    p.statusList.SetValueOrCreateStatus(StatusType::hp, static_cast<float>(hp));
    p.statusList.SetCurrentHp(hp);
    ConsoleReply r;
    // Built after both writes, so the reply shows the values the status list really holds.
    r.data = ActorJson(numbers, p);
    r.text = ActorLine(r.data);
    return r;
}

ConsoleReply StatsCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "stats ACTOR");
    Person& p = FindActor(numbers, args[0]);
    const StatusList& s = p.statusList;
    struct Row {
        const char* name;
        float value;
    };
    // One table feeds both outputs: its names become the keys under "stats" in the JSON and the
    // labels in the text, so a new stat needs only a new row. Several values are cast to float
    // explicitly, since braces refuse an implicit narrowing conversion.
    const Row rows[] = {{"team", static_cast<float>(s.Team())},
                        {"dmg", s.SumType(StatusType::dmg)},
                        {"def", static_cast<float>(s.Def())},
                        {"spd", s.Spd()},
                        {"atk_spd", s.AtkSpd()},
                        {"atk_dst", s.AtkDst()},
                        {"viewdst", static_cast<float>(s.ViewDst())},
                        {"crit", static_cast<float>(s.Crit())},
                        {"dig", static_cast<float>(s.Dig())},
                        {"knock", s.Knockback()}};
    ConsoleReply r;
    r.data = ActorJson(numbers, p);
    std::string text = ActorLine(r.data);
    for (const Row& row : rows) {
        r.data["stats"][row.name] = Console::JsonNumber(row.value);
        text += fmt::format(" {} {}", row.name, Number(row.value));
    }
    std::vector<std::string> equipped;
    for (const auto& e : p.inventory->getEquippedItems()) equipped.push_back(e->Data()->name);
    r.data["equipped"] = equipped;
    r.data["inventory"] = p.inventory->items.size();
    r.text = fmt::format("{}; equipped: {}; {} inventory entries", text,
                         equipped.empty() ? "nothing" : fmt::format("{}", fmt::join(equipped, ", ")), p.inventory->items.size());
    return r;
}

ConsoleReply ActorsCommand(ActorNumbers& numbers, const Console::Args& args) {
    // Either no arguments or exactly four are accepted, and NEAR is matched in capitals only.
    if (!args.empty() && (args.size() != 4 || args[0] != "NEAR"))
        throw ConsoleError("usage: actors [NEAR X Y R]");
    std::vector<Person*> actors;
    if (args.empty()) {
        actors = LivingActors();
    } else {
        const Vector2 center{Console::ParseFloat(args[1], "X", -Console::MaxCoordinate, Console::MaxCoordinate), Console::ParseFloat(args[2], "Y", -Console::MaxCoordinate, Console::MaxCoordinate)};
        // A radius of 0 is allowed, and the comparison below is inclusive: with centre (0, 0) and
        // R 5, an actor at (3, 4) is listed.
        const float radius = Console::ParseFloat(args[3], "R", 0, Console::MaxCoordinate);
        // The hash answers a superset; the true distance decides.
        for (Person* p : Service<PersonCulling>("PersonCulling").GetPersonsInArea(center, radius))
            if (!p->IsDestroyed() && Ext::DistanceTo(Ext::Vector2D(p->transform().Position()), center) <= radius)
                actors.push_back(p);
    }
    ConsoleReply r;
    r.data["actors"] = nlohmann::json::array();
    std::string lines;
    for (Person* p : actors) {
        // Actors not met before are numbered here in list order. The text line is made before the
        // JSON is moved into the array, since j must not be read after that.
        nlohmann::json j = ActorJson(numbers, *p);
        lines += "\n  " + ActorLine(j);
        r.data["actors"].push_back(std::move(j));
    }
    r.text = fmt::format("{} actors{}", actors.size(), lines);
    return r;
}

}  // namespace

// The lambdas that need numbers hold a copy of the shared_ptr, so the numbering lives as long as
// the console keeps the handlers, and spawn, stats, hp and actors agree on which actor #3 is.
void RegisterActorCommands(Console& console, const std::shared_ptr<ActorNumbers>& numbers) {
    console.Register("spawn", "spawn DEFINITION X Y", "create an actor from its definition at a world position",
                     [numbers](const Console::Args& a) { return SpawnCommand(*numbers, a); });
    console.Register("give", "give ITEM [COUNT]", "add pieces of an item to the hero's inventory", GiveCommand);
    console.Register("inventory", "inventory", "list the hero's inventory in grid order", InventoryCommand);
    console.Register("equip", "equip ITEM", "equip the hero's first item of that kind",
                     [](const Console::Args& a) { return EquipCommand(a, true); });
    console.Register("unequip", "unequip ITEM", "take off the hero's first item of that kind",
                     [](const Console::Args& a) { return EquipCommand(a, false); });
    console.Register("stats", "stats ACTOR", "an actor's stats, equipment and place (hero, #N or a name)",
                     [numbers](const Console::Args& a) { return StatsCommand(*numbers, a); });
    console.Register("hp", "hp ACTOR N", "set an actor's health and its maximum (a large N keeps it standing)",
                     [numbers](const Console::Args& a) { return HpCommand(*numbers, a); });
    console.Register("actors", "actors [NEAR X Y R]", "the living actors, or those within R of (X, Y) by the culling hash",
                     [numbers](const Console::Args& a) { return ActorsCommand(*numbers, a); });
}
