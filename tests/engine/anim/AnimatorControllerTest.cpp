/*
 * Loads controllers from JSON and checks the resulting graphs, the overrides that swap clips on a
 * base graph, and the errors for malformed files. Most tests write a file into the temporary
 * controllers folder and then ask the library for it by name. The system already exists at that
 * point, so they rely on a file being read when it is asked for. A loaded controller is shared, so
 * a file has to be written before the first Get of its name. The last test leaves the fixture
 * aside and loads the game's own controllers against the generated art.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationDataError.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "tests/engine/anim/AnimationFixture.h"

namespace {
class AnimatorControllerTest : public AnimationFixture {
protected:
    // Returns the name so that the call can feed Get directly. The temporary stream closes at the
    // end of its statement, so the text is on disk before the library looks for it.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(controllers / (name + ".json")) << text;
        return name;
    }
};

// Keeps the order of AnimationClips, which the tests compare exactly.
std::vector<std::string> ClipNames(const AnimatorController& c) {
    std::vector<std::string> names;
    for (const auto& clip : c.AnimationClips()) names.push_back(clip->name);
    return names;
}

TEST_F(AnimatorControllerTest, TheAuthoredActorControllerHasWhatTheGameNeeds) {
    const auto actor = system->Controllers().Get("actor");
    // Fatal on failure, because layer 0 is indexed further down.
    ASSERT_EQ(actor->Layers().size(), 1u);
    for (const char* state : {"Idle", "Walk", "Attack", "Die"})
        EXPECT_GE(actor->StateIndex(0, Animator::StringToHash(state)), 0) << state;
    const std::pair<const char*, AnimatorParameterType> parameters[] = {{"Attack", AnimatorParameterType::Trigger},
                                                                        {"Die", AnimatorParameterType::Trigger},
                                                                        {"Speed", AnimatorParameterType::Float},
                                                                        {"AttackType", AnimatorParameterType::Int}};
    for (const auto& [name, type] : parameters) {
        // A negative index means the name is unknown. The check after it has to stop the test,
        // since the cast to size_t would turn -1 into a huge index.
        const int i = actor->ParameterIndex(Animator::StringToHash(name));
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(actor->Parameters()[static_cast<std::size_t>(i)].type, type) << name;
    }
    // The default state is stored as an index into the layer's states, not as a name.
    EXPECT_EQ(actor->Layers()[0].states[static_cast<std::size_t>(actor->Layers()[0].defaultState)].name, "Idle");
    EXPECT_EQ(ClipNames(*actor), (std::vector<std::string>{"hero/idle", "hero/walk", "hero/attack", "hero/death"}));
    // Compares pointers: the second Get must return the same object, not an equal copy.
    EXPECT_EQ(system->Controllers().Get("actor"), actor) << "loaded once and shared";
}

TEST_F(AnimatorControllerTest, OverrideSharesTheGraphWithOtherClips) {
    const auto actor = system->Controllers().Get("actor");
    const auto slime = system->Controllers().Get("slime");
    EXPECT_EQ(ClipNames(*slime), (std::vector<std::string>{"slime/idle", "hero/walk", "slime/attack", "slime/death"}))
        << "a state the override does not name keeps the base's clip";
    EXPECT_EQ(ClipNames(*actor).front(), "hero/idle") << "the base is untouched";

    Animator& animator = MakeActor("slime");
    animator.SetTrigger("Attack");
    animator.Advance(0.01f);
    EXPECT_EQ(StateName(animator), "Attack");
    EXPECT_EQ(Shown(animator), "slime/attack/0");
    // The slime's attack has two frames at 10 per second, so it lasts 0.2 s with its event at 0.1
    // s. This run reaches 0.15 s, and the next one 0.25 s, past the end. With the hero's 0.4 s
    // clip the actor would still be attacking there.
    Run(animator, 0.15f);
    EXPECT_EQ(Journal(animator).Take(), std::vector<std::string>{"AttackEvent"});
    Run(animator, 0.1f);
    EXPECT_EQ(StateName(animator), "Idle") << "the override's clip length drives the exit time";
}

TEST_F(AnimatorControllerTest, OverrideOfAnOverride) {
    // Makes a chain of three: redslime over slime over actor. Walk is the one state replaced here;
    // the other clips come through from the slime.
    Write("redslime", R"({ "base": "slime", "clips": { "Walk": "slime/idle" } })");
    const auto red = system->Controllers().Get("redslime");
    // Four states but three clips: Idle and Walk now both play slime/idle, which is listed once.
    EXPECT_EQ(ClipNames(*red), (std::vector<std::string>{"slime/idle", "slime/attack", "slime/death"}));
    EXPECT_EQ(red->Name(), "redslime");
}

// One malformed file and what its error must mention. The label ends up in both the file name and
// the test name, so it has to be unique and made of letters, digits or underscores.
struct BadController {
    const char* label;
    // Owns its text, because StatesWith builds some of these at run time and a plain pointer would
    // dangle.
    std::string text;
    const char* field;    // the error names it
    const char* problem;  // and says what is wrong
};

class BadControllerTest : public AnimatorControllerTest, public ::testing::WithParamInterface<BadController> {};

TEST_P(BadControllerTest, ThrowsNamingTheFileAndTheField) {
    // The prefix matters to the "loop" case: its file becomes bad_loop.json, whose base is
    // "bad_loop", that is, itself.
    const std::string name = Write(std::string("bad_") + GetParam().label, GetParam().text);
    try {
        system->Controllers().Get(name);
        FAIL() << "loaded";
    } catch (const AnimationDataError& e) {
        const std::string what = e.what();
        // File, field and problem are looked for separately, so the wording between them may
        // change without breaking the test.
        EXPECT_NE(what.find(name + ".json"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().field), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().problem), std::string::npos) << what;
    }
}

// A two-state controller whose first state has the given transition.
std::string StatesWith(const std::string& transition) {
    // The given text lands at layers[0].states[0].transitions[0], the path the expected errors
    // spell out. The trigger "Go", the float "Fast" and the state "Run" exist, so a case can refer
    // to them and get just its own part wrong.
    return R"({ "parameters": [ { "name": "Go", "type": "trigger" }, { "name": "Fast", "type": "float" } ],
               "layers": [ { "states": [ { "name": "Idle", "clip": "hero/idle", "transitions": [ )" +
           transition + R"( ] }, { "name": "Run", "clip": "hero/walk" } ] } ] })";
}

// Some rows lean on the fixture's art: slime/walk is unknown because the slime sheet has no walk
// clip. The "typo" row has neither conditions nor an exit time, like "never", so it passes only if
// the unknown field is still reported. The lambda at the end names each test after its label.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerTest,
    ::testing::Values(
        BadController{"json", R"({ "layers": [ )", "", "not valid JSON"},
        BadController{"clip", R"({ "layers": [ { "states": [ { "name": "Idle", "clip": "hero/fly" } ] } ] })",
                      "layers[0].states[0].clip", "unknown clip \"hero/fly\""},
        BadController{"state", StatesWith(R"({ "to": "Jump", "conditions": [ { "parameter": "Go" } ] })"),
                      "layers[0].states[0].transitions[0].to", "unknown state \"Jump\""},
        BadController{"parameter", StatesWith(R"({ "to": "Run", "conditions": [ { "parameter": "Slow", "mode": "less", "threshold": 1 } ] })"),
                      "transitions[0].conditions[0].parameter", "unknown parameter \"Slow\""},
        BadController{"mode", StatesWith(R"({ "to": "Run", "conditions": [ { "parameter": "Go", "mode": "greater", "threshold": 1 } ] })"),
                      "conditions[0].mode", "cannot test parameter \"Go\""},
        BadController{"nomode", StatesWith(R"({ "to": "Run", "conditions": [ { "parameter": "Fast" } ] })"),
                      "conditions[0].mode", "missing"},
        BadController{"typo", StatesWith(R"({ "to": "Run", "exitTme": 1 })"), "transitions[0].exitTme", "unknown field"},
        BadController{"duration", StatesWith(R"({ "to": "Run", "exitTime": 1, "duration": 0.25 })"),
                      "transitions[0].duration", "must be 0"},
        BadController{"never", StatesWith(R"({ "to": "Run" })"), "transitions[0]", "conditions or an exit time"},
        BadController{"default", R"({ "layers": [ { "defaultState": "Walk", "states": [ { "name": "Idle" } ] } ] })",
                      "layers[0].defaultState", "unknown state \"Walk\""},
        BadController{"type", R"({ "parameters": [ { "name": "Go", "type": "string" } ], "layers": [ { "states": [ { "name": "A" } ] } ] })",
                      "parameters[0].type", "unknown parameter type"},
        BadController{"twice", R"({ "layers": [ { "states": [ { "name": "A" }, { "name": "A" } ] } ] })",
                      "layers[0].states[1].name", "declared twice"},
        BadController{"speedtype", R"({ "layers": [ { "states": [ { "name": "A", "speed": "fast" } ] } ] })",
                      "layers[0].states[0].speed", "wrong type"},
        BadController{"nolayers", R"({ "parameters": [] })", "layers", "missing"},
        BadController{"overridestate", R"({ "base": "actor", "clips": { "Fly": "slime/idle" } })", "clips.Fly",
                      "has no state \"Fly\""},
        BadController{"overrideclip", R"({ "base": "actor", "clips": { "Idle": "slime/walk" } })", "clips.Idle",
                      "unknown clip \"slime/walk\""},
        BadController{"overridebase", R"({ "base": "monster", "clips": {} })", "base", "unknown controller \"monster\""},
        BadController{"loop", R"({ "base": "bad_loop" })", "base", "form a loop"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorControllerTest, MissingControllerNamesItsFile) {
    try {
        system->Controllers().Get("nobody");
        FAIL() << "loaded";
    } catch (const AnimationDataError& e) {
        EXPECT_NE(std::string(e.what()).find("nobody.json: no such controller"), std::string::npos) << e.what();
    }
}

TEST(AuthoredControllers, EveryOneLoadsAgainstTheGeneratedArt) {
    SpriteLibrary art(Resources::ArtFolder());
    if (art.SheetNames().empty()) GTEST_SKIP() << "no generated art in " << Resources::ArtFolder();
    // Declared after the sprite library it is given, so it is destroyed first.
    AnimationSystem system(Resources::DataFolder() / "animations", art);
    const auto names = system.Controllers().Names();
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        std::shared_ptr<const AnimatorController> controller;
        try {
            controller = system.Controllers().Get(name);
        } catch (const AnimationDataError& e) {
            // Records the failure without ending the test, so one run lists every controller that
            // does not load. The continue keeps the null pointer from being used below.
            ADD_FAILURE() << e.what();
            continue;
        }
        // Every actor kind shares the actor graph, so the game's state and parameter names hold.
        for (const char* state : {"Idle", "Walk", "Attack", "Die"})
            EXPECT_GE(controller->StateIndex(0, Animator::StringToHash(state)), 0) << name << " " << state;
    }
}
}  // namespace
