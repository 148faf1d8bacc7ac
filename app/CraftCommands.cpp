/*
 * Lets the console look up recipes, craft, and steer the recipe guide through the game's own
 * windows, events and managers. The commands share three lookups, for the item, the hero and the
 * guide, which throw ConsoleError when something is missing, so the code after them uses the
 * result untested. RecipeRows turns a recipe into text and JSON for recipe, craft and guide alike.
 * Crafting runs all its checks on the item and the inventory before it opens a window.
 */
#include "app/CraftCommands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "engine/ui/Button.h"
#include "game/entities/Person.h"
#include "game/frame/Config.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/items/AttachRecipeManager.h"
#include "game/items/CraftRecipe.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/ui/crafting/CraftItemWindow.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/GoFabric.h"

using VexCore::Person;

namespace {

// The game, the item and its recipe are tested in that order, so the message names the first thing
// that is missing. The reference leads to the fabric's own definition, not to a copy.
const ItemData& FindCraftable(const std::string& name) {
    GoFabric* fabric = GoFabric::TryInstance();
    if (!fabric) throw ConsoleError("the game is not running here (GoFabric is missing)");
    const ItemData* data = fabric->GetItemDataByName(name);
    if (!data) throw ConsoleError(fmt::format("no item named \"{}\"", name));
    if (!CraftRecipe::IsCraftable(*data)) throw ConsoleError(fmt::format("{} has no recipe", data->name));
    return *data;
}

// Gives the first living hero that has an inventory, so callers may dereference the inventory
// pointer without a test.
Person& LivingHero() {
    for (Person* person : LivingActors())
        if (Ext::IsHero(*person) && person->inventory) return *person;
    throw ConsoleError("there is no living hero");
}

AttachRecipeManager& Guide() {
    AttachRecipeManager* guide = AttachRecipeManager::TryInstance();
    if (!guide) throw ConsoleError("the game is not running here (AttachRecipeManager is missing)");
    return *guide;
}

// The recipe's rows as the hero covers them, as text ("GelData 2/3 missing") and as JSON.
std::string RecipeRows(const ItemData& data, const Inventory& inventory, nlohmann::json& rows) {
    std::vector<std::string> parts;
    rows = nlohmann::json::array();
    for (const ItemCount& row : data.recipes) {
        // The count comes from CraftRecipe::Need and not from the row itself, so the reply shows
        // the number the recipe rules ask for.
        const int need = CraftRecipe::Need(row);
        const int have = inventory.CountOf(row.itemData);
        // Asked of the inventory instead of comparing have with need here, so the inventory's own
        // rule decides. A row without item data is still listed, under the name "?".
        const bool covered = inventory.HasItemCount(row.itemData, need);
        const std::string name = row.itemData ? row.itemData->name : "?";
        rows.push_back({{"item", name}, {"have", have}, {"need", need}, {"covered", covered}});
        parts.push_back(fmt::format("{} {}/{}{}", name, have, need, covered ? "" : " missing"));
    }
    return fmt::format("{}", fmt::join(parts, ", "));
}

ConsoleReply RecipeCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "recipe ITEM");
    const ItemData& data = FindCraftable(args[0]);
    const Inventory& inventory = *LivingHero().inventory;
    ConsoleReply r;
    const bool ready = inventory.hasItems(CraftRecipe::Rows(data));
    // RecipeRows fills the "rows" field while the text is being formatted; indexing the empty data
    // by that name is what turns it into a JSON object.
    r.text = fmt::format("{}: {}{}", data.name, RecipeRows(data, inventory, r.data["rows"]), ready ? "; can be crafted" : "");
    r.data["item"] = data.name;
    r.data["ready"] = ready;
    return r;
}

