/*
 * Checks the game's database from its JSON text up to the object pool. DataSO turns JSON into
 * typed parts and rejects mistakes by name, a Database component in the scene holds that data, and
 * DatabaseTool finds the component on Awake and serves its parts through static calls. The last
 * test feeds the shipped data into a real Pool.
 */
#include "game/items/DatabaseTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "game/GameComponents.h"
#include "game/items/DataSO.h"
#include "game/world/Pool.h"
#include "game/world/WorldComponents.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

// Missing keys are no error: an absent prefab reads as an empty string and an absent list as an
// empty one.
TEST(DataSOTest, ReadsEveryPartAndDefaultsWhatIsMissing) {
    const DataSO data = DataSO::Read(json::parse(R"({
        "prefabs": {"messageUIPrefab": "ui/MessageRow", "dotImage": "ui/DotImage"},
        "audioData": {"music": "theme"},
        "poolAssets": ["pool/Loot", "bullets/ArrowData"]})"));
    EXPECT_EQ(data.prefabs.messageUIPrefab, "ui/MessageRow");
    EXPECT_EQ(data.prefabs.dotImage, "ui/DotImage");
    EXPECT_EQ(data.prefabs.attackDistanceIndicator, "");
    EXPECT_EQ(data.audioData.music, "theme");
    EXPECT_EQ(data.poolAssets.values, (std::vector<std::string>{"pool/Loot", "bullets/ArrowData"}));
    EXPECT_TRUE(DataSO::Read(json::object()).poolAssets.values.empty());
}

// Each text holds one mistake, and the message must contain the path to it, down to the list
// index: in ["pool/Loot", 7] the second entry is wrong, so "poolAssets[1]" is expected.
TEST(DataSOTest, MistakesAreErrorsNamingTheField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"prefab": {}})", "prefab: unknown key"},
        {R"({"prefabs": {"dotPannel": "x"}})", "prefabs.dotPannel: unknown key"},
        {R"({"prefabs": {"dotPanel": 3}})", "prefabs.dotPanel"},
        {R"({"audioData": {"music": "m", "volume": 1}})", "audioData.volume"},
        {R"({"poolAssets": "pool/Loot"})", "poolAssets"},
        {R"({"poolAssets": ["pool/Loot", 7]})", "poolAssets[1]"},
        {R"({"poolAssets": [""]})", "poolAssets[0]"},
        {R"([])", "JSON object"},
    };
    for (const auto& c : cases) {
        try {
            DataSO::Read(json::parse(c.text));
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.text << ": no error";
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

// Covers three ways to fail: JSON that breaks off, valid JSON with an unknown key, and no file at
// all. The path has to be in the message each time, since the field name alone would not tell
// which file is wrong.
TEST(DataSOTest, AFileThatCannotBeReadIsNamed) {
    TempFolder folder;
    std::ofstream(folder / "broken.json") << R"({"audioData": {"music": )";
    std::ofstream(folder / "typo.json") << R"({"audioDatta": {}})";
    for (const char* name : {"broken.json", "typo.json", "missing.json"}) {
        try {
            DataSO::Load(folder / name);
            ADD_FAILURE() << name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find((folder / name).string()), std::string::npos) << e.what();
        }
    }
}

// Gives each test an active scene of its own, in which objects are created and the tool searches.
class DatabaseToolTest : public ::testing::Test {
protected:
    DatabaseToolTest() { scene.MakeActive(); }
    // The override outlives the temporary folder of the test, so it is cleared here before another
    // test reads resources.
    ~DatabaseToolTest() override { Resources::OverrideDataFolder({}); }
    Scene scene;
};

TEST_F(DatabaseToolTest, FindsTheScenesDatabaseWhichReadsItsFileOnFirstUse) {
    TempFolder folder;
    std::ofstream(folder / "database.json") << R"({"audioData": {"music": "theme"}, "poolAssets": ["pool/Loot"]})";
    // Set before the first read, because the database loads its file only when its data is asked
    // for.
    Resources::OverrideDataFolder(folder.Path());
    // The template names its component by the string "Database", which Build can resolve only
    // after registration.
    WorldComponents::Register();
    TemplateLibrary::Build(json::parse(R"({"name": "Database", "components": [{"type": "Database"}]})"), nullptr, nullptr, "db");
    DatabaseTool tool;
    tool.Awake();
    EXPECT_EQ(DatabaseTool::AudioData().music, "theme");
    EXPECT_EQ(DatabaseTool::PoolAssets().values, (std::vector<std::string>{"pool/Loot"}));
    EXPECT_EQ(DatabaseTool::Prefab().dotPanel, "");
}

TEST_F(DatabaseToolTest, WithoutADatabaseWakingAndReadingAreClearErrors) {
    GameObject* holder = GameObject::Create("Database");
    // Data set by hand means this test needs no file.
    holder->AddComponent<Database>()->SetGameData({});
    DatabaseTool tool;
    tool.Awake();
    // The tool has already found this database, so reading through it now must throw logic_error
    // and not touch the destroyed object. Waking again searches the scene anew and fails with a
    // different error.
    GameObject::DestroyImmediate(holder);
    EXPECT_THROW(DatabaseTool::PoolAssets(), std::logic_error);
    try {
        tool.Awake();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "DatabaseTool: the scene has no Database");
    }
}

// The game's own database and templates: every pooled template exists, carries its PoolAsset and
// has a distinct id, and the ids the code allocates by name are there.
class GameDatabaseTest : public EngineFixture {};

// Runs on the shipped data, so a pooled name without a matching template shows up here.
TEST_F(GameDatabaseTest, ThePoolStartsFromTheGamesDatabase) {
    // The pooled templates carry components of every part of the game.
    RegisterGameComponents();
    GameObject* resolver = GameObject::Create("resolver");
    // Has to be in the scene before the tool wakes, as Awake throws when it finds none.
    Database* database = GameObject::Create("Database")->AddComponent<Database>();
    DatabaseTool tool;
    tool.Awake();
    Pool pool(resolver->transform());
    pool.Fill(DatabaseTool::PoolAssets());
    EXPECT_FALSE(database->GameData().poolAssets.values.empty());
    for (const char* id : {"Loot", "PopupText", "PopupImage", "LandTarget", "Explosion"}) EXPECT_TRUE(pool.Has(id)) << id;
    // Finding the names is not enough: code that fills this pop-up needs both children, so an
    // allocated copy is examined.
    GameObject& popUp = pool.Alloc("PopupImage");
    EXPECT_NE(popUp.transform().Find("text"), nullptr);
    EXPECT_NE(popUp.transform().Find("image"), nullptr);
}

}  // namespace
