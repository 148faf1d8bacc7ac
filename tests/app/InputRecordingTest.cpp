/*
 * Plays a headless session that records its input to a file, replays that file in a second session
 * and checks that both end in the same state; it also feeds malformed recordings to the loader and
 * checks the error text. The first session has to be shut down before the second opens the file.
 * The end state is read from the engine's global time, camera and scene, so it is taken while its
 * session still runs.
 */
#include "app/InputRecording.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
struct Snapshot {
    int frames = 0;
    float zoom = 0;
    Vector3 hero;
    Vector3 camera;
};

// Without a main camera, zoom and camera position stay zero; without an object at "World/hero",
// the hero's position keeps its default.
Snapshot Take() {
    Snapshot s;
    s.frames = Time::FrameCount();
    const Camera* camera = Camera::Main();
    s.zoom = camera ? camera->OrthographicSize() : 0;
    s.camera = camera ? camera->transform().Position() : Vector3{};
    if (GameObject* hero = Scene::Active().Find("World/hero")) s.hero = hero->transform().Position();
    return s;
}

class InputRecordingTest : public ::testing::Test {
protected:
    // The data folder is a subfolder, so the recording lies beside the game's own files and not
    // among them.
    AppOptions Options() const {
        AppOptions options;
        options.headless = true;
        options.dataDir = (folder.Path() / "data").string();
        return options;
    }
    std::filesystem::path File() const { return folder.Path() / "run.jsonl"; }
    TempFolder folder;
    LogCapture log;
};

TEST_F(InputRecordingTest, AReplayRepeatsTheRecordedRunFrameForFrame) {
    Snapshot recorded;
    {
        AppOptions options = Options();
        options.scene = "showcase";
        options.seedGiven = true;
        options.seed = 99;
        options.recordFile = File().string();
        GameSession session(options);
        InputState& input = session.GetEngine().GetInput();
        Engine& engine = session.GetEngine();
        // Frames of different lengths, as a window gives them, with a drag of the zoom slider.
        engine.Step(0.016f);
        input.SetMousePosition({993, 478});
        input.SetMouseButton(0, true);
        // Press and move fall in separate steps: the button goes down at x 993 in one frame, and
        // the next sees it held at 1150, a drag of 157 pixels.
        engine.Step(0.021f);
        input.SetMousePosition({1150, 478});
        engine.Step(0.017f);
        input.SetMouseButton(0, false);
        input.SetKey("d", true);
        // Lengths cycle through 0.013 to 0.017 seconds while "d" stays held; it is not released
        // before the recording ends.
        for (int i = 0; i < 40; ++i) engine.Step(0.013f + 0.001f * (i % 5));
        recorded = Take();
        session.Shutdown();
    }
    EXPECT_NE(recorded.zoom, 6.f);  // the drag reached the slider

    AppOptions options = Options();
    options.replayFile = File().string();
    options.scene = "game";  // the recording's scene wins
    GameSession session(options);
    // These options set no seed, so 99 can only come from the recording.
    EXPECT_EQ(session.Replay()->Seed(), 99u);
    // Three single steps around the drag plus the 40 of the loop.
    EXPECT_EQ(session.PlayReplay(), 43);
    const Snapshot replayed = Take();
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_FLOAT_EQ(replayed.zoom, recorded.zoom);
    EXPECT_EQ(replayed.hero, recorded.hero);
    EXPECT_EQ(replayed.camera, recorded.camera);
    EXPECT_TRUE(session.GetEngine().GetInput().Key(*KeyCodeFromName("d")));
}

TEST_F(InputRecordingTest, ABadRecordingIsRefusedWithItsLine) {
    struct Case {
        const char* content;
        const char* expected;
    };
    const Case cases[] = {
        {"", "empty"},
        {"{\"recording\":\"other\",\"version\":1,\"seed\":1,\"scene\":\"game\"}\n", "line 1: not a Hero Base recording"},
        {"{\"recording\":\"herobase\",\"version\":9,\"seed\":1,\"scene\":\"game\"}\n", "line 1: recording version 9"},
        {"{\"recording\":\"herobase\",\"version\":1,\"seed\":1,\"scene\":\"game\"}\n{\"dt\":0.01}\nnot json\n", "line 3: not a JSON object"},
        {"{\"recording\":\"herobase\",\"version\":1,\"seed\":1,\"scene\":\"game\"}\n{\"dt\":-1}\n", "line 2: frame length"},
        {"{\"recording\":\"herobase\",\"version\":1,\"seed\":1,\"scene\":\"game\"}\n{\"dt\":0.01,\"e\":[[42,0,true,0,0]]}\n",
         "line 2: unknown input kind 42"},
        {"{\"recording\":\"herobase\",\"version\":1,\"seed\":1,\"scene\":\"game\"}\n{\"dt\":0.01,\"e\":[[0]]}\n", "line 2: bad field"},
    };
    for (const Case& c : cases) {
        // The temporary stream truncates the previous case's file and closes at the end of the
        // statement, before the load reads it.
        std::ofstream(File()) << c.content;
        try {
            InputReplay::Load(File());
            ADD_FAILURE() << "loaded: " << c.content;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(InputReplay::Load(folder.Path() / "missing.jsonl"), std::runtime_error);
}
}  // namespace
