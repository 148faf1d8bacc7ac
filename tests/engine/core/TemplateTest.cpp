/*
 * Builds object trees from JSON templates and checks them against the scene, the registry of
 * component types and a journal of lifecycle calls. SetUp registers the component types below
 * under the names that the JSON gives as "type". Instantiate creates the objects and components,
 * lets the components read their fields, and then runs the lifecycle hooks on whatever is active.
 * Nested templates, paths between objects, cloning under a parent and loading from a folder all
 * build on that route. A build that fails has to throw TemplateError and leave the scene as it
 * was.
 */
#include "engine/core/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/engine/support/Probe.h"
#include "tests/support/TempFolder.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using nlohmann::json;

namespace {
// A probe whose label is authored; it notes "<label>.Read" when its fields are read.
struct NamedProbe : Probe {
    // The label is read before the note is written, so the note carries the authored name. Without
    // a journal the probe reads its field and stays quiet.
    void ReadFields(const json& fields, TemplateReader&) override {
        Fields::Read(fields, "label", label);
        if (journal) journal->push_back(label + ".Read");
    }
};

// Holds plain authored values plus the template name that the reader reports while the fields are
// read. The nesting tests use that name to tell whether a component was read as part of the outer
// or the included template.
struct Mover : Component {
    float speed = 0;
    std::string label;
    std::string readFrom;
    void ReadFields(const json& fields, TemplateReader& reader) override {
        Fields::Read(fields, "speed", speed);
        Fields::Read(fields, "label", label);
        readFrom = reader.TemplateName();
    }
};

// Names another object of the clone by its path below the clone's root.
struct Link : Component {
    Ref<GameObject> target;
    Ref<Mover> mover;
    // Resolves the path while fields are being read, so the whole tree, including children below
    // this object and their components, has to exist by then. "target" is required; "mover" is an
    // optional switch that looks up a Mover on the same object.
    void ReadFields(const json& fields, TemplateReader& reader) override {
        std::string path;
        Fields::Require(fields, "target", path);
        target = &reader.ObjectAt(path);
        bool wantsMover = false;
        if (Fields::Read(fields, "mover", wantsMover) && wantsMover) mover = &reader.ComponentAt<Mover>(path);
    }
};

// Looks at its child "child" when it wakes.
struct Watcher : Component {
    // A negative start tells "no Mover was found" apart from a Mover whose speed is still 0.
    float seenSpeed = -1;
    // Looks down the tree on purpose: a child that is created or filled in after its parent wakes
    // would leave seenSpeed at -1 or 0.
    void Awake() override {
        if (Transform* child = transform().Find("child"))
            if (Mover* m = child->gameObject().GetComponent<Mover>()) seenSpeed = m->speed;
    }
};

constexpr float Tolerance = 1e-5f;
}  // namespace

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count objects and roots through this scene, so it has to be the active one
        // before anything is created.
        scene.MakeActive();
        // SetUp runs before each test, so these names are registered again and again within one
        // run of the program.
        ComponentRegistry::Register<NamedProbe>("TemplateTest.Probe");
        ComponentRegistry::Register<Mover>("TemplateTest.Mover");
        ComponentRegistry::Register<Link>("TemplateTest.Link");
        ComponentRegistry::Register<Watcher>("TemplateTest.Watcher");
    }

    Scene scene;
    ProbeJournal journal;
    TemplateLibrary library;
};

TEST_F(TemplateTest, TheRegistryMakesComponentsByName) {
    EXPECT_TRUE(ComponentRegistry::Has("TemplateTest.Mover"));
    EXPECT_FALSE(ComponentRegistry::Has("TemplateTest.Nothing"));
    // An unknown name gives null here and does not throw; the template build turns the same
    // situation into a TemplateError.
    EXPECT_EQ(ComponentRegistry::Create("TemplateTest.Nothing"), nullptr);
    auto made = ComponentRegistry::Create("TemplateTest.Mover");
    EXPECT_NE(dynamic_cast<Mover*>(made.get()), nullptr);
    EXPECT_THAT(ComponentRegistry::Names(), ::testing::Contains("TemplateTest.Link"));
}

