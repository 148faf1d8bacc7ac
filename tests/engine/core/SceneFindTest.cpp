// Finding objects in the scene by component type, name, path and tag.

#include "engine/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/support/Probe.h"

using ::testing::ElementsAre;

namespace {
// No object carries this in the by-type test, so a lookup for it must come back null even though
// Probes exist.
struct Marker : Component {};
// Derives from Probe, so every lookup for Probe has to return it too. The fixed label lets
// AddComponent build it without arguments.
struct SpecialProbe : Probe {
    SpecialProbe() : Probe("special") {}
};
}  // namespace

// GameObject::Create takes no scene argument, so this scene must be the active one before a test
// creates its first object.
class SceneFindTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeActive(); }
    Scene scene;
};

// Probes are created in the order hidden, under, first, special. The two oldest sit on inactive
// objects, so a default search must pass over them, while a search with true must start with them.
TEST_F(SceneFindTest, ByTypeFindsActiveObjectsOnlyUnlessAskedInCreationOrder) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Probe* inHidden = hidden->AddComponent<Probe>("hidden");
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag stays on and only its parent is inactive, so the search has to judge
    // the state in the hierarchy and not the object's own flag.
    Probe* underHidden = GameObject::Create("child", &parent->transform())->AddComponent<Probe>("under");
    GameObject* visible = GameObject::Create("visible");
    Probe* first = visible->AddComponent<Probe>("first");
    SpecialProbe* special = GameObject::Create("other")->AddComponent<SpecialProbe>();

    EXPECT_EQ(scene.FindObjectOfType<Probe>(), first);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(true), inHidden);
    EXPECT_EQ(scene.FindObjectOfType<SpecialProbe>(), special);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
    EXPECT_THAT(scene.FindObjectsOfType<Probe>(), ElementsAre(first, special));
    EXPECT_THAT(scene.FindObjectsOfType<Probe>(true), ElementsAre(inHidden, underHidden, first, special));

    // A disabled component on an active object is still found; one waiting for destruction is not.
    first->SetEnabled(false);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), first);
    // Destroy only marks the component, and the flush further down removes it. After that flush
    // the pointer must not be used again.
    GameObject::Destroy(first);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), special);
    scene.FlushDestroyed();
    EXPECT_THAT(scene.FindObjectsOfType<Probe>(), ElementsAre(special));
}

// A bare name matches at any depth, while a name with slashes is walked down from a root. That is
// why "Button" is found alone but "Panel/Button" is not.
TEST_F(SceneFindTest, ByNameAndByPath) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* button = GameObject::Create("Button", &panel->transform());
    GameObject* hiddenPanel = GameObject::Create("Hidden", &canvas->transform());
    GameObject* hiddenButton = GameObject::Create("Deep", &hiddenPanel->transform());
    // Only the parent is switched off. Deep keeps its own active flag and still drops out of the
    // scene search, by name and by path.
    hiddenPanel->SetActive(false);

    EXPECT_EQ(scene.Find("Button"), button);
    EXPECT_EQ(scene.Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(scene.Find("Canvas/Panel"), panel);
    EXPECT_EQ(scene.Find("Canvas"), canvas);
    EXPECT_EQ(scene.Find("Panel/Button"), nullptr);  // a path starts at a root object
    EXPECT_EQ(scene.Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(scene.Find(""), nullptr);
    EXPECT_EQ(scene.Find("Deep"), nullptr);  // inactive objects are not found
    EXPECT_EQ(scene.Find("Canvas/Hidden/Deep"), nullptr);
    EXPECT_EQ(canvas->transform().Find("Hidden/Deep"), &hiddenButton->transform());  // the transform's own search sees them
}

// The first Root has no children, so a search that settled on the first matching root would return
// null here.
TEST_F(SceneFindTest, APathTriesEveryRootOfThatName) {
    GameObject::Create("Root");
    GameObject* second = GameObject::Create("Root");
    GameObject* leaf = GameObject::Create("Leaf", &second->transform());
    EXPECT_EQ(scene.Find("Root/Leaf"), leaf);
}

// b stays untagged between a and c, and hidden has the tag but is inactive, so only a and c may be
// returned, in creation order.
TEST_F(SceneFindTest, ByTag) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    GameObject* hidden = GameObject::Create("hidden");
    a->SetTag("Enemy");
    c->SetTag("Enemy");
    hidden->SetTag("Enemy");
    hidden->SetActive(false);
    EXPECT_EQ(b->Tag(), "Untagged");
    EXPECT_TRUE(a->CompareTag("Enemy"));

    EXPECT_EQ(scene.FindWithTag("Enemy"), a);
    EXPECT_THAT(scene.FindGameObjectsWithTag("Enemy"), ElementsAre(a, c));
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
    // No flush follows, so the pending request alone must be enough to move the answer on to c.
    GameObject::Destroy(a);
    EXPECT_EQ(scene.FindWithTag("Enemy"), c);
}

