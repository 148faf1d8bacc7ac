/*
 * Checks the pool that lends copies of templates and takes them back. Fill reads each template's
 * PoolAsset for an id and a starting count and makes that many inactive copies under a node. Alloc
 * then lends a copy by id, making one when none is free, and Free returns it to its stack. The
 * fixture keeps a small template library, and most tests call Start to fill a new pool from it.
 */
#include "game/world/Pool.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/items/Database.h"
#include "game/items/DatabaseTool.h"
#include "game/world/PoolAsset.h"
#include "game/world/WorldComponents.h"

namespace {

using nlohmann::json;

// The templates cover the cases of the list: Bullet has no id and starts with two copies, Spark
// has an id unlike its name and no count, Other claims the id that Bullet gets from its name, and
// Bare has no PoolAsset at all.
class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        WorldComponents::Register();
        scene.MakeActive();
        node = GameObject::Create("resolver");
        library.Add("pool/Bullet", json::parse(R"({"name": "Bullet", "components": [{"type": "PoolAsset", "count": 2}],
                                                   "children": [{"name": "trail"}]})"));
        library.Add("pool/Spark", json::parse(R"({"name": "Spark", "components": [{"type": "PoolAsset", "id": "Zero"}]})"));
        library.Add("pool/Other", json::parse(R"({"name": "Other", "components": [{"type": "PoolAsset", "id": "Bullet"}]})"));
        library.Add("pool/Bare", json::parse(R"({"name": "Bare"})"));
    }

    // Replaces the pool of an earlier call, so a reference returned before is no longer valid. An
    // exception from Fill passes through to the caller.
    Pool& Start(std::vector<std::string> templates) {
        pool = std::make_unique<Pool>(node->transform(), library);
        pool->Fill({std::move(templates)});
        return *pool;
    }
    // Counts lent copies as well as free ones, because Alloc leaves a copy under the node until
    // somebody moves it elsewhere.
    int Copies() const { return node->transform().ChildCount(); }

    Scene scene;
    TemplateLibrary library;
    GameObject* node = nullptr;
    // Declared last and so destroyed first, before the library and the scene it was built on.
    std::unique_ptr<Pool> pool;
};

TEST_F(PoolTest, ZeroCountStartsEmptyAndReusesItsFirstCopy) {
    Pool& p = Start({"pool/Spark"});
    EXPECT_TRUE(p.Stack("Zero").Objects().empty());
    EXPECT_EQ(Copies(), 0);
    GameObject& first = p.Alloc("Zero");
    EXPECT_EQ(Copies(), 1);
    p.Free(first);
    // The same address shows reuse. A new copy would also raise the count below to 2.
    EXPECT_EQ(&p.Alloc("Zero"), &first);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(PoolTest, ThreeFromTwoMakesExactlyOneMoreAndAllThreeComeBack) {
    Pool& p = Start({"pool/Bullet"});
    EXPECT_EQ(Copies(), 2);
    // A set of addresses, so a copy lent twice at once would leave fewer than three entries.
    std::set<GameObject*> lent;
    for (int i = 0; i < 3; ++i) lent.insert(&p.Alloc("Bullet"));
    EXPECT_EQ(lent.size(), 3u);
    EXPECT_EQ(Copies(), 3);
    for (GameObject* go : lent) p.Free(*go);
    EXPECT_EQ(p.Stack("Bullet").Objects().size(), 3u);
    EXPECT_EQ(Copies(), 3);
}

TEST_F(PoolTest, FreeingTwiceKeepsOneEntry) {
    Pool& p = Start({"pool/Spark"});
    GameObject& go = p.Alloc("Zero");
    p.Free(go);
    p.Free(go);
    EXPECT_EQ(p.Stack("Zero").Objects().size(), 1u);
    // With two entries for one object, these calls would lend the same copy to two users.
    GameObject& a = p.Alloc("Zero");
    GameObject& b = p.Alloc("Zero");
    EXPECT_NE(&a, &b);
}

// Ids and template paths are separate keys: Has and Alloc go by id, AllocByTemplate by path. Spark
// shows all three names apart, with path pool/Spark, id Zero and object name Spark.
TEST_F(PoolTest, EmptyIdIsTheTemplatesNameAndCopiesCarryItExactly) {
    Pool& p = Start({"pool/Bullet", "pool/Spark"});
    EXPECT_TRUE(p.Has("Bullet"));
    EXPECT_FALSE(p.Has("pool/Bullet"));
    GameObject& go = p.Alloc("Bullet");
    EXPECT_EQ(go.Name(), "Bullet");
    EXPECT_NE(go.transform().Find("trail"), nullptr);
    EXPECT_EQ(p.Alloc<PoolAsset>("Bullet")->Id(), "Bullet");
    EXPECT_EQ(p.Alloc<PoolAsset>("Zero")->Id(), "Zero");
    // Bullets are found by their template, as their definitions name it.
    EXPECT_EQ(p.AllocByTemplate("pool/Spark").Name(), "Spark");
}

TEST_F(PoolTest, CopiesAreInactiveUnderTheNodeUntilLentAndFreedOnesGoBack) {
    Pool& p = Start({"pool/Bullet"});
    for (const Ref<GameObject>& copy : p.Stack("Bullet").Objects()) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->transform().Parent(), &node->transform());
    }
    GameObject& go = p.Alloc("Bullet");
    EXPECT_TRUE(go.ActiveSelf());
    GameObject* level = GameObject::Create("level");
    level->transform().SetPosition({5, 5, 0});
    go.transform().SetParent(&level->transform());
    // Under a parent at (5, 5) this world position is the local position (2, -2). Free changes the
    // parent but leaves the local values, so (2, -2) is what remains under the node.
    go.transform().SetPosition({7, 3, 0});
    p.Free(go);
    EXPECT_FALSE(go.ActiveSelf());
    EXPECT_EQ(go.transform().Parent(), &node->transform());
    // Placed under the node without keeping the world position it had.
    EXPECT_EQ(go.transform().LocalPosition(), (Vector3{7, 3, 0} - Vector3{5, 5, 0}));
}

