/*
 * Runs a ToolsResolver in a scene and checks how it builds services from a table of ServiceSlot
 * rows, registers them in the ToolBox and passes the scene's lifecycle events on to them. Adding
 * the component wakes and enables it at once, while Start waits for the first update. The
 * registry, the resolver instance, the time and the logs are shared by the whole process, so the
 * fixture brings them to a known state before each test. The last tests use the game's own table
 * instead of the small one here.
 */
#include "game/frame/ToolsResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/frame/IUpdate.h"
#include "game/frame/UpdateTool.h"
#include "tests/game/frame/RecordingService.h"

namespace {

template <int N>
using Recorder = RecordingService<N>;

// A service that keeps the node its factory was given, like the pool does.
class NodeKeeper : public ITool {
public:
    explicit NodeKeeper(Transform& node) : node(&node) {}
    Transform* node;
};

// The row without a factory stands in the middle, so it must be passed over without ending the
// build. Row names are independent of the recorder numbers: the row named S1 holds Recorder<1>,
// and slot 3 holds Recorder<2>.
std::vector<ServiceSlot> TestServices() {
    return {
        {1, "S1", DefaultFactory<Recorder<1>>()},
        {2, "NotBuilt", {}},
        {3, "S2", DefaultFactory<Recorder<2>>()},
        {4, "S3", DefaultFactory<Recorder<3>>()},
    };
}

class ToolsResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        Time::Reset();
        // Some tests provoke errors and read them back from Log::History, which is filled with the
        // echo off as well.
        Log::SetEcho(false);
        ServiceCalls().clear();
        Recorder<2>::Reset();
    }
    void TearDown() override {
        // The scene goes first, so a resolver is destroyed while the registry still holds the
        // services it drives.
        scene.Clear();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        Time::Reset();
        Log::SetEcho(true);
    }

    ToolsResolver* AddResolver(std::vector<ServiceSlot> services) {
        return scene.CreateObject("Resolver")->AddComponent<ToolsResolver>(std::move(services));
    }

    Scene scene;
};

TEST_F(ToolsResolverTest, LifecycleReachesServicesInTableOrder) {
    ToolsResolver* resolver = AddResolver(TestServices());
    EXPECT_EQ(60, Time::TargetFrameRate());
    EXPECT_EQ(3u, ToolBox::Count()) << "the row without a factory is skipped";

    scene.RunUpdate();
    scene.RunUpdate();
    scene.BroadcastFocus(false);
    resolver->SetEnabled(false);

    EXPECT_EQ((std::vector<std::string>{
                  "S1.Awake", "S2.Awake", "S3.Awake",                          // all awake...
                  "S1.OnEnable", "S2.OnEnable", "S3.OnEnable",                 // ...before any is enabled
                  "S1.Start", "S2.Start", "S3.Start",                          // before the first frame
                  "S1.Update", "S2.Update", "S3.Update",                       // frame 1
                  "S1.Update", "S2.Update", "S3.Update",                       // frame 2
                  "S1.OnFocus(false)", "S2.OnFocus(false)", "S3.OnFocus(false)",
                  "S1.OnDisable", "S2.OnDisable", "S3.OnDisable",
              }),
              ServiceCalls());
}

TEST_F(ToolsResolverTest, AServiceFailingToWakeEndsTheAwakeFanOutOnly) {
    // Only Awake is made to fail, and only once. S2 throws after recording, so S3 is not woken;
    // still, all three were registered before the fan-out began, and the later OnEnable reaches S3
    // too.
    Recorder<2>::failingCall = "Awake";
    Recorder<2>::failuresLeft = 1;
    AddResolver(TestServices());  // the engine logs the error of Awake and goes on

    EXPECT_EQ((std::vector<std::string>{"S1.Awake", "S2.Awake", "S1.OnEnable", "S2.OnEnable", "S3.OnEnable"}), ServiceCalls());
    ASSERT_FALSE(Log::History().empty());
    EXPECT_EQ("service failed in Awake", Log::History().back().text);
}

TEST_F(ToolsResolverTest, FactoriesGetTheResolversNode) {
    // NodeKeeper has no default constructor, so its row brings a factory of its own that passes
    // the node on.
    ToolsResolver* resolver = AddResolver(
        {{1, "NodeKeeper", [](Transform& node) -> std::unique_ptr<ITool> { return std::make_unique<NodeKeeper>(node); }}});

    EXPECT_EQ(&resolver->transform(), ToolBox::Get<NodeKeeper>()->node);
}

TEST_F(ToolsResolverTest, ASecondResolverIsRefusedAndTheFirstServicesStay) {
    AddResolver(TestServices());
    Recorder<1>* first = ToolBox::Get<Recorder<1>>();
    // Drops the calls caused by the first resolver, so the log below holds only what the second
    // one sets off.
    ServiceCalls().clear();

    // The second table yields types that are already registered, so Awake of this resolver ends
    // with the duplicate key error before its own fan-out. The component is enabled all the same,
    // and its OnEnable goes to the shared registry, where it reaches the services of the first
    // resolver.
    AddResolver(TestServices());

    ASSERT_FALSE(Log::History().empty());
    EXPECT_NE(std::string::npos, Log::History().back().text.find("duplicate key"));
    EXPECT_EQ(3u, ToolBox::Count());
    EXPECT_EQ(first, ToolBox::Get<Recorder<1>>());
    EXPECT_EQ((std::vector<std::string>{"S1.OnEnable", "S2.OnEnable", "S3.OnEnable"}), ServiceCalls())
        << "the second resolver woke nobody";
}

TEST_F(ToolsResolverTest, TheGameTableHas31NumberedDistinctRows) {
    const std::vector<ServiceSlot>& order = ServiceOrder();
    ASSERT_EQ(31u, order.size());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Slots count from 1 without gaps: index 0 holds slot 1 and index 30 holds slot 31.
        EXPECT_EQ(static_cast<int>(i) + 1, order[i].slot);
        EXPECT_TRUE(names.insert(order[i].name).second) << order[i].name << " is listed twice";
    }
}

// Never reports being finished, so the tool keeps it and the counter equals the number of updates
// that reached it.
class CountingJob : public IUpdate {
public:
    explicit CountingJob(int& steps) : _steps(steps) {}
    void Update() override { ++_steps; }
    bool IsFinish() const override { return false; }

private:
    int& _steps;
};

TEST_F(ToolsResolverTest, TheGameResolverRegistersAndDrivesUpdateTool) {
    // The scene has no resolver yet, so Instance() creates one, and waking it registers the game's
    // services, UpdateTool among them.
    ToolsResolver* resolver = ToolsResolver::Instance();
    ASSERT_NE(nullptr, resolver);
    EXPECT_EQ("ToolsResolver[S]", resolver->gameObject().Name());
    ASSERT_NE(nullptr, ToolBox::Get<UpdateTool>());
    EXPECT_EQ(ToolBox::Get<UpdateTool>(), UpdateTool::Instance());

    int steps = 0;
    UpdateTool::Instance()->Add(std::make_unique<CountingJob>(steps));
    // A step travels from the scene through the resolver and the ToolBox to UpdateTool and on to
    // the job, so two updates must give exactly two steps.
    scene.RunUpdate();
    scene.RunUpdate();
    EXPECT_EQ(2, steps);
}

}  // namespace