TEST_F(TemplateTest, BuildsTheTreeWithItsObjectFieldsAndComponents) {
    // Vectors may leave out z, which then reads as 0. In "rotation" the y value of 180 becomes the
    // turn and the z value of 90 the angle.
    library.Add("Slime", json::parse(R"({
        "name": "Slime", "tag": "Enemy", "layer": 3,
        "position": [1, 2], "rotation": [0, 180, 90], "scale": [2, 2, 1],
        "components": [ { "type": "TemplateTest.Mover", "speed": 2.5, "label": "slow" } ],
        "children": [
            { "name": "view", "position": [0, 0.5], "components": [ { "type": "TemplateTest.Probe", "label": "v" } ] },
            { "name": "hidden", "active": false, "components": [ { "type": "TemplateTest.Probe", "label": "h" } ] }
        ] })"));
    GameObject* slime = library.Instantiate("Slime");
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->Name(), "Slime");
    EXPECT_EQ(slime->Tag(), "Enemy");
    EXPECT_EQ(slime->Layer(), 3);
    EXPECT_EQ(slime->transform().Parent(), nullptr);
    EXPECT_EQ(slime->transform().LocalPosition(), Vector3(1, 2, 0));
    EXPECT_TRUE(slime->transform().LocalTurned());
    EXPECT_NEAR(slime->transform().LocalAngle(), 90, Tolerance);
    EXPECT_EQ(slime->transform().LocalScale(), Vector3(2, 2, 1));
    Mover* mover = slime->GetComponent<Mover>();
    // ASSERT leaves the test at once, which keeps the lines below from dereferencing a null
    // pointer.
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->label, "slow");
    EXPECT_EQ(mover->readFrom, "Slime");

    ASSERT_EQ(slime->transform().ChildCount(), 2);
    GameObject& view = slime->transform().GetChild(0)->gameObject();
    GameObject& hidden = slime->transform().GetChild(1)->gameObject();
    EXPECT_EQ(view.Name(), "view");
    EXPECT_EQ(view.transform().LocalPosition(), Vector3(0, 0.5f, 0));
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_TRUE(view.ActiveInHierarchy());
    // The hidden child read its fields but has not woken.
    EXPECT_THAT(journal.Take(), ElementsAre("v.Read", "h.Read", "v.Awake", "v.OnEnable"));
    // Nothing of the build is left behind: the clone is the only root.
    EXPECT_THAT(scene.RootObjects(), ElementsAre(slime));
    // The three objects are the root, "view" and "hidden"; an inactive object counts as well.
    EXPECT_EQ(scene.ObjectCount(), 3u);
}

