/*
 * Checks that a hero's items and cards, and a list of skins, survive being written to disk and
 * read back. A model is saved as SavePlayer records, encoded to bytes and put in a file of the
 * data folder; loading takes the same path backwards and replaces what the model held. Some tests
 * go through the model service, which loads when woken and saves on losing focus, while others
 * write records or raw bytes themselves to reach input that normal play would not give. Content
 * that cannot be read is logged and moved to a file ending in ".unreadable", and the game starts
 * with its starting items. The tests share the fixture's data folder, so what one step leaves
 * there is what the next load finds.
 */
#include "game/persistence/LoadSave.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/DataFolder.h"
#include "game/entities/PersonConst.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/persistence/NrbfFormatError.h"
#include "tests/game/persistence/SaveFixtures.h"
#include "tests/game/world/WorldServicesFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OddFiles.h"

namespace {

using SaveItem = LoadSave::SaveItem;
using SaveCard = LoadSave::SaveCard;
using SaveSkin = LoadSave::SaveSkin;
using SavePlayer = LoadSave::SavePlayer;

// The parts of an item that a save must bring back, as plain values, so that a whole inventory
// compares in one EXPECT_EQ. The sequence of the items counts too, not only their order fields.
struct Entry {
    std::string name;
    int stack;
    int order;
    bool equipped;
    bool operator==(const Entry&) const = default;
};

std::string ReadFile(const std::filesystem::path& path) {
    return Files::Read(path, Files::Kind::Save);
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the bytes
// are in the file before the next line runs. Binary mode keeps line ends as they are.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The world's services over the small catalogue with wood and a helmet added; the data folder is
// the engine fixture's temporary one.
class LoadSaveTest : public WorldServicesFixture {
protected:
    void SetUp() override {
        // Both definitions must be in the catalogue before the base SetUp() sets up the services
        // over it.
        catalogue.Write("items/zone1/WoodData.json", R"({"uid": 1000003, "type": ["material"], "canStack": true})");
        catalogue.Write("items/zone1/SlimeHelmetData.json", R"({"uid": 1001002, "type": ["armor", "helmet"]})");
        WorldServicesFixture::SetUp();
    }

    std::vector<Entry> Entries(const UnitModel& model) {
        std::vector<Entry> entries;
        for (const auto& item : model.inventory->items) entries.push_back({item->Data()->name, item->stack, item->order, item->Equipped()});
        return entries;
    }
    std::vector<Card> Cards(const UnitModel& model) {
        std::vector<Card> cards;
        // Follows the deck's list of ids, so the result has the deck's sequence; at() throws if an
        // id has no card in the map.
        for (CardId id : model.deck->ids) cards.push_back(model.deck->cardMap.at(id));
        return cards;
    }
    // The hero of the reference example: wood, an equipped bow, a helmet; a boss card.
    void StockTheExample(UnitModel& hero) {
        // Clears the starting items only. The deck stays as it is, and the boss card is added to
        // it.
        hero.inventory->clearItems();
        hero.inventory->addItem(fabric->CreateItem("WoodData", 8, 0, false));
        hero.inventory->addItem(fabric->CreateItem("SlimeBowData", 1, 1, true));
        hero.inventory->addItem(fabric->CreateItem("SlimeHelmetData", 1, 2, false));
        hero.deck->AddCard(CardId::HedgehogBossKilled, 1);
    }
    // What a restarted game holds after waking its model service.
    std::shared_ptr<UnitModel> Restart() {
        // A second service over the same data folder, so `models` keeps its own hero to compare
        // with. The returned pointer keeps the loaded model alive after the service is gone.
        ModelTool restarted;
        restarted.Awake();
        return restarted.HeroModel();
    }
    // What a new game holds; the tests take it as the sign that no save was loaded.
    const std::vector<Entry> startingItems{{"SlimeBowData", 1, 0, true}, {"GelData", 3, 1, false}};
};

TEST_F(LoadSaveTest, TheExampleIsSavedAsTheFormatterWritesItAndLoadsBack) {
    UnitModel& hero = *models->HeroModel();
    StockTheExample(hero);
    ASSERT_TRUE(LoadSave::Save(hero));
    EXPECT_EQ(LoadSave::GetFilePath(), DataFolder::Path() / "inventory.dat");
    // Compares with reference bytes, because a round trip alone would still pass if writer and
    // reader shared the same mistake.
    EXPECT_EQ(ReadFile(LoadSave::GetFilePath()), FormatterFile("formatter-inventory.dat"));

    UnitModel loaded;
    ASSERT_TRUE(LoadSave::Load(loaded));
    const std::vector<Entry> example{{"WoodData", 8, 0, false}, {"SlimeBowData", 1, 1, true}, {"SlimeHelmetData", 1, 2, false}};
    EXPECT_EQ(Entries(loaded), example);
    const std::vector<Card> cards = Cards(loaded);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].Id, CardId::Empty);
    EXPECT_EQ(cards[1].Id, CardId::HedgehogBossKilled);
    EXPECT_EQ(cards[1].count, 1);
    // Restored without notifications: the actor re-applies its equipment at its first frame.
    for (const auto& item : loaded.inventory->items) EXPECT_TRUE(item->onEquip) << item->Data()->name;
}

