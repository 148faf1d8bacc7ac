/*
 * Checks the console in two layers. The first tests use a bare console to pin down word splitting,
 * number parsing, error replies and the JSON form. The rest run the core commands against a
 * headless game session with its own temporary data folder, and compare replies word for word as
 * well as the clock, preferences and log behind them. Global state is reset around each of those
 * session tests, so their order does not matter.
 */
#include "app/Console.h"

#include <gtest/gtest.h>

#include "app/CoreCommands.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs of spaces separate words without making empty ones, while a quoted pair with nothing inside
// is a real, empty word. An unclosed quote throws instead of returning what was read so far.
TEST(ConsoleSplit, WordsQuotesAndEscapes) {
    struct Case {
        std::string line;
        Console::Args words;
    } cases[] = {
        {"step 10", {"step", "10"}},
        {"  prefs   set  k  v ", {"prefs", "set", "k", "v"}},
        {"prefs set name \"two words\"", {"prefs", "set", "name", "two words"}},
        {"prefs set q \"say \\\"hi\\\"\"", {"prefs", "set", "q", "say \"hi\""}},
        {"prefs set empty \"\"", {"prefs", "set", "empty", ""}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Console::Split(c.line), c.words) << c.line;
    EXPECT_THROW(Console::Split("say \"open"), ConsoleError);
}

TEST(Console, UnknownCommandsCommentsAndFailures) {
    Console console;
    int calls = 0;
    console.Register("ping", "ping", "Answer.", [&](const Console::Args&) {
        ++calls;
        return ConsoleReply{"pong", {{"answer", "pong"}}};
    });
    // The return type is spelled out because a body that only throws would be deduced as void. The
    // exception must come back as an error reply, not escape from Execute.
    console.Register("boom", "boom", "Fail.", [](const Console::Args&) -> ConsoleReply { throw std::runtime_error("it broke"); });
    EXPECT_EQ(console.Execute("ping"), "pong");
    EXPECT_EQ(console.Execute("# a comment"), "");
    EXPECT_EQ(console.Execute("   "), "");
    EXPECT_EQ(console.Execute("pong"), "error: unknown command \"pong\" (try help)");
    EXPECT_EQ(console.Execute("boom"), "error: failed: it broke");
    // Only the exact name reached the handler; the comment, the blank line and the unknown command
    // did not.
    EXPECT_EQ(calls, 1);
}

// The reply's data sits beside "ok" and "command" in one object. Comparing parsed values keeps key
// order and spacing out of the test.
TEST(Console, JsonLinesCarryOkCommandAndData) {
    Console console(true);
    console.Register("ping", "ping", "Answer.", [](const Console::Args&) { return ConsoleReply{"pong", {{"answer", "pong"}}}; });
    EXPECT_EQ(nlohmann::json::parse(console.Execute("ping")),
              (nlohmann::json{{"ok", true}, {"command", "ping"}, {"answer", "pong"}}));
    EXPECT_EQ(nlohmann::json::parse(console.Execute("nope")),
              (nlohmann::json{{"ok", false}, {"command", "nope"}, {"error", "unknown command \"nope\" (try help)"}}));
}

TEST(ConsoleParse, NumbersAreWholeWords) {
    EXPECT_EQ(Console::ParseInt("42", "n"), 42);
    EXPECT_FLOAT_EQ(Console::ParseFloat("0.25", "x"), 0.25f);
    // The entire text must be the number: a leading space or trailing letter is refused, and so is
    // a fraction where an int is wanted.
    for (const char* bad : {"", "4x", "x4", "1.5", " 3"}) EXPECT_THROW(Console::ParseInt(bad, "n"), ConsoleError) << bad;
    // "nan" and "inf" are refused although the standard conversions accept them.
    for (const char* bad : {"", "abc", "1.5.2", "nan", "inf"}) EXPECT_THROW(Console::ParseFloat(bad, "x"), ConsoleError) << bad;
}

// The frame commands against a real headless session.
class CoreCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearHistory();
        // Each test is a fresh start of the game; the registry and the resolver's flag would
        // otherwise carry over from the last test of this process.
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        AppOptions options;
        options.headless = true;
        options.dataDir = _dir.Path().string();
        _session = std::make_unique<GameSession>(options);
        // The commands act on this session, so no line may be executed once TearDown has destroyed
        // it.
        RegisterCoreCommands(_console, *_session);
    }
    void TearDown() override {
        // The session goes first, while the registry is still filled; the resets follow.
        _session.reset();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
    }
    LogCapture _quiet;  // the tests log warnings and errors on purpose
    // Declared before the session, so the folder outlives it even if TearDown is not reached.
    TempFolder _dir;
    std::unique_ptr<GameSession> _session;
    Console _console;
};