// As the player does it: the crafting item window for the item, then its craft button.
ConsoleReply CraftCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "craft ITEM");
    const ItemData& data = FindCraftable(args[0]);
    Person& hero = LivingHero();
    Inventory& inventory = *hero.inventory;
    nlohmann::json rows;
    // Read before the button is pressed, so the reply tells what the hero had before crafting,
    // such as "GelData 3/3".
    const std::string recipe = RecipeRows(data, inventory, rows);
    // Refused before the window is shown, with the full row list, so the message tells which
    // materials are short.
    if (!inventory.hasItems(CraftRecipe::Rows(data))) throw ConsoleError(fmt::format("missing materials for {}: {}", data.name, recipe));
    // The window would drop the piece beside the hero; from the console that is refused instead.
    if (!inventory.CanAddItem(&data)) throw ConsoleError(fmt::format("Inventory Is Full: no room for {}", data.name));
    UIEventListener* windows = UIEventListener::TryInstance();
    CraftItemWindow* window = windows ? windows->WindowAs<CraftItemWindow>(WindowId::CraftItemWindow) : nullptr;
    if (!window) throw ConsoleError("the crafting item window is missing");
    UIEventListener::ShowWindow(WindowId::CraftItemWindow, Events::WindowParams::CraftItemWindow{&hero, &data}, true);
    Button* button = window->CraftBtn();
    // Covers both a missing button and one that does not take the press. The window was opened by
    // this command, so it is hidden again before the error leaves.
    if (!button || !button->Press()) {
        window->Hide();
        throw ConsoleError(fmt::format("the craft button of {} cannot be pressed", data.name));
    }
    const bool equipped = window->LastResult() == CraftItemWindow::CraftResult::Equipped;
    ConsoleReply r;
    r.data = {{"item", data.name}, {"equipped", equipped}, {"rows", rows}};
    r.text = fmt::format("crafted {} ({}){}", data.name, recipe, equipped ? "; equipped" : "; dropped beside the hero");
    return r;
}

ConsoleReply AttachCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "attach ITEM");
    const ItemData& data = FindCraftable(args[0]);
    // Called only for its check: without a guide manager this throws before the event is sent, and
    // the command does not claim an attachment.
    Guide();
    // What the crafting item window's attach button sends.
    EventManager::TriggerEvent(Events::AttachRecipe{&data});
    ConsoleReply r;
    r.data = {{"attached", data.name}};
    r.text = "attached " + data.name;
    return r;
}

ConsoleReply DetachCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "detach");
    Guide().Detach();
    ConsoleReply r;
    r.data = {{"attached", nullptr}};
    r.text = "detached";
    return r;
}

ConsoleReply GuideCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "guide");
    const AttachRecipeManager& guide = Guide();
    ConsoleReply r;
    const ItemData* attached = guide.AttachData();
    Person* target = guide.ArrowTarget();
    // Both branches are wrapped as JSON because the two sides of ?: need a common type; nothing
    // attached gives null.
    r.data["attached"] = attached ? nlohmann::json(attached->name) : nlohmann::json(nullptr);
    r.data["stored"] = AttachRecipeManager::LoadData();
    r.data["arrowShown"] = guide.ArrowShown();
    std::string aim = "no arrow target";
    // The "target" field exists only while there is a target, and a target whose arrow is not
    // shown is marked "(hidden)" in the text.
    if (target) {
        const int number = numbers.NumberOf(*target);
        r.data["target"] = number;
        aim = fmt::format("arrow at #{} {}{}", number, target->Name(), guide.ArrowShown() ? "" : " (hidden)");
    }
    std::string rows;
    // The rows are those of the guide's own target person, and are left out when that person or
    // the inventory is missing.
    if (attached)
        if (Person* hero = guide.TargetPerson(); hero && hero->inventory) rows = ": " + RecipeRows(*attached, *hero->inventory, r.data["rows"]);
    r.text = fmt::format("attached {}{}; stored \"{}\"; {}", attached ? attached->name : "nothing", rows,
                         AttachRecipeManager::LoadData(), aim);
    return r;
}

ConsoleReply CheatCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "cheat on|off");
    if (args[0] != "on" && args[0] != "off") throw ConsoleError("cheat takes on or off");
    // The flag is static, so it stays as set after this command returns, until something sets it
    // again.
    Config::IsCheater = args[0] == "on";
    ConsoleReply r;
    r.data = {{"cheat", Config::IsCheater}};
    r.text = Config::IsCheater ? "cheat on: every recipe row takes 1" : "cheat off";
    return r;
}

}  // namespace

void RegisterCraftCommands(Console& console, std::shared_ptr<ActorNumbers> numbers) {
    console.Register("craft", "craft ITEM", "craft an item through its crafting window (equipped at once)", CraftCommand);
    console.Register("recipe", "recipe ITEM", "an item's recipe rows with what the hero has and what they take", RecipeCommand);
    console.Register("attach", "attach ITEM", "attach an item's recipe to the HUD's guide", AttachCommand);
    console.Register("detach", "detach", "take the recipe off the HUD's guide, as its close button does", DetachCommand);
    // The handler holds its own share of the actor numbers, which keeps them alive as long as the
    // command is registered.
    console.Register("guide", "guide", "the guide's attached recipe, stored choice and arrow target",
                     [numbers](const Console::Args& a) { return GuideCommand(*numbers, a); });
    console.Register("cheat", "cheat on|off", "every recipe row takes one piece while on", CheatCommand);
}