TEST_F(TemplateTest, LifecycleRunsOnlyOnceTheWholeTreeAndEveryFieldExist) {
    // The Watcher sits on the root and comes before the child in the JSON, so it wakes first and
    // depends on the child being complete already.
    library.Add("Pair", json::parse(R"({
        "name": "root",
        "components": [ { "type": "TemplateTest.Watcher" }, { "type": "TemplateTest.Probe", "label": "root" } ],
        "children": [ { "name": "child", "components": [
            { "type": "TemplateTest.Mover", "speed": 7 }, { "type": "TemplateTest.Probe", "label": "child" } ] } ] })"));
    GameObject* root = library.Instantiate("Pair");
    // All fields are read before the first Awake. After that each object gets Awake and OnEnable
    // together, the parent before its child.
    EXPECT_THAT(journal.Take(), ElementsAre("root.Read", "child.Read", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
    // The parent's Awake already saw the child's component with its authored field.
    EXPECT_FLOAT_EQ(root->GetComponent<Watcher>()->seenSpeed, 7);
}

TEST_F(TemplateTest, NestedTemplatesTakeTheIncludingObjectsOverrides) {
    // A long name, so that it cannot live inside a small string.
    const std::string bar = "ui/HealthBarWithANameLongerThanAnySmallStringBuffer";
    // The included template sets its own name, tag and position, so each value in the clones shows
    // whether it came from here or from the including object.
    library.Add(bar, json::parse(R"({
        "name": "HealthBar", "tag": "UI", "position": [5, 5],
        "components": [ { "type": "TemplateTest.Mover", "speed": 1 } ],
        "children": [ { "name": "fill" } ] })"));
    // The raw string is closed and reopened around the name. The first include overrides name,
    // position and active state but not the tag; the second overrides nothing.
    library.Add("Hero", json::parse(R"({
        "name": "Hero", "components": [ { "type": "TemplateTest.Mover", "speed": 3 } ],
        "children": [ { "template": ")" + bar + R"(", "name": "hp", "position": [0, 1], "active": false },
                      { "template": ")" + bar + R"(" } ] })"));
    GameObject* hero = library.Instantiate("Hero");
    ASSERT_EQ(hero->transform().ChildCount(), 2);
    GameObject& hp = hero->transform().GetChild(0)->gameObject();
    EXPECT_EQ(hp.Name(), "hp");
    // The tag was not overridden, so it still comes from the included template, while the position
    // is replaced as a whole and not added: (0, 1) and not (5, 6).
    EXPECT_EQ(hp.Tag(), "UI");
    EXPECT_EQ(hp.transform().LocalPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(hp.ActiveSelf());
    EXPECT_NE(hp.transform().Find("fill"), nullptr);
    ASSERT_NE(hp.GetComponent<Mover>(), nullptr);
    // The reader names the template whose JSON holds the component, even though the object is part
    // of a clone of "Hero".
    EXPECT_EQ(hp.GetComponent<Mover>()->readFrom, bar);
    EXPECT_EQ(hero->GetComponent<Mover>()->readFrom, "Hero");

    GameObject& plain = hero->transform().GetChild(1)->gameObject();
    EXPECT_EQ(plain.Name(), "HealthBar");
    EXPECT_EQ(plain.transform().LocalPosition(), Vector3(5, 5, 0));
    EXPECT_TRUE(plain.ActiveSelf());
    EXPECT_EQ(plain.GetComponent<Mover>()->readFrom, bar);
}

TEST_F(TemplateTest, AFieldMayNameAnotherObjectOfTheCloneByPath) {
    // The path "pupil" starts below this template's root, so it keeps working when an including
    // object gives that root another name, as "left" does below.
    library.Add("Eye", json::parse(R"({
        "name": "EyeRoot", "components": [ { "type": "TemplateTest.Link", "target": "pupil" } ],
        "children": [ { "name": "pupil" } ] })"));
    // Paths leave out the root's own name: "view/eye" is looked up from "face". The target comes
    // after the component in the JSON, so it cannot be resolved in a single pass from top to
    // bottom.
    library.Add("Face", json::parse(R"({
        "name": "face",
        "components": [ { "type": "TemplateTest.Link", "target": "view/eye", "mover": true } ],
        "children": [ { "name": "view", "children": [
            { "name": "eye", "components": [ { "type": "TemplateTest.Mover", "speed": 4 } ] },
            { "template": "Eye", "name": "left" } ] } ] })"));
    GameObject* face = library.Instantiate("Face");
    Link* link = face->GetComponent<Link>();
    ASSERT_TRUE(link->target);
    EXPECT_EQ(link->target.Get(), &face->transform().Find("view/eye")->gameObject());
    ASSERT_TRUE(link->mover);
    EXPECT_FLOAT_EQ(link->mover->speed, 4);
    // Inside a nested template, paths start at that template's own root.
    GameObject& left = face->transform().Find("view/left")->gameObject();
    EXPECT_EQ(left.GetComponent<Link>()->target.Get(), &left.transform().Find("pupil")->gameObject());
}

TEST_F(TemplateTest, ClonesUnderAParentAndWaitsWhenThatParentIsInactive) {
    library.Add("Coin", json::parse(R"({ "name": "Coin", "position": [1, 0],
        "components": [ { "type": "TemplateTest.Probe", "label": "coin" } ] })"));
    GameObject* world = GameObject::Create("World");
    // The authored position is local to the parent: (1, 0) below a parent at (10, 10) gives (11,
    // 10) in the world.
    world->transform().SetLocalPosition({10, 10});
    GameObject* coin = library.Instantiate("Coin", &world->transform());
    EXPECT_EQ(coin->transform().Parent(), &world->transform());
    EXPECT_EQ(coin->transform().Position(), Vector3(11, 10, 0));
    EXPECT_THAT(journal.Take(), ElementsAre("coin.Read", "coin.Awake", "coin.OnEnable"));

    world->SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("coin.OnDisable"));
    // Under an inactive parent the clone is built and its fields are read, but neither Awake nor
    // OnEnable runs yet.
    GameObject* second = library.Instantiate("Coin", &world->transform());
    EXPECT_THAT(journal.Take(), ElementsAre("coin.Read"));
    EXPECT_NE(second, coin);
    world->SetActive(true);
    // The first coin has woken before and is just enabled again; the second one wakes now, for the
    // first time, and is then enabled.
    EXPECT_THAT(journal.Take(), ElementsAre("coin.OnEnable", "coin.Awake", "coin.OnEnable"));
    EXPECT_EQ(world->transform().ChildCount(), 2);
}

TEST_F(TemplateTest, EveryCloneIsFresh) {
    library.Add("Box", json::parse(R"({ "name": "Box", "components": [ { "type": "TemplateTest.Mover", "speed": 1 } ] })"));
    GameObject* a = library.Instantiate("Box");
    GameObject* b = library.Instantiate("Box");
    // A change to one clone must not reach its sibling, which would happen if the two shared a
    // component.
    a->GetComponent<Mover>()->speed = 9;
    EXPECT_FLOAT_EQ(b->GetComponent<Mover>()->speed, 1);
    EXPECT_NE(a->GetComponent<Mover>(), b->GetComponent<Mover>());
}

TEST_F(TemplateTest, BuildsATreeThatIsNotInALibrary) {
    // With both pointers null a tree still builds as long as it includes no template;
    // UnknownTemplateName below shows that an include then throws.
    GameObject* object = TemplateLibrary::Build(json::parse(R"({ "name": "loose", "children": [ { "name": "leaf" } ] })"),
                                                nullptr, nullptr, "loose tree");
    EXPECT_EQ(object->Name(), "loose");
    EXPECT_NE(object->transform().Find("leaf"), nullptr);
}

// One failing set of templates with the pieces of text its message must contain. The name becomes
// part of the test's name, so it may hold letters and digits but no spaces.
struct ErrorCase {
    const char* name;
    std::map<std::string, std::string> templates;  // "Main" is instantiated
    std::vector<std::string> fragments;           // each must be in the message
};
// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TemplateErrorTest, ThrowsNamingWhereAndLeavesNothingBehind) {
    const ErrorCase& c = GetParam();
    // This stands outside the try block, so adding a template with a wrong type, an unknown
    // include or a cycle must not throw; the error belongs to Instantiate.
    for (const auto& [name, text] : c.templates) library.Add(name, json::parse(text));
    GameObject* world = GameObject::Create("World");
    // The counts are taken after "World" is created and before the build, so that any difference
    // afterwards is something the failed clone left.
    const std::size_t objects = scene.ObjectCount();
    const std::size_t components = scene.ComponentCount();
    const std::uint32_t live = ObjectTable::LiveCount();
    try {
        library.Instantiate("Main", &world->transform());
        // FAIL returns from the test and throws nothing, so a build that wrongly succeeds does not
        // end up in the catch block.
        FAIL() << "no error";
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        for (const std::string& fragment : c.fragments) EXPECT_THAT(message, HasSubstr(fragment));
        // The path is the clone's own, without the parent it was cloned under.
        EXPECT_THAT(message, ::testing::Not(HasSubstr("World")));
        EXPECT_THAT(message, ::testing::Not(HasSubstr("building")));
    }
    // The error can come after several objects and components were made, so the build has to take
    // them all back, both from the scene and from the table of live objects.
    EXPECT_EQ(scene.ObjectCount(), objects);
    EXPECT_EQ(scene.ComponentCount(), components);
    EXPECT_EQ(ObjectTable::LiveCount(), live);
    EXPECT_EQ(world->transform().ChildCount(), 0);
    EXPECT_THAT(scene.RootObjects(), ElementsAre(world));
    // No hook ran on anything of the failed clone (its probes only read their fields).
    for (const std::string& line : journal.Take()) EXPECT_THAT(line, HasSubstr(".Read"));
}

// A string literal that the compiler joins with the raw strings around it. Placing a working probe
// ahead of the faulty part lets the journal check notice a hook that ran before the failure.
#define PROBE R"({ "type": "TemplateTest.Probe", "label": "p" })"

// Each message names the template being read, the object's path from the clone's root and usually
// the field in quotes. The path uses the including object's name if it gives one: "Main" includes
// "Other" as "o", which includes "Main" again, so the error is at Main/o/Main and in template
// Other. Without an override the included template's own name appears, as in Main/Part. A child
// whose name cannot be read is reported at its parent, Main.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownComponentType",
                  {{"Main", R"({ "name": "Main", "components": [)" PROBE R"(], "children": [
                      { "name": "child", "components": [ { "type": "NoSuchType" } ] } ] })"}},
                  {"template Main", "object Main/child", "\"type\"", "NoSuchType"}},
        ErrorCase{"ComponentWithoutType",
                  {{"Main", R"({ "name": "Main", "components": [ { "speed": 1 } ] })"}},
                  {"template Main", "object Main", "\"type\""}},
        ErrorCase{"BadComponentField",
                  {{"Main", R"({ "name": "Main", "children": [ { "name": "child", "components": [)" PROBE R"(,
                      { "type": "TemplateTest.Mover", "speed": "fast" } ] } ] })"}},
                  {"template Main", "object Main/child", "TemplateTest.Mover", "\"speed\""}},
        ErrorCase{"BadObjectField",
                  {{"Main", R"({ "name": "Main", "children": [ { "name": "child", "position": "up" } ] })"}},
                  {"template Main", "object Main/child", "\"position\""}},
        ErrorCase{"BadName",
                  {{"Main", R"({ "name": "Main", "children": [ { "name": 12 } ] })"}},
                  {"template Main", "object Main", "\"name\""}},
        ErrorCase{"ChildrenNotAnArray",
                  {{"Main", R"({ "name": "Main", "children": { "name": "x" } })"}},
                  {"template Main", "object Main", "\"children\""}},
        ErrorCase{"UnknownNestedTemplate",
                  {{"Main", R"({ "name": "Main", "components": [)" PROBE R"(], "children": [
                      { "name": "child", "children": [ { "template": "Missing", "name": "hp" } ] } ] })"}},
                  {"template Main", "object Main/child/hp", "\"template\"", "Missing"}},
        ErrorCase{"BadFieldInANestedTemplate",
                  {{"Main", R"({ "name": "Main", "children": [ { "template": "Part" } ] })"},
                   {"Part", R"({ "name": "Part", "components": [ { "type": "TemplateTest.Mover", "speed": [1] } ] })"}},
                  {"template Part", "object Main/Part", "\"speed\""}},
        ErrorCase{"SelfIncluding",
                  {{"Main", R"({ "name": "Main", "components": [)" PROBE R"(], "children": [ { "template": "Main" } ] })"}},
                  {"template Main", "object Main/Main", "\"template\"", "includes itself"}},
        ErrorCase{"IncludingEachOther",
                  {{"Main", R"({ "name": "Main", "children": [ { "template": "Other", "name": "o" } ] })"},
                   {"Other", R"({ "name": "Other", "children": [ { "template": "Main" } ] })"}},
                  {"template Other", "object Main/o/Main", "\"template\"", "includes itself"}},
        ErrorCase{"PathToNothing",
                  {{"Main", R"({ "name": "Main", "components": [ { "type": "TemplateTest.Link", "target": "view/nowhere" } ],
                      "children": [ { "name": "view" } ] })"}},
                  {"template Main", "object Main", "view/nowhere"}},
        ErrorCase{"NotAnObject", {{"Main", R"([1, 2])"}}, {"template Main"}}),
    [](const auto& info) { return std::string(info.param.name); });

