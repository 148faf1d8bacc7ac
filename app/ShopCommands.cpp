/*
 * Works the shop, the skin catalogue and the material boxes from the console by calling the game's
 * own controllers and windows. Names and numbers are checked first, then the purchase or equip
 * call runs, and the gem count for the reply is read after it. A refusal for lack of gems or a
 * locked skin is a normal reply with a false flag, while a bad argument or an absent game object
 * throws ConsoleError.
 */
#include "app/ShopCommands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/Console.h"
#include "game/entities/PersonData.h"
#include "game/items/DatabaseTool.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/skins/SkinController.h"
#include "game/ui/map/MapUI.h"
#include "game/ui/shop/HeroGems.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
// The index of a name is the section number given to ShopWindow::Open, so the order matters;
// SectionOf's loop bound and its range 0 to 2 go with these three entries.
constexpr const char* SectionNames[] = {"boxes", "skins", "gems"};

SkinController& Skins() {
    SkinController* skins = SkinController::TryInstance();
    if (!skins) throw ConsoleError("the game is not running here (SkinController is missing)");
    return *skins;
}

ShopWindow& Shop() {
    UIEventListener* windows = UIEventListener::TryInstance();
    ShopWindow* shop = windows ? windows->WindowAs<ShopWindow>(WindowId::ShopWindow) : nullptr;
    if (!shop) throw ConsoleError("this scene has no shop window");
    return *shop;
}

// Names are tried first and anything else is read as a number: "skins" gives 1 from the table, "2"
// gives 2 through ParseInt.
int SectionOf(const std::string& word) {
    for (int i = 0; i < 3; ++i)
        if (word == SectionNames[i]) return i;
    return Console::ParseInt(word, "section (boxes, skins, gems or 0 to 2)", 0, 2);
}

std::string SkinLine(const HeroSkin& skin) {
    std::string line = fmt::format("{} x{}", skin.name, skin.count);
    if (!skin.IsOpen()) line += " locked";
    if (skin.isEquip) line += " equipped";
    // Health is added only when the skin yields scaled data; SkinJson leaves hp out in the same
    // case.
    if (const PersonData* data = skin.GetScaledPersonData()) line += fmt::format(" (hp {})", data->statusList.MaxHp());
    return line;
}

nlohmann::json SkinJson(const HeroSkin& skin) {
    nlohmann::json j{{"name", skin.name}, {"count", skin.count}, {"isEquip", skin.isEquip}};
    if (const PersonData* data = skin.GetScaledPersonData()) j["hp"] = data->statusList.MaxHp();
    return j;
}

ConsoleReply ShopCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 1, "shop [boxes|skins|gems]");
    ShopWindow& shop = Shop();
    // Without a word the command only looks: the window is fetched but not opened.
    if (!args.empty()) ShopWindow::Open(SectionOf(args[0]));
    ConsoleReply r;
    const bool open = UIEventListener::HasOpenedWindow(WindowId::ShopWindow);
    r.data = {{"open", open}, {"position", Console::JsonNumber(shop.CurrentIndex())}, {"target", Console::JsonNumber(shop.NewIndex())}};
    r.text = fmt::format("shop {}: at section {:.2f}, going to {}", open ? "open" : "closed", shop.CurrentIndex(), shop.NewIndex());
    return r;
}

ConsoleReply GemsCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "gems");
    ConsoleReply r;
    r.data["gems"] = HeroGems::Count();
    r.text = fmt::format("{} gems", HeroGems::Count());
    return r;
}

ConsoleReply SkinsCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "skins");
    SkinController& skins = Skins();
    ConsoleReply r;
    std::vector<std::string> lines;
    r.data["skins"] = nlohmann::json::array();
    for (const HeroSkin& skin : skins.Skins()) {
        lines.push_back(SkinLine(skin));
        r.data["skins"].push_back(SkinJson(skin));
    }
    // Null when no change waits; the JSON then holds an empty name and the text drops its last
    // part.
    const HeroSkin* pending = skins.SkinToChange();
    r.data["pending"] = pending ? pending->name : "";
    r.text = fmt::format("skins: {}{}", fmt::join(lines, ", "), pending ? "; put on when the shop closes: " + pending->name : "");
    return r;
}

