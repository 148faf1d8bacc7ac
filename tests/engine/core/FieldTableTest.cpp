/*
 * Checks how a component's FieldTable turns the JSON fields of a template into members, writes
 * them back, lists them and reports the bad ones. The tests take the whole path: Clone puts a
 * template into a TemplateLibrary, Instantiate builds the object tree from it, and the table of
 * each component reads the values, resolving paths such as "arm" to objects of the same clone.
 * Component types are found by their registered name, so registration has to come before the first
 * clone. The last test inspects a template's JSON without instantiating it.
 */
#include "engine/core/FieldTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using nlohmann::json;

namespace {
enum class Mood { Calm, Angry, Asleep };
// Indexed by the value of Mood, so both must keep the same order: 2 reads as Asleep, while 3 is
// past the end and is refused.
constexpr const char* MoodNames[] = {"Calm", "Angry", "Asleep"};

// A struct inside the component, reached through two member pointers. Only tint is in the table;
// glow is there to show that its neighbour stays untouched.
struct Look {
    Color tint{1, 1, 1, 1};
    float glow = 0;
};

// The even numbers only.
void ReadEven(const Field& field, const json& value, int& out, TemplateReader&) {
    // Read into a local first, so an odd number throws before the member is changed. The remainder
    // is compared with 0 because that of a negative odd number is -1, not 1.
    const int read = field.ValueAs<int>(value);
    if (read % 2 != 0) throw field.Error("must be even");
    out = read;
}

// One field of every kind the table reads from a member, and the other ways of reading one.
class Sample : public Component {
public:
    const FieldTable& Fields() const override {
        // Built on the first call and then shared by all instances. Of takes the kind from the
        // member's type and Set from the setter's parameter; With names its own reader and kind.
        // Listed only makes a name known, and Sample has no member for it.
        static const FieldTable table{Field::Of<&Sample::flag>("flag"),
                                      Field::Of<&Sample::count>("count"),
                                      Field::Of<&Sample::speed>("speed"),
                                      Field::Of<&Sample::label>("label"),
                                      Field::Of<&Sample::tags>("tags"),
                                      Field::Of<&Sample::offset>("offset"),
                                      Field::Of<&Sample::position>("position"),
                                      Field::Of<&Sample::color>("color"),
                                      Field::Of<&Sample::mood>("mood", MoodNames),
                                      Field::Of<&Sample::look, &Look::tint>("tint"),
                                      Field::Of<&Sample::target>("target"),
                                      Field::Of<&Sample::partner>("partner"),
                                      Field::Of<&Sample::anchor>("anchor"),
                                      Field::Set<&Sample::SetLevel>("level"),
                                      Field::With<&Sample::even, ReadEven>("even", FieldKind::Int),
                                      Field::Listed("note", FieldKind::Text)};
        return table;
    }

    // Multiplies by ten so that a test can tell the setter from a plain store: 4 in the template
    // becomes 40.
    void SetLevel(int value) { level = value * 10; }

    // The initial values below are what a missing or null field leaves in place, and the test for
    // that compares with them.
    bool flag = false;
    int count = 3;
    float speed = 1.5f;
    std::string label = "none";
    std::vector<std::string> tags;
    Vector2 offset{};
    Vector3 position{};
    Color color{0, 0, 0, 1};
    Mood mood = Mood::Calm;
    Look look;
    // These three take the same kind of path, and the member's type decides what it resolves to:
    // the object, its component of that type, or its transform.
    Ref<GameObject> target;
    Ref<Sample> partner;
    Transform* anchor = nullptr;
    int level = 0;
    int even = 0;
};

// A derived table starts with its base's fields.
class LoudSample : public Sample {
public:
    const FieldTable& Fields() const override {
        // The qualified call runs the base's version. An unqualified one would be virtual, come
        // back here and re-enter the initialisation of this same static.
        static const FieldTable table{Sample::Fields(), {Field::Of<&LoudSample::volume>("volume")}};
        return table;
    }
    float volume = 0.5f;
};

class FieldTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Instantiate is given no scene, so this one is made active for the clones to be counted
        // in it.
        scene.MakeActive();
        ComponentRegistry::Register<Sample>("FieldTableTest.Sample");
        ComponentRegistry::Register<LoudSample>("FieldTableTest.LoudSample");
    }

    // A clone of a root holding a Sample with these fields, over a child "arm" holding another
    // and a child "bare" holding none.
    Sample& Clone(const json& fields) {
        // The type is added to a copy, so the fields passed in can be used again by the caller.
        json component = fields;
        component["type"] = "FieldTableTest.Sample";
        // json::array forces a list; with plain braces the library may take the contents for an
        // object or a single value.
        json arm = {{"name", "arm"}, {"components", json::array({json{{"type", "FieldTableTest.Sample"}}})}};
        // Each call uses the same template name, and the latest definition counts: two clones in
        // one test get their own fields.
        library.Add("Sampled", json{{"name", "root"},
                                    {"components", json::array({component})},
                                    {"children", json::array({arm, json{{"name", "bare"}}})}});
        // The component belongs to the clone in the scene, so the reference stays valid when a
        // later call clones again.
        return *library.Instantiate("Sampled")->GetComponent<Sample>();
    }

    Scene scene;
    TemplateLibrary library;
};