TEST_F(CoreCommandsTest, StepAndTimescaleMoveTheClock) {
    EXPECT_EQ(_console.Execute("step 60"), "stepped 60 frames; frame 60, time 1.000 s, unscaled 1.000 s, timescale 1");
    EXPECT_EQ(_console.Execute("timescale 0.5"), "timescale 0.5");
    _console.Execute("step 60");
    // The second 60 frames add a full second of unscaled time but only half a second of game time:
    // 1.0 + 0.5 = 1.5.
    EXPECT_EQ(_console.Execute("time"), "frame 120, time 1.500 s, unscaled 2.000 s, timescale 0.5");
}

TEST_F(CoreCommandsTest, BadArgumentsChangeNothing) {
    const char* bad[] = {"step", "step 0", "step -3", "step ten", "step 1 2", "timescale", "timescale -1", "timescale fast",
                         "time now", "prefs", "prefs frob k", "prefs get", "prefs set k", "prefs delete"};
    const auto storedBefore = Prefs::Store().Values();
    for (const char* line : bad) EXPECT_EQ(_console.Execute(line).rfind("error: ", 0), 0u) << line;
    // A command such as "step 1 2" must be refused before it plays a single frame, so the counter
    // is still at zero.
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    EXPECT_EQ(Prefs::Store().Values(), storedBefore);
}

TEST_F(CoreCommandsTest, PrefsInferTypesAndKeepThem) {
    EXPECT_EQ(_console.Execute("prefs set level 3"), "level = 3 (int)");
    EXPECT_EQ(_console.Execute("prefs set volume 0.5"), "volume = 0.5 (float)");
    EXPECT_EQ(_console.Execute("prefs set name \"Sir Hop\""), "name = \"Sir Hop\" (string)");
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("name"), "Sir Hop");
    // An int key refuses a text and keeps its value; a string key takes digits as text.
    EXPECT_EQ(_console.Execute("prefs set level high"), "error: level holds an int; \"high\" is not one");
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    // The type already stored wins over the look of the value: for a new key, as with level above,
    // digits would make an int.
    EXPECT_EQ(_console.Execute("prefs set name 7"), "name = \"7\" (string)");
    EXPECT_EQ(_console.Execute("prefs get missing"), "missing is not set");
    EXPECT_EQ(_console.Execute("prefs delete level"), "level deleted");
    EXPECT_EQ(_console.Execute("prefs delete level"), "level was not set");
    EXPECT_FALSE(Prefs::HasKey("level"));
}

TEST_F(CoreCommandsTest, LogShowsOnlyNewMessages) {
    EXPECT_EQ(_console.Execute("log"), "log: no new messages");
    Log::Warning("low on arrows");
    Log::Error("bow broke");
    // Reading the log is what marks messages as seen: this call returns both, and the repeat finds
    // none.
    EXPECT_EQ(_console.Execute("log"), "log: 2 new: [warning] low on arrows | [error] bow broke");
    EXPECT_EQ(_console.Execute("log"), "log: no new messages");
}

TEST_F(CoreCommandsTest, TheGameSceneRunsTheServices) {
    // The comparison includes order, so adding, removing or moving a service means updating this
    // list.
    EXPECT_EQ(ToolBox::RegisteredNames(),
              (std::vector<std::string>{"FabricDataTool", "AdsController", "VideoManagerTool", "HealerLoader", "PersonCulling",
                                        "GoFabric", "ModelTool", "DatabaseTool", "Pool", "UIEventListener", "SkinController",
                                        "Settings", "HPSliderProcessor", "DotProcessing", "PopUpProcessor", "AttachRecipeManager",
                                        "Speeder", "SoundManager", "MusicManager", "MessageCarousel", "MessageCarouselController",
                                        "GameShop", "TargetPlayerTool", "LevelTool", "Minimap", "Vibrator", "UpdateTool"}));
    _console.Execute("step 3");
    // Warnings and errors are tolerated here; only a logged exception fails the test.
    for (const LogMessage& m : Log::History()) EXPECT_NE(m.type, LogType::Exception) << m.text;
}

TEST_F(CoreCommandsTest, QuitStopsTheRun) {
    EXPECT_EQ(_console.Execute("quit"), "bye");
    // The request must reach both the console and the engine.
    EXPECT_TRUE(_console.QuitRequested());
    EXPECT_TRUE(_session->GetEngine().QuitRequested());
}

}  // namespace