TEST_F(LoadSaveTest, AShorterSaveAfterALongerOneLoadsAsTheShorterOne) {
    UnitModel& hero = *models->HeroModel();
    StockTheExample(hero);
    // Twenty more helmets make the first file clearly longer, so any of its bytes left behind the
    // second save would show in the size.
    for (int i = 0; i < 20; ++i) hero.inventory->addItem(fabric->CreateItem("SlimeHelmetData", 1, -1, false));
    ASSERT_TRUE(LoadSave::Save(hero));
    const auto longer = std::filesystem::file_size(LoadSave::GetFilePath());
    hero.inventory->clearItems();
    ASSERT_TRUE(LoadSave::Save(hero));
    EXPECT_LT(std::filesystem::file_size(LoadSave::GetFilePath()), longer);

    UnitModel loaded;
    // The model holds gel before the load; an empty inventory afterwards proves that loading
    // replaces the items instead of adding to them.
    loaded.inventory->addItem(fabric->CreateItem("GelData", 2, 0, false));
    ASSERT_TRUE(LoadSave::Load(loaded));
    EXPECT_TRUE(loaded.inventory->items.empty());
    EXPECT_EQ(Cards(loaded).size(), 2u);
}

TEST_F(LoadSaveTest, LoadingDropsUnknownItemsQuietlyAndMergesStacks) {
    SavePlayer player;
    // The wood merges into the first stack, 3 + 5 = 8 at order 0. No definition exists for
    // RetiredData, so it vanishes, and the bow keeps order 4 although there are gaps before it.
    player.inventory = {SaveItem("WoodData", 3, 0, false), SaveItem("RetiredData", 1, 1, true), SaveItem("WoodData", 5, 2, false),
                        SaveItem("SlimeBowData", 1, 4, true)};
    // A card saved twice counts up, as the deck counts a second kill.
    player.cards = {SaveCard(CardId::Empty, 1), SaveCard(CardId::PolterBossKilled, 2), SaveCard(CardId::PolterBossKilled, 2)};
    ASSERT_TRUE(LoadSave::SaveObject(player, LoadSave::FILE_NAME));

    LogCapture log;
    UnitModel loaded;
    ASSERT_TRUE(LoadSave::Load(loaded));
    EXPECT_EQ(Entries(loaded), (std::vector<Entry>{{"WoodData", 8, 0, false}, {"SlimeBowData", 1, 4, true}}));
    EXPECT_TRUE(log.entries.empty());
    const std::vector<Card> cards = Cards(loaded);
    ASSERT_EQ(cards.size(), 2u);
    // The first record brings a count of 2 and the second adds one kill, not its own count: 3
    // rather than 4.
    EXPECT_EQ(cards[1].count, 3);
}