ConsoleReply SkinCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 2, "skin draw | skin equip NAME");
    SkinController& skins = Skins();
    ConsoleReply r;
    if (args[0] == "draw") {
        Console::ExpectCount(args, 1, 1, "skin draw");
        const SkinController::BuyResult buy = skins.BuyForGems();
        // BuyForGems names a skin even when it refuses for lack of gems, so a null skin can be
        // read as an empty catalogue.
        if (!buy.skin) throw ConsoleError("the skin catalogue is empty");
        r.data = {{"bought", buy.isBuy}, {"skin", SkinJson(*buy.skin)}, {"gems", HeroGems::Count()}};
        r.text = buy.isBuy ? fmt::format("drew {}: {}; {} gems left", buy.skin->name, SkinLine(*buy.skin), HeroGems::Count())
                           : fmt::format("refused: {} gems of {} (drew {}); the shop shows its gems", HeroGems::Count(),
                                         SkinController::SkinPrice, buy.skin->name);
        return r;
    }
    if (args[0] == "equip") {
        Console::ExpectCount(args, 2, 2, "skin equip NAME");
        HeroSkin* skin = skins.Find(args[1]);
        if (!skin) throw ConsoleError("no skin named \"" + args[1] + "\"");
        // The call gives no reason for a false result, so the skin itself is asked: an open one is
        // reported as worn already, any other as locked.
        const bool changed = skins.TryEquip(*skin);
        r.data = {{"equipped", changed}, {"skin", SkinJson(*skin)}};
        r.text = changed ? fmt::format("{} equipped; the hero wears it when the shop closes", skin->name)
                         : fmt::format("{} not equipped: {}", skin->name, skin->IsOpen() ? "it is worn already" : "it is locked");
        return r;
    }
    throw ConsoleError("skin draw | skin equip NAME");
}

ConsoleReply BoxCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 2, "box ZONE [10]");
    const MapData& map = DatabaseTool::MapData();
    const int zone = Console::ParseInt(args[0], "zone", 1, map.ZoneCount());
    const int count = args.size() > 1 ? Console::ParseInt(args[1], "count (1 or 10)", 1, 10) : 1;
    // The range 1 to 10 above lets 2 to 9 through, so they are turned away here and only 1 and 10
    // remain.
    if (count != 1 && count != 10) throw ConsoleError("count: 1 or 10 boxes");
    // The zone number is the index itself, with no minus one: zone 1 reads levels[1], and entry 0
    // cannot be chosen from the console.
    const LevelData& level = map.levels[static_cast<std::size_t>(zone)];
    const std::vector<const ItemData*> materials = MapUI::ZoneMaterials(level.chest.zone);
    const Inventory* inventory = HeroGems::HeroInventory();
    if (!inventory) throw ConsoleError("there is no hero to give materials to");
    // MakeAGift tells only whether the purchase went through, so the contents are found by
    // comparing counts. This list runs parallel to materials: a material held 4 times before and 7
    // times after was gained 3 times. The counts have to be taken ahead of the purchase, or the
    // gains would come out as 0.
    std::vector<int> before;
    for (const ItemData* material : materials) before.push_back(inventory->CountOf(material));
    const int price = level.chest.GetPrice(count);
    const bool bought = MapUI::MakeAGift(level, count);
    ConsoleReply r;
    std::vector<std::string> got;
    r.data = {{"bought", bought}, {"price", price}, {"gems", HeroGems::Count()}, {"materials", nlohmann::json::object()}};
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const int gained = inventory->CountOf(materials[i]) - before[i];
        // A material whose count did not rise is left out; when none rose, materials stays the
        // empty object made above.
        if (gained <= 0) continue;
        got.push_back(fmt::format("{} {}", materials[i]->name, gained));
        r.data["materials"][materials[i]->name] = gained;
    }
    r.text = bought ? fmt::format("bought {} box{} of zone {} for {} gems: {}; {} gems left", count, count > 1 ? "es" : "", zone, price,
                                  fmt::join(got, ", "), HeroGems::Count())
                    : fmt::format("refused: {} gems of {}; the shop shows its gems", HeroGems::Count(), price);
    return r;
}
}  // namespace

void RegisterShopCommands(Console& console) {
    console.Register("shop", "shop [boxes|skins|gems]", "Open the shop at a section (or show where it is).", ShopCommand);
    console.Register("gems", "gems", "How many gems the hero has.", GemsCommand);
    console.Register("skins", "skins", "The skin catalogue: copies, level stats, the equipped one.", SkinsCommand);
    console.Register("skin", "skin draw | skin equip NAME", "Buy a random skin for 30 gems, or equip an owned one.", SkinCommand);
    console.Register("box", "box ZONE [10]", "Buy one material box of a zone, or ten at the price of nine.", BoxCommand);
}