TEST_F(PoolTest, ADestroyedFreeCopyIsNeverHandedOutAgain) {
    Pool& p = Start({"pool/Bullet"});
    GameObject& lent = p.Alloc("Bullet");
    p.Free(lent);
    // Destroyed while it lies free on the stack, so Alloc has to pass over it and lend another
    // copy.
    GameObject::DestroyImmediate(&lent);
    GameObject& next = p.Alloc("Bullet");
    EXPECT_NE(&next, &lent);
    EXPECT_FALSE(next.IsDestroyed());
}

// Each lookup fails with the same exception type and exact text. That includes using a path as an
// id, an id as a path, and freeing an object that did not come from the pool.
TEST_F(PoolTest, UnknownIdsTemplatesAndObjectsAreKeyNotFound) {
    Pool& p = Start({"pool/Bullet"});
    GameObject* stranger = GameObject::Create("stranger");
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"unknown id", [&] { p.Alloc("Nothing"); }},
        {"template name as id", [&] { p.Alloc("pool/Bullet"); }},
        {"id as template", [&] { p.AllocByTemplate("Bullet"); }},
        {"typed alloc", [&] { p.Alloc<PoolAsset>("Nothing"); }},
        {"free a stranger", [&] { p.Free(*stranger); }},
        {"stack of unknown id", [&] { p.Stack("Nothing"); }},
    };
    for (const auto& [name, call] : cases) {
        try {
            call();
            ADD_FAILURE() << name << ": no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "key not found") << name;
        }
    }
}

// Fill refuses a faulty list with an exception instead of skipping the entry. A repeated template
// fails as a duplicate id, since both entries lead to Zero.
TEST_F(PoolTest, BadListsStopTheStart) {
    struct Case {
        const char* name;
        std::vector<std::string> templates;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"two templates, one id", {"pool/Bullet", "pool/Other"}, "duplicate key: Bullet"},
        {"one template twice", {"pool/Spark", "pool/Spark"}, "duplicate key: Zero"},
        {"no PoolAsset", {"pool/Bare"}, "has no PoolAsset"},
        {"missing template", {"pool/Nothing"}, "does not exist"},
    };
    for (const Case& c : cases) {
        try {
            Start(c.templates);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::invalid_argument& e) {
            // Looks for a part of the message only, so the text around it may differ.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST_F(PoolTest, WakesWithTheDatabasesList) {
    GameObject* holder = GameObject::Create("Database");
    DataSO data;
    data.poolAssets.values = {"pool/Bullet", "pool/Spark"};
    holder->AddComponent<Database>()->SetGameData(data);
    DatabaseTool database;
    // Must come before the pool wakes, because the pool takes its list from the database.
    database.Awake();
    Pool p(node->transform(), library);
    p.Awake();
    EXPECT_EQ(p.ObjectForPool().values, data.poolAssets.values);
    EXPECT_EQ(p.Stack("Bullet").Objects().size(), 2u);
    EXPECT_TRUE(p.Has("Zero"));
}

}  // namespace