TEST_F(LoadSaveTest, TheModelServiceLoadsAtWakeAndSavesOnLosingFocus) {
    LogCapture log;
    // No save: a new game, with nothing to say about it.
    EXPECT_EQ(Entries(*Restart()), startingItems);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_FALSE(Files::Exists(LoadSave::GetFilePath()));

    StockTheExample(*models->HeroModel());
    // Gaining focus must write nothing; only the loss of focus below creates the file.
    models->OnFocus(true);
    EXPECT_FALSE(Files::Exists(LoadSave::GetFilePath()));
    models->OnFocus(false);
    const std::shared_ptr<UnitModel> restarted = Restart();
    EXPECT_EQ(Entries(*restarted), Entries(*models->HeroModel()));
    EXPECT_EQ(Cards(*restarted).size(), 2u);

    // Deleting the save gives the starting items again.
    LoadSave::RemoveSaves();
    EXPECT_FALSE(Files::Exists(LoadSave::GetFilePath()));
    EXPECT_EQ(Entries(*Restart()), startingItems);
    LoadSave::RemoveSaves();  // nothing left to delete
}

// Content the reader rejects: an error line, the starting items, and the file kept aside so that
// the next save does not destroy what the player had.
TEST_F(LoadSaveTest, AnUnreadableSaveIsLoggedAndKeptAsideAndTheGameStartsFresh) {
    const std::string real = FormatterFile("formatter-inventory.dat");
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The replaced bytes contain zeros, at which a string built from a plain literal would end, so
    // their length of 4 is passed along. Both sequences are equally long, which leaves the file's
    // size unchanged.
    const Case cases[] = {
        {"empty", ""},
        {"cut in the middle", real.substr(0, real.size() / 2)},
        {"garbled", ReplaceOnce(real, "\x09" + std::string("\x07\x00\x00\x00", 4), "\x09" + std::string("\x63\x00\x00\x00", 4))},
        {"a skins file", FormatterFile("formatter-skins.dat")},
        {"text", "inventory: wood 8"},
    };
    const std::filesystem::path aside = LoadSave::GetFilePath().string() + ".unreadable";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left, so the comparison below can only see this case's
        // file.
        std::filesystem::remove(aside);
        WriteFile(LoadSave::GetFilePath(), c.bytes);
        LogCapture log;
        // Restart() does the whole work here: it tries the load, logs, moves the file and falls
        // back to the starting items. The checks after it look at what it left behind.
        EXPECT_EQ(Entries(*Restart()), startingItems);
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_FALSE(Files::Exists(LoadSave::GetFilePath()));
        EXPECT_EQ(ReadFile(aside), c.bytes);
    }
    // The next save writes a fresh file and leaves the rejected one alone.
    ASSERT_TRUE(LoadSave::Save(*models->HeroModel()));
    UnitModel loaded;
    EXPECT_TRUE(LoadSave::Load(loaded));
    // The loop ends with the last case's bytes set aside, and neither the save nor the load after
    // it may touch them.
    EXPECT_EQ(ReadFile(aside), cases[std::size(cases) - 1].bytes);
}

