#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/entities/CardId.h"
#include "game/control/MainCamera.h"
#include "game/entities/Deck.h"
#include "game/frame/PrefsKeys.h"
#include "game/frame/ToolBox.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/frame/ToolsResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StartOnData.h"
#include "tests/support/TempFolder.h"

namespace {

// A start on content that does not load stops with the file and the field, and leaves the
// player's folder as it was but for the error log, which tells why.
TEST(GameSessionTest, ContentThatDoesNotLoadStopsTheStartAndWritesNothingButTheErrorLog) {
    TempFolder data;
    TempFolder playerFolder;
    std::filesystem::create_directories(data / "items/zone1");
    std::filesystem::create_directories(data / "templates");
    std::ofstream(data / "items/zone1/GelData.json") << R"({"uid": 1000001, "type": ["material"], "canStak": true})";
    {
        PreferencesStore stored(playerFolder / "preferences.json");
        stored.SetInt("music", 1);
        stored.Save();
    }
    const auto before = std::filesystem::last_write_time(playerFolder / "preferences.json");

    const std::string message = StartOnData(data.Path(), playerFolder.Path());

    EXPECT_NE(message.find("items/zone1/GelData.json"), std::string::npos) << message;
    EXPECT_NE(message.find("canStak"), std::string::npos) << message;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(playerFolder.Path())) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Errors.txt", "preferences.json"}));
    EXPECT_EQ(std::filesystem::last_write_time(playerFolder / "preferences.json"), before);
    EXPECT_NE(Files::Read(playerFolder / "Errors.txt", Files::Kind::Log).find("canStak"), std::string::npos);
}

// The error log hears the start from its first step: a save that does not read when the model
// service wakes is in "Errors.txt", and the game starts on the hero's starting items.
TEST(GameSessionTest, ASaveThatDoesNotReadAtTheStartIsInTheErrorLog) {
    TempFolder playerFolder;
    Files::WriteAtomic(playerFolder / "inventory.dat", "inventory: wood 8");
    LogCapture quiet;
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    AppOptions options;
    options.headless = true;
    options.dataDir = playerFolder.Path().string();
    options.level = "none";
    {
        GameSession session(options);
        EXPECT_FALSE(ModelTool::Instance()->HeroModel()->inventory->items.empty());
    }
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    const std::string errors = Files::Read(playerFolder / "Errors.txt", Files::Kind::Log);
    EXPECT_NE(errors.find("inventory.dat could not be read"), std::string::npos) << errors;
    EXPECT_TRUE(Files::Exists(playerFolder / "inventory.dat.unreadable"));
}

// A session that ends takes its services and its one-of-a-kind components with it: the next
// session of the same process (the benchmarks play several in a row) starts its own.
TEST(GameSessionTest, ASessionThatEndsLeavesTheNextOneAFreshStart) {
    TempFolder folder;
    LogCapture quiet;
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.Path().string();
    options.level = "none";
    for (int run = 1; run <= 2; ++run) {
        std::unique_ptr<GameSession> session;
        ASSERT_NO_THROW(session = std::make_unique<GameSession>(options)) << "run " << run;
        session->StepFrames(2);
        EXPECT_NE(ToolsResolver::Instance(), nullptr) << "run " << run;
        EXPECT_NE(MainCamera::Instance(), nullptr) << "run " << run;
        EXPECT_NE(ModelTool::Instance()->HeroModel(), nullptr) << "run " << run;
        // The window layer and the HUD come from two templates; the window manager still knows the HUD.
        ASSERT_NE(UIEventListener::Instance()->Hud(), nullptr) << "run " << run;
        EXPECT_EQ(UIEventListener::Instance()->Hud()->GetComponent<HUD>(), HUD::InScene()) << "run " << run;
        session.reset();
        EXPECT_EQ(ToolBox::Count(), 0u) << "run " << run << " left its services registered";
    }
}

// A player who quits and starts again finds the hero's inventory, its deck and every preferences
// key as they left them.
TEST(GameSessionTest, QuittingAndStartingAgainKeepsTheInventoryTheDeckAndEveryPreference) {
    TempFolder playerFolder;
    LogCapture quiet;
    AppOptions options;
    options.headless = true;
    options.dataDir = playerFolder.Path().string();
    options.level = "none";
    // A stored value for every key that differs from its default.
    auto valueOf = [](const PrefKeyInfo& info, std::size_t row) -> std::string {
        switch (info.type) {
            case PrefType::Int: return std::to_string(1000 + static_cast<int>(row));
            case PrefType::Float: return std::to_string(row + 0.5f);
            case PrefType::Text: return "value " + std::to_string(row);
            case PrefType::Flag: return info.intDefault == 1 ? "0" : "1";
        }
        return {};
    };
    auto storedText = [](const PrefKeyInfo& info) -> std::string {
        switch (info.type) {
            case PrefType::Int:
            case PrefType::Flag: return std::to_string(Prefs::GetInt(info.text, -1));
            case PrefType::Float: return std::to_string(Prefs::GetFloat(info.text, -1));
            case PrefType::Text: return Prefs::GetString(info.text, "missing");
        }
        return {};
    };
    const auto keys = PrefsKeys::All();
    {
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        GameSession session(options);
        session.StepFrames(2);
        UnitModel& hero = *ModelTool::Instance()->HeroModel();
        hero.inventory->addItem(GoFabric::Instance()->CreateItem("WoodData", 7, 5, false));
        hero.deck->AddCard(CardId::HedgehogBossKilled);
        for (std::size_t row = 0; row < keys.size(); ++row) {
            const std::string value = valueOf(keys[row], row);
            switch (keys[row].type) {
                case PrefType::Int:
                case PrefType::Flag: Prefs::SetInt(keys[row].text, std::stoi(value)); break;
                case PrefType::Float: Prefs::SetFloat(keys[row].text, std::stof(value)); break;
                case PrefType::Text: Prefs::SetString(keys[row].text, value); break;
            }
        }
        session.StepFrames(2);
    }
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    GameSession again(options);
    again.StepFrames(2);
    const UnitModel& hero = *ModelTool::Instance()->HeroModel();
    int wood = 0;
    for (const auto& item : hero.inventory->items)
        if (item->Data() && item->Data()->name == "WoodData") wood += item->stack;
    EXPECT_EQ(wood, 7);
    EXPECT_TRUE(hero.deck->Has(CardId::HedgehogBossKilled));
    for (std::size_t row = 0; row < keys.size(); ++row) {
        std::string expected = valueOf(keys[row], row);
        if (keys[row].type == PrefType::Float) expected = std::to_string(std::stof(expected));
        // The shop marks its first visit as asked for at every start.
        if (keys[row].key == PrefKey::alarm_key) expected = "0";
        EXPECT_EQ(storedText(keys[row]), expected) << keys[row].text;
    }
    again.Shutdown();
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
}

}  // namespace