#undef PROBE

TEST_F(TemplateTest, UnknownTemplateName) {
    EXPECT_THROW(library.Instantiate("Nowhere"), TemplateError);
    // Building without a library gives an include nothing to look in, so it has to end in the same
    // error type and not in a null access.
    EXPECT_THROW(TemplateLibrary::Build(json::parse(R"({ "children": [ { "template": "X" } ] })"), nullptr, nullptr, "loose"),
                 TemplateError);
    // No parent object is created in this test, so a failed build has to leave the scene
    // completely empty.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateTest, ATemplateDeeperThanAnyIncludeChainStillBuilds) {
    json tree = {{"name", "leaf"}};
    // Each round wraps the tree in a new parent, so "level39" ends up as the root. json::array is
    // spelled out so that "children" is a list with one element.
    for (int i = 0; i < 40; ++i) tree = {{"name", "level" + std::to_string(i)}, {"children", json::array({tree})}};
    library.Add("Deep", tree);
    GameObject* root = library.Instantiate("Deep");
    int depth = 0;
    // Follows the first child down to the leaf and counts the steps: 41 objects in a line give 40.
    // Such depth comes from plain children and must not be taken for templates that include each
    // other.
    for (Transform* t = &root->transform(); t->ChildCount() > 0; t = t->GetChild(0)) ++depth;
    EXPECT_EQ(depth, 40);
}