// Files no save can be, in the save's place: each is refused at once (none blocks the start or
// swells the game's memory), logged, kept aside as it was, and the game starts fresh.
TEST_F(LoadSaveTest, AFileThatCannotBeASaveIsKeptAsideAndTheGameStartsFresh) {
    const std::filesystem::path save = LoadSave::GetFilePath();
    const std::filesystem::path aside = save.string() + ".unreadable";
    // `make` puts the odd file in the save's place, `keptAs` is the file type expected at the new
    // name, and `reason` is a piece of text the error line must contain.
    struct Case {
        const char* name;
        std::function<void()> make;
        std::filesystem::file_type keptAs;
        const char* reason;
    };
    // The sparse size is 3 * 2^30 = 3221225472 bytes; the shift is done in 64 bits because the
    // result does not fit a 32-bit int.
    const Case cases[] = {
        {"a FIFO", [&] { OddFiles::Fifo(save); }, std::filesystem::file_type::fifo, "a FIFO"},
        {"a link to /dev/zero", [&] { OddFiles::EndlessDevice(save); }, std::filesystem::file_type::symlink, "a character device"},
        {"a sparse file of 3 GB", [&] { OddFiles::Sparse(save, std::uint64_t{3} << 30); }, std::filesystem::file_type::regular,
         "more than a save may weigh"},
        {"a folder", [&] { std::filesystem::create_directories(save / "inside"); }, std::filesystem::file_type::directory, "a folder"},
        {"a chain of 150,000 records", [&] { WriteFile(save, ChainMessage(150'000)); }, std::filesystem::file_type::regular,
         "records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all, because the folder case leaves a folder with something in it, which a plain
        // remove refuses to delete.
        std::filesystem::remove_all(aside);
        c.make();
        LogCapture log;
        EXPECT_EQ(Entries(*Restart()), startingItems);
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_TRUE(log.Has(LogType::Error, c.reason));
        EXPECT_TRUE(log.Has(LogType::Error, "kept aside"));
        EXPECT_FALSE(Files::Exists(save));
        // symlink_status looks at the link itself. Following it would report the device behind it
        // and hide whether the link was moved as a link.
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), c.keptAs);
    }
    // The chain is the last case, so its file is still there and can be compared whole.
    EXPECT_EQ(ReadFile(aside), ChainMessage(150'000));
}

// Counts in a save are whatever the file says: pieces beyond the largest count are not kept,
// and a count below 1 is no piece at all (merged, it would take pieces the hero holds).
TEST_F(LoadSaveTest, CountsFromASaveNeverOverflowNorTakePiecesAway) {
    constexpr int MaxCount = 2147483647;
    struct Case {
        const char* name;
        std::vector<SaveItem> saved;
        std::vector<Entry> loaded;
    };
    // Full and five would pass the largest int, so the stack stays at 2147483647. Merging -5 into
    // 8 would leave 3, but the record is ignored and 8 remain. After the lowest count is dropped,
    // the wood comes in with its own order 3. That count is written as -MaxCount - 1 because
    // 2147483648 does not fit an int.
    const Case cases[] = {
        {"two full stacks", {SaveItem("WoodData", MaxCount, 0, false), SaveItem("WoodData", MaxCount, 1, false)}, {{"WoodData", MaxCount, 0, false}}},
        {"full and five", {SaveItem("WoodData", MaxCount, 0, false), SaveItem("WoodData", 5, 1, false)}, {{"WoodData", MaxCount, 0, false}}},
        {"a negative count after a stack", {SaveItem("WoodData", 8, 0, false), SaveItem("WoodData", -5, 1, false)}, {{"WoodData", 8, 0, false}}},
        {"the lowest count", {SaveItem("WoodData", -MaxCount - 1, 0, false), SaveItem("WoodData", 8, 3, false)}, {{"WoodData", 8, 3, false}}},
        {"no pieces", {SaveItem("WoodData", 0, 0, false), SaveItem("SlimeHelmetData", -1, 1, false)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavePlayer player;
        player.inventory = c.saved;
        // The same cards go into each case: a second full count must leave the first at the
        // maximum, and a count of -4 must not put the card in the deck.
        player.cards = {SaveCard(CardId::PolterBossKilled, MaxCount), SaveCard(CardId::PolterBossKilled, MaxCount), SaveCard(CardId::RouterBossKilled, -4)};
        ASSERT_TRUE(LoadSave::SaveObject(player, LoadSave::FILE_NAME));
        LogCapture quiet;
        UnitModel loaded;
        ASSERT_TRUE(LoadSave::Load(loaded));
        EXPECT_EQ(Entries(loaded), c.loaded);
        EXPECT_EQ(loaded.deck->cardMap.at(CardId::PolterBossKilled).count, MaxCount);
        EXPECT_FALSE(loaded.deck->Has(CardId::RouterBossKilled));
    }
}

TEST_F(LoadSaveTest, SkinsAreSavedAsTheFormatterWritesThemAndReadBack) {
    const std::vector<SaveSkin> skins{SaveSkin("Hero", 1, true), SaveSkin("Frog", 0, false)};
    ASSERT_TRUE(LoadSave::SaveObject(skins, LoadSave::SkinsFileName));
    // The name is spelled out here instead of using the constant, which pins the name on disk as
    // well.
    EXPECT_EQ(ReadFile(LoadSave::GetFilePath("Skins.dat")), FormatterFile("formatter-skins.dat"));
    EXPECT_EQ(LoadSave::LoadObject<std::vector<SaveSkin>>(LoadSave::SkinsFileName), skins);

    LoadSave::RemoveSaves(LoadSave::SkinsFileName);
    // Covers both loads below. A missing file just gives no value; the single error expected
    // belongs to the inventory file found under the skins' name.
    LogCapture log;
    EXPECT_FALSE(LoadSave::LoadObject<std::vector<SaveSkin>>(LoadSave::SkinsFileName).has_value());
    WriteFile(LoadSave::GetFilePath("Skins.dat"), FormatterFile("formatter-inventory.dat"));
    EXPECT_FALSE(LoadSave::LoadObject<std::vector<SaveSkin>>(LoadSave::SkinsFileName).has_value());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(Files::Exists(LoadSave::GetFilePath("Skins.dat.unreadable")));
}

TEST_F(LoadSaveTest, AFailedWriteIsLoggedAndKeepsTheOldSave) {
    ASSERT_TRUE(LoadSave::Save(*models->HeroModel()));
    const std::string before = ReadFile(LoadSave::GetFilePath());
    // A folder in the save's place cannot be replaced by a file.
    std::filesystem::create_directories(DataFolder::Path() / "blocked" / "inventory.dat" / "inner");
    const std::filesystem::path saves = DataFolder::Path();
    // The save's path follows the data folder, so the next save meets the folder named
    // inventory.dat while the good save stays where it was.
    DataFolder::Set(saves / "blocked");
    LogCapture log;
    const SaveOutcome outcome = LoadSave::Save(*models->HeroModel());
    EXPECT_EQ(outcome.status, SaveOutcome::Status::Failed);
    EXPECT_NE(outcome.message.find("inventory.dat"), std::string::npos) << outcome.message;
    // The expected text comes from strerror, so the check follows the platform's own wording for
    // the error.
    EXPECT_NE(outcome.message.find(std::strerror(EISDIR)), std::string::npos) << outcome.message;
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    // Must come before the comparison, since GetFilePath() would otherwise still lead to the
    // blocked folder. The checks above are EXPECTs, so this line is reached even when one of them
    // fails.
    DataFolder::Set(saves);
    EXPECT_EQ(ReadFile(LoadSave::GetFilePath()), before);
}

// Every record kind survives its encoding, including the values a game rarely writes.
TEST(LoadSaveRecordsTest, EveryRecordKindRoundTrips) {
    SavePlayer player;
    // Takes the fields to their edges: the largest count, zero and negative counts, a negative
    // order, an empty name and one with letters beyond ASCII. The codec is called directly, so no
    // item definitions are needed.
    player.inventory = {SaveItem("WoodData", 2147483647, -1, false), SaveItem("", 0, 120, true), SaveItem("Ünïcode Ïtem", -5, 3, true)};
    for (CardId id : {CardId::Empty, CardId::HedgehogBossKilled, CardId::SpiderFrogBossKilled, CardId::PolterBossKilled, CardId::RouterBossKilled})
        player.cards.emplace_back(id, static_cast<int>(id) * 7 + 1);
    // The default player adds the case of empty lists.
    for (const SavePlayer& original : {player, SavePlayer()}) {
        SavePlayer decoded;
        LoadSave::Decode(LoadSave::Encode(original), decoded);
        EXPECT_EQ(decoded, original);
    }

    std::vector<SaveSkin> skins;
    // Only the skin at index 4 has its flag set, so a flag read into the wrong entry would show.
    for (int i = 0; i < 9; ++i) skins.emplace_back("Skin" + std::to_string(i), i, i == 4);
    for (const std::vector<SaveSkin>& original : {skins, std::vector<SaveSkin>()}) {
        // Starts with a stale entry: decoding must replace the list, which shows best when the
        // original is empty.
        std::vector<SaveSkin> decoded{SaveSkin("stale", 1, true)};
        LoadSave::Decode(LoadSave::Encode(original), decoded);
        EXPECT_EQ(decoded, original);
    }
    std::vector<SaveSkin> wrongKind;
    // Decode throws on bytes of another kind, whereas LoadObject, given the wrong file, logs an
    // error and returns no value.
    EXPECT_THROW(LoadSave::Decode(LoadSave::Encode(player), wrongKind), NrbfFormatError);
}

}  // namespace
