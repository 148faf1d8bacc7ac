/*
 * Checks how clips are read from sprite sheets, how a time picks a frame, and how malformed clips
 * are refused. The first two tests use the clips the fixture's system has loaded. The others write
 * a sheet of their own, load it into a SpriteLibrary and build an AnimationClipLibrary from that,
 * in this order, because the clips are read from the sheets the sprite library holds.
 */
#include "engine/anim/AnimationClipLibrary.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationDataError.h"
#include "tests/engine/anim/AnimationFixture.h"

namespace {
class AnimationClipLibraryTest : public AnimationFixture {};

TEST_F(AnimationClipLibraryTest, ReadsEveryClipOfEverySheet) {
    const AnimationClipLibrary& clips = system->Clips();
    // Names are sheet and clip joined by a slash, and the comparison also fixes their alphabetical
    // order.
    EXPECT_EQ(clips.Names(), (std::vector<std::string>{"hero/attack", "hero/death", "hero/idle", "hero/spin", "hero/walk",
                                                       "slime/attack", "slime/death", "slime/idle"}));
    const auto attack = clips.Find("hero/attack");
    ASSERT_TRUE(attack);
    EXPECT_FLOAT_EQ(attack->length, 0.4f) << "four frames at ten a second";
    EXPECT_FALSE(attack->loop);
    ASSERT_EQ(attack->frames.size(), 4u);
    EXPECT_EQ(attack->frames[2]->name, "hero/attack/2");
    EXPECT_EQ(attack->frames[2], sprites.Find("hero/attack/2")) << "frames are the sheet's own sprites";
    // An unknown name gives null and does not throw.
    EXPECT_EQ(clips.Find("hero/fly"), nullptr);

    const auto spin = clips.Find("hero/spin");
    ASSERT_EQ(spin->events.size(), 3u);
    EXPECT_EQ(spin->events[0].stringParameter, "Start") << "events are kept in time order";
    EXPECT_EQ(spin->events[2].stringParameter, "B");
}

TEST_F(AnimationClipLibraryTest, FramesFollowTimeWrappingOrHolding) {
    const auto spin = system->Clips().Find("hero/spin");
    const auto death = system->Clips().Find("hero/death");
    // Four frames of 0.1 s make a 0.4 s loop: 0.4 wraps to frame 0, and 0.95 is two full loops
    // plus 0.15, which is frame 1.
    const std::pair<double, const char*> spinCases[] = {{0, "hero/spin/0"}, {0.1, "hero/spin/1"}, {0.39, "hero/spin/3"},
                                                        {0.4, "hero/spin/0"}, {0.95, "hero/spin/1"}};
    for (const auto& [t, name] : spinCases) EXPECT_EQ(spin->FrameAt(t)->name, name) << t;
    EXPECT_EQ(death->FrameAt(0.15)->name, "hero/death/1");
    EXPECT_EQ(death->FrameAt(5)->name, "hero/death/1") << "a clip that does not loop holds its last frame";
    // Looping, 0.45 would wrap to 0.05 and show frame 0; with the loop overridden it holds frame
    // 3.
    EXPECT_EQ(spin->FrameAt(0.45, false)->name, "hero/spin/3") << "a state may stop a looping clip";
}

TEST_F(AnimationClipLibraryTest, GivenLengthWins) {
    // Two frames at ten a second would last 0.2 s, so the event at 0.45 fits only because the
    // given length of 0.5 replaces that. Frame 1 stays up after the frames run out.
    WriteSheet("bee", {"fly/0", "fly/1"}, {{{"name", "fly"}, {"frameRate", 10}, {"length", 0.5}, {"frames", {"fly/0", "fly/1"}},
                                            {"events", {Event(0.45f, "Buzz")}}}});
    SpriteLibrary library(art.Path());
    AnimationClipLibrary clips(library);
    EXPECT_FLOAT_EQ(clips.Find("bee/fly")->length, 0.5f);
    EXPECT_EQ(clips.Find("bee/fly")->FrameAt(0.45)->name, "bee/fly/1");
}

// One malformed clip and the texts its error must contain. The label becomes part of the test
// name, so it must be unique and use only letters, digits or underscores.
struct BadClip {
    const char* label;
    nlohmann::json clip;
    const char* field;
    const char* problem;
};

class BadClipTest : public AnimationFixture, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClipTest, ThrowsNamingTheSheetFileAndTheField) {
    // The valid clip comes first so that the bad one sits at index 1, which the error must name as
    // clips[1]. It also gives the duplicate-name row something to collide with.
    WriteSheet("bad", {"a/0", "a/1"}, nlohmann::json::array({Clip("fine", {"a/0"}, true), GetParam().clip}));
    SpriteLibrary library;
    library.LoadSheet(art / "bad.json");
    try {
        AnimationClipLibrary clips(library);
        // Reached only if the constructor accepted the bad clip; an exception of another type is
        // not caught here and fails the test as well.
        FAIL() << "loaded";
    } catch (const AnimationDataError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("clips[1]"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().field), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().problem), std::string::npos) << what;
    }
}

// Frame names are relative to the sheet, so a/2 is reported as bad/a/2. The loop row leaves its
// problem text empty, which matches any message, so there only the field is checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipTest,
    ::testing::Values(
        BadClip{"frame", Clip("walk", {"a/0", "a/2"}, true), "clip \"walk\".frames[1]", "unknown sprite \"bad/a/2\""},
        BadClip{"noframes", Clip("walk", {}, true), "clip \"walk\".frames", "non-empty"},
        BadClip{"rate", {{"name", "walk"}, {"frames", {"a/0"}}}, "clip \"walk\".frameRate", "missing"},
        BadClip{"zerorate", {{"name", "walk"}, {"frameRate", 0}, {"frames", {"a/0"}}}, "clip \"walk\".frameRate", "positive"},
        BadClip{"late", Clip("walk", {"a/0", "a/1"}, true, {Event(0.3f, "Late")}), "clip \"walk\".events[0].time",
                "within the clip's length"},
        BadClip{"nofunction", Clip("walk", {"a/0"}, true, {{{"time", 0}}}), "clip \"walk\".events[0].function", "missing"},
        BadClip{"loop", {{"name", "walk"}, {"frameRate", 10}, {"loop", "yes"}, {"frames", {"a/0"}}}, "clip \"walk\".loop",
                ""},
        BadClip{"twice", Clip("fine", {"a/1"}, true), "clip \"bad/fine\"", "named twice"}),
    [](const auto& info) { return std::string(info.param.label); });
}  // namespace