TEST_F(FieldTableTest, ReadsEveryKindIntoItsMember) {
    Sample& sample = Clone(json::parse(R"({
        "flag": true, "count": 7, "speed": 2.25, "label": "slime", "tags": ["a", "b"],
        "offset": [1, 2], "position": [1, 2, 3], "color": [0.5, 0.25, 1], "mood": "Asleep",
        "tint": [0, 1, 0, 0.5], "target": "arm", "partner": "arm", "anchor": "arm", "level": 4, "even": 6 })"));
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.count, 7);
    EXPECT_FLOAT_EQ(sample.speed, 2.25f);
    EXPECT_EQ(sample.label, "slime");
    EXPECT_THAT(sample.tags, ElementsAre("a", "b"));
    EXPECT_EQ(sample.offset, Vector2(1, 2));
    EXPECT_EQ(sample.position, Vector3(1, 2, 3));
    // Only three numbers were given, so alpha becomes 1.
    EXPECT_EQ(sample.color, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(sample.mood, Mood::Asleep);
    EXPECT_EQ(sample.look.tint, Color(0, 1, 0, 0.5f));
    EXPECT_FLOAT_EQ(sample.look.glow, 0);
    GameObject& arm = sample.transform().GetChild(0)->gameObject();
    EXPECT_EQ(sample.target.Get(), &arm);
    EXPECT_EQ(sample.partner.Get(), arm.GetComponent<Sample>());
    EXPECT_EQ(sample.anchor, &arm.transform());
    EXPECT_EQ(sample.level, 40);  // through the setter
    EXPECT_EQ(sample.even, 6);
}

TEST_F(FieldTableTest, AMissingOrNullFieldKeepsItsDefault) {
    Sample& sample = Clone(json::parse(R"({ "count": null, "label": null, "mood": null, "target": null })"));
    EXPECT_EQ(sample.count, 3);
    EXPECT_FLOAT_EQ(sample.speed, 1.5f);
    EXPECT_EQ(sample.label, "none");
    EXPECT_EQ(sample.mood, Mood::Calm);
    EXPECT_EQ(sample.target.Get(), nullptr);
    EXPECT_EQ(sample.level, 0);  // the setter is not called for a missing field
}

TEST_F(FieldTableTest, AChoiceIsANameOrItsNumber) {
    EXPECT_EQ(Clone({{"mood", "Angry"}}).mood, Mood::Angry);
    EXPECT_EQ(Clone({{"mood", 2}}).mood, Mood::Asleep);
}

// A template field that must be refused, with the start of the expected error. Where the message
// stops after the field's name, the wording that follows is left unchecked.
struct BadField {
    const char* name;
    json fields;
    const char* message;  // what the error says after the template, object and component
};

