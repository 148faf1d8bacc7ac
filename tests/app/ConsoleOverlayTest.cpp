/*
 * Drives the console overlay with hand-made keyboard events, without a real keyboard. Handle's
 * result tells whether the overlay kept an event or left it to the game, and the tests read the
 * effect from its input line, its output lines and the objects it puts in the scene. Each overlay
 * runs its lines on the fixture's console, which knows one command, echo.
 */
#include "app/ConsoleOverlay.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineFixture.h"

namespace {
SDL_Event Key(SDL_Keycode key, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short, so the text stays terminated;
    // anything longer than the buffer is cut.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

class ConsoleOverlayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        console.Register("echo", "echo WORD", "Say it back.", [](const Console::Args& args) {
            ConsoleReply r;
            r.text = args.empty() ? "nothing" : args[0];
            return r;
        });
    }
    // Sends the whole text as one typed event, then Return to run it. The overlay must already be
    // open, or the events pass it by.
    void Type(ConsoleOverlay& overlay, const char* text) {
        overlay.Handle(Typed(text));
        overlay.Handle(Key(SDLK_RETURN));
    }
    Console console;
};

TEST_F(ConsoleOverlayTest, TheBackquoteOpensItAndThenItTakesTheKeyboard) {
    ConsoleOverlay overlay(console);
    EXPECT_FALSE(overlay.Handle(Typed("a")));  // closed: the game hears everything
    EXPECT_FALSE(overlay.Handle(Key(SDLK_a)));
    EXPECT_TRUE(overlay.Handle(Key(SDLK_BACKQUOTE)));
    ASSERT_TRUE(overlay.IsOpen());
    EXPECT_TRUE(overlay.Handle(Typed("`")));  // the opening key's own text is dropped
    EXPECT_TRUE(overlay.Handle(Key(SDLK_a)));
    // Releases are kept too, so the game does not hear half of a key press.
    EXPECT_TRUE(overlay.Handle(Key(SDLK_a, false)));
    Type(overlay, "echo hello");
    // A command adds its own line and then its reply. Fewer than two lines would make the index
    // below wrap around, hence the assertion.
    ASSERT_GE(overlay.Lines().size(), 2u);
    EXPECT_EQ(overlay.Lines()[overlay.Lines().size() - 2], "> echo hello");
    EXPECT_EQ(overlay.Lines().back(), "hello");
    Type(overlay, "dance");
    // Finding "error" at position 0 is a test for how the line starts.
    EXPECT_EQ(overlay.Lines().back().rfind("error", 0), 0u) << overlay.Lines().back();
    EXPECT_TRUE(overlay.Handle(Key(SDLK_ESCAPE)));
    EXPECT_FALSE(overlay.IsOpen());
    EXPECT_FALSE(overlay.Handle(Typed("b")));
}

TEST_F(ConsoleOverlayTest, HistoryAndEditing) {
    ConsoleOverlay overlay(console);
    overlay.SetOpen(true);
    Type(overlay, "echo one");
    Type(overlay, "echo two");
    overlay.Handle(Key(SDLK_UP));
    EXPECT_EQ(overlay.Input(), "echo two");
    overlay.Handle(Key(SDLK_UP));
    EXPECT_EQ(overlay.Input(), "echo one");
    overlay.Handle(Key(SDLK_DOWN));
    EXPECT_EQ(overlay.Input(), "echo two");
    // One step past the newest entry leaves the history and gives an empty line again.
    overlay.Handle(Key(SDLK_DOWN));
    EXPECT_EQ(overlay.Input(), "");
    overlay.Handle(Typed("h\xC3\xA9"));  // "hé": backspace takes the whole last character
    // The last character is two bytes long; removing one byte would leave a broken sequence after
    // the "h".
    overlay.Handle(Key(SDLK_BACKSPACE));
    EXPECT_EQ(overlay.Input(), "h");
}

// Escape abandons the line being typed; the ` key only hides the console and keeps it.
TEST_F(ConsoleOverlayTest, EscapeDropsTheHalfTypedLineAndTheBackquoteKeepsIt) {
    ConsoleOverlay overlay(console);
    overlay.SetOpen(true);
    Type(overlay, "echo one");
    overlay.Handle(Typed("echo hal"));
    // The first press hides the console, the second shows it again.
    overlay.Handle(Key(SDLK_BACKQUOTE));
    overlay.Handle(Key(SDLK_BACKQUOTE));
    EXPECT_EQ(overlay.Input(), "echo hal");
    overlay.Handle(Key(SDLK_ESCAPE));
    ASSERT_FALSE(overlay.IsOpen());
    overlay.Handle(Key(SDLK_BACKQUOTE));
    EXPECT_EQ(overlay.Input(), "");
    // The drawn prompt is checked as well as the input: with nothing typed, only the cursor
    // follows the "> ".
    EXPECT_EQ(GetScene().Find("Console/Panel/Prompt")->GetComponent<Text>()->GetText(), "> _");
    overlay.Handle(Key(SDLK_UP));
    EXPECT_EQ(overlay.Input(), "echo one") << "the history starts again from the newest line";
}

TEST_F(ConsoleOverlayTest, ItOutlivesASceneLoadAndShowsOnlyTheLastLines) {
    ConsoleOverlay overlay(console);
    overlay.SetOpen(true);
    engine->Scenes().Register("Other", [](SceneBuilder&) {});
    engine->Scenes().LoadScene(0);
    Step();
    EXPECT_NE(GetScene().Find("Console"), nullptr);
    // Thirty commands produce sixty lines, a command and a reply each, far above the limit checked
    // next.
    for (int i = 0; i < 30; ++i) Type(overlay, "echo x");
    EXPECT_LE(overlay.Lines().size(), 14u);
    overlay.SetOpen(false);
    EXPECT_EQ(GetScene().Find("Console"), nullptr);  // hidden while closed
}
}  // namespace