TEST_F(SceneFindTest, RootObjectsInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* child = GameObject::Create("child", &a->transform());
    GameObject* c = GameObject::Create("c");
    EXPECT_THAT(scene.RootObjects(), ElementsAre(a, b, c));
    // The count takes in children as well as roots: a, b, child and c make four, while RootObjects
    // lists three.
    EXPECT_EQ(scene.ObjectCount(), 4u);
    // The detached child lands between b and c, its place by creation, and not at the end as the
    // latest to become a root.
    child->transform().SetParent(nullptr);
    EXPECT_THAT(scene.RootObjects(), ElementsAre(a, b, child, c));
    GameObject::Destroy(b);
    scene.FlushDestroyed();
    EXPECT_THAT(scene.RootObjects(), ElementsAre(a, child, c));
}

// Only root and leaf carry a Probe, so a search from mid shows which way it travels and where it
// begins.
TEST_F(SceneFindTest, ComponentSearchesThroughTheHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    Probe* rootProbe = root->AddComponent<Probe>("root");
    Probe* leafProbe = leaf->AddComponent<Probe>("leaf");
    Marker* marker = leaf->AddComponent<Marker>();

    EXPECT_EQ(marker->GetComponent<Probe>(), leafProbe);
    // The upward search begins with the object itself. mid has no Probe and falls through to root,
    // while leaf answers with its own on the next line.
    EXPECT_EQ(mid->GetComponentInParent<Probe>(), rootProbe);
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), leafProbe);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
    // leaf's own flag is untouched, but it now sits under an inactive object, so the downward
    // search needs true to reach it.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    std::vector<Probe*> all;
    // The results go into the caller's vector, parent before child. mid adds nothing because it
    // has no Probe.
    root->GetComponentsInChildren(all, true);
    EXPECT_THAT(all, ElementsAre(rootProbe, leafProbe));
}

namespace {
// Not related to Component, so a lookup by this type has to examine what each component really is.
// The virtual destructor makes the type polymorphic, which a dynamic_cast from it requires.
struct Speaker {
    virtual ~Speaker() = default;
};
// The Speaker part may lie at another address than the Component part, so pointers to the two must
// be converted and never reinterpreted.
struct Talker : Component, Speaker {};
}  // namespace

// GetComponent remembers its answers per object; every change of the object's components must
// show in the next answer.
TEST_F(SceneFindTest, ComponentLookUpsFollowAddsAndDestroys) {
    GameObject* object = GameObject::Create("object");
    // Asking before anything is added matters: a remembered null for Marker or Speaker must be
    // dropped by the adds that follow.
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object->GetComponent<Speaker>(), nullptr);
    Marker* first = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first);
    Talker* talker = object->AddComponent<Talker>();
    EXPECT_EQ(object->GetComponent<Speaker>(), static_cast<Speaker*>(talker));  // through an interface
    // Every component matches the base type, and the transform comes ahead of the Marker and
    // Talker added later.
    EXPECT_EQ(object->GetComponent<Component>(), &object->transform());

    // Adding a second Marker while first is alive gives the lookup something to fall back on once
    // first is marked.
    Marker* second = object->AddComponent<Marker>();
    GameObject::Destroy(first);  // a destroy request already hides the component
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    scene.FlushDestroyed();
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    // This takes effect without a flush, so the remembered pointer to second must be gone by the
    // next line.
    GameObject::DestroyImmediate(second);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    // Marking the whole object hides its components too: the Talker was never destroyed by itself,
    // yet Speaker is no longer found.
    GameObject::Destroy(object);
    EXPECT_EQ(object->GetComponent<Speaker>(), nullptr);
}

// A walk over an object's components survives changes to them made during the walk; the next
// walk sees the changes.
TEST_F(SceneFindTest, WalkingComponentsWhileTheyChange) {
    GameObject* object = GameObject::Create("object");
    Talker* a = object->AddComponent<Talker>();
    Talker* b = object->AddComponent<Talker>();
    std::vector<Component*> seen;
    // The callback gets the same component twice, as Component and as Speaker. Only a is recorded:
    // b is marked before its turn, and the new Talker came after the walk began.
    object->ForEachComponent<Speaker>([&](Component& c, Speaker&) {
        seen.push_back(&c);
        if (&c == a) {
            GameObject::Destroy(b);                 // asked during the walk: b is skipped
            object->AddComponent<Talker>();          // added during the walk: seen next time
            object->ForEachComponent<Speaker>([&](Component&, Speaker&) {});  // a nested walk
        }
    });
    EXPECT_THAT(seen, ElementsAre(a));
    int count = 0;
    object->ForEachComponent<Speaker>([&](Component&, Speaker&) { ++count; });
    // The two are a and the Talker added during the first walk. b still awaits its flush and is
    // not counted.
    EXPECT_EQ(count, 2);
}