class FieldTableErrorTest : public FieldTableTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(FieldTableErrorTest, ABadValueNamesTheTemplateTheObjectAndTheField) {
    try {
        Clone(GetParam().fields);
        FAIL() << "no error";
    } catch (const TemplateError& e) {
        // The error has to name the root, the object that holds the bad value, even where the path
        // in it points to a child such as "bare".
        EXPECT_THAT(e.what(), HasSubstr(std::string("template Sampled, object root component FieldTableTest.Sample: ") +
                                        GetParam().message));
    }
    // Nothing of the failed clone is left in the scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTableErrorTest,
    ::testing::Values(BadField{"bool", {{"flag", "yes"}}, "field \"flag\": "},
                      BadField{"number", {{"speed", "fast"}}, "field \"speed\": "},
                      BadField{"text", {{"label", 3}}, "field \"label\": "},
                      BadField{"vector", {{"offset", {1, 2, 3}}}, "field \"offset\": expected a 2D vector"},
                      BadField{"colour", {{"color", {1}}}, "field \"color\": expected a colour"},
                      BadField{"nested", {{"tint", "red"}}, "field \"tint\": "},
                      BadField{"unknownChoice", {{"mood", "Happy"}}, "field \"mood\": unknown value \"Happy\""},
                      BadField{"choiceOutOfRange", {{"mood", 3}}, "field \"mood\": value 3 is out of range"},
                      BadField{"choiceType", {{"mood", true}}, "field \"mood\": expected a number or a name"},
                      BadField{"noObject", {{"target", "leg"}}, "field \"target\": no object \"leg\" in the template"},
                      BadField{"noComponent", {{"partner", "bare"}},
                               "field \"partner\": object \"bare\" has no component of the wanted type"},
                      BadField{"pathType", {{"anchor", 1}}, "field \"anchor\": "},
                      BadField{"setter", {{"level", "high"}}, "field \"level\": "},
                      BadField{"rule", {{"even", 3}}, "field \"even\": must be even"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FieldTableTest, ListsTheFieldsWithTheirKindsTheBasesFirst) {
    LoudSample loud;
    std::vector<std::string> listed;
    for (const Field& field : loud.Fields().All()) listed.push_back(std::string(field.name) + ":" + std::string(FieldKindName(field.kind)));
    // A field keeps its kind even when no plain member lies behind it: level has that of its
    // setter, tint that of the inner member, and even and note the one stated in the table.
    EXPECT_THAT(listed, ElementsAre("flag:bool", "count:int", "speed:float", "label:text", "tags:list of texts",
                                    "offset:vector2", "position:vector3", "color:colour", "mood:choice", "tint:colour",
                                    "target:path", "partner:path", "anchor:path", "level:int", "even:int", "note:text",
                                    "volume:float"));
    ASSERT_NE(loud.Fields().Find("mood"), nullptr);
    EXPECT_THAT(loud.Fields().Find("mood")->choices, ElementsAre(std::string("Calm"), "Angry", "Asleep"));
    EXPECT_EQ(loud.Fields().Find("nothing"), nullptr);
    // Compares addresses: the registry must hand out the very table that the component returns,
    // not an equal one.
    EXPECT_EQ(ComponentRegistry::FieldsOf("FieldTableTest.LoudSample"), &loud.Fields());
    EXPECT_EQ(ComponentRegistry::FieldsOf("FieldTableTest.Nothing"), nullptr);
}

TEST_F(FieldTableTest, WritesWhatItReadsBack) {
    Sample& sample = Clone(json::parse(R"({ "flag": true, "count": 9, "speed": 0.5, "label": "x", "tags": ["t"],
        "offset": [3, 4], "position": [5, 6, 7], "color": [0.5, 0.5, 0.5, 0.5], "mood": "Angry", "tint": [1, 0, 0, 1],
        "target": "arm", "level": 2 })"));
    json written;
    // Starts from a null value, which Write turns into an object holding the fields it can write.
    sample.Fields().Write(sample, written);
    // Paths and fields with their own reading are not written.
    EXPECT_FALSE(written.contains("target"));
    // The setter turned 2 into 20; had that been written, reading it back would give 200.
    EXPECT_FALSE(written.contains("level"));
    EXPECT_EQ(written["mood"], "Angry");
    // Feeds the written fields through the template path again, so the round trip uses the same
    // reading code as any clone.
    Sample& copy = Clone(written);
    EXPECT_EQ(copy.flag, sample.flag);
    EXPECT_EQ(copy.count, sample.count);
    EXPECT_EQ(copy.speed, sample.speed);
    EXPECT_EQ(copy.label, sample.label);
    EXPECT_EQ(copy.tags, sample.tags);
    EXPECT_EQ(copy.offset, sample.offset);
    EXPECT_EQ(copy.position, sample.position);
    EXPECT_EQ(copy.color, sample.color);
    EXPECT_EQ(copy.mood, sample.mood);
    EXPECT_EQ(copy.look.tint, sample.look.tint);
}

TEST_F(FieldTableTest, TheLibraryNamesFieldsThatNoTableKnows) {
    library.Add("Slime", json::parse(R"({
        "name": "Slime", "colour": [1, 0, 0],
        "components": [ { "type": "FieldTableTest.LoudSample", "speed": 2, "volume": 1, "note": "listed", "sped": 3 },
                        { "type": "FieldTableTest.Unregistered", "anything": 1 } ],
        "children": [ { "name": "view", "components": [ { "type": "FieldTableTest.Sample", "volume": 1 } ] },
                      { "template": "Other", "position": [0, 1] } ] })"));
    // Only components with a known table are checked, so the unregistered type yields no line, and
    // neither does the child that refers to another template. "note" passes because it is listed.
    // "volume" is known to LoudSample but not to its base Sample, so it is reported on the view,
    // whose path includes its parent's name.
    EXPECT_THAT(library.UnknownFields("Slime"),
                ElementsAre("template Slime, object Slime: unknown field \"colour\"",
                            "template Slime, object Slime component FieldTableTest.LoudSample: unknown field \"sped\"",
                            "template Slime, object Slime/view component FieldTableTest.Sample: unknown field \"volume\""));
}
}  // namespace