TEST_F(TemplateTest, LoadsAFolderOfTemplatesByTheirPath) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "actors");
    std::filesystem::create_directories(folder / "ui");
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // LoadFolder reads it.
    std::ofstream(folder / "actors/Slime.json") << R"({ "name": "Slime" })";
    std::ofstream(folder / "ui/Bar.json") << R"({ "name": "Bar", "children": [ { "template": "actors/Slime" } ] })";
    std::ofstream(folder / "readme.txt") << "not a template";
    library.LoadFolder(folder.Path());
    // A template's name is its path below the folder with forward slashes and without ".json"; the
    // text file is left out.
    EXPECT_THAT(library.Names(), ElementsAre("actors/Slime", "ui/Bar"));
    GameObject* bar = library.Instantiate("ui/Bar");
    EXPECT_NE(bar->transform().Find("Slime"), nullptr);

    // The JSON stops in the middle of an object, so parsing fails, and the error has to name the
    // file so that it can be found among many.
    std::ofstream(folder / "ui/Broken.json") << R"({ "name": )";
    TemplateLibrary other;
    try {
        other.LoadFolder(folder.Path());
        FAIL() << "no error";
    } catch (const TemplateError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Broken.json"));
    }
    // A folder that does not exist is an error and not an empty library.
    EXPECT_THROW(other.LoadFolder(folder / "missing"), TemplateError);
}
