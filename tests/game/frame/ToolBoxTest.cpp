/*
 * Exercises the service registry behind ToolBox: adding services, finding them by type, fanning
 * lifecycle calls out to them, and the caches that SingletonTool fills on first use. ToolBox
 * objects, even temporaries, work on one shared registry, so a test can add through one object and
 * read through the static Get and Count. The fixture therefore empties the registry, the call log
 * and the failure settings of Recorder<2> before each test. Add takes ownership, so a test that
 * compares addresses keeps a raw pointer beforehand.
 */
#include "game/frame/ToolBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame/SingletonTool.h"
#include "tests/game/frame/RecordingService.h"

namespace {

template <int N>
using Recorder = RecordingService<N>;

// A base and a derived service, to show that a lookup does not follow the class hierarchy.
class BaseService : public ITool {};
class DerivedService : public BaseService {};

class CachedService : public SingletonTool<CachedService> {};
// No test registers this type, so its cache can be expected to be empty whichever tests ran
// before.
class NeverRegistered : public SingletonTool<NeverRegistered> {};

class ToolBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ToolBox::ResetForTests();
        ServiceCalls().clear();
        Recorder<2>::Reset();
    }
    void TearDown() override { ToolBox::ResetForTests(); }
};

TEST_F(ToolBoxTest, UnknownTypeFailsWithKeyNotFound) {
    ToolBox().Add(std::make_unique<Recorder<1>>());
    // A try block is used because EXPECT_THROW cannot compare the message. Without FAIL, a lookup
    // that throws nothing would pass unnoticed.
    try {
        ToolBox::Get<Recorder<2>>();
        FAIL() << "an unregistered type was found";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("key not found", e.what());
    }
}

TEST_F(ToolBoxTest, ServicesAreKeyedByTheirExactRunTimeType) {
    auto owned = std::make_unique<DerivedService>();
    DerivedService* service = owned.get();
    // Handed over as a plain ITool pointer, so the key can come only from the run-time type of the
    // object, not from the type of the argument.
    std::unique_ptr<ITool> asInterface = std::move(owned);
    ToolBox().Add(std::move(asInterface));

    EXPECT_EQ(service, ToolBox::Get<DerivedService>());
    EXPECT_THROW(ToolBox::Get<BaseService>(), std::out_of_range);
    EXPECT_THROW(ToolBox::Get<ITool>(), std::out_of_range);
}

TEST_F(ToolBoxTest, DuplicateTypeIsRefusedAndTheRegistryIsKept) {
    auto first = std::make_unique<Recorder<1>>();
    Recorder<1>* registered = first.get();
    ToolBox box;
    box.Add(std::move(first)).Add(std::make_unique<Recorder<2>>());

    try {
        box.Add(std::make_unique<Recorder<1>>());
        FAIL() << "a second service of the same type was registered";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("duplicate key"));
    }
    EXPECT_EQ(2u, ToolBox::Count());
    EXPECT_EQ(registered, ToolBox::Get<Recorder<1>>());
    // The fan-out shows that the refused service did not slip into the walk either: S1 wakes once,
    // not twice.
    box.Awake();
    EXPECT_EQ((std::vector<std::string>{"S1.Awake", "S2.Awake"}), ServiceCalls());
}

TEST_F(ToolBoxTest, NullServiceIsRefused) {
    EXPECT_THROW(ToolBox().Add(nullptr), std::invalid_argument);
    EXPECT_EQ(0u, ToolBox::Count());
}

TEST_F(ToolBoxTest, EveryFanOutFollowsRegistrationOrder) {
    ToolBox box;
    // Registered as 3, 1, 2, so a walk sorted by number would not give the expected order.
    box.Add(std::make_unique<Recorder<3>>()).Add(std::make_unique<Recorder<1>>()).Add(std::make_unique<Recorder<2>>());

    box.OnEnable();
    box.OnFocus(false);
    box.OnFocus(true);
    box.OnDisable();

    EXPECT_EQ((std::vector<std::string>{"S3.OnEnable", "S1.OnEnable", "S2.OnEnable",
                                        "S3.OnFocus(false)", "S1.OnFocus(false)", "S2.OnFocus(false)",
                                        "S3.OnFocus(true)", "S1.OnFocus(true)", "S2.OnFocus(true)",
                                        "S3.OnDisable", "S1.OnDisable", "S2.OnDisable"}),
              ServiceCalls());
}

TEST_F(ToolBoxTest, AnExceptionEndsOnlyThatFanOut) {
    ToolBox box;
    box.Add(std::make_unique<Recorder<1>>()).Add(std::make_unique<Recorder<2>>()).Add(std::make_unique<Recorder<3>>());
    // failingCall stays empty, so the next call of any name fails. S2 records its Update and then
    // throws, which is why S2 is in the log and S3 is not.
    Recorder<2>::failuresLeft = 1;

    EXPECT_THROW(box.Update(), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"S1.Update", "S2.Update"}), ServiceCalls());

    ServiceCalls().clear();
    // The one failure is used up, and the earlier exception left nothing behind in the box, so the
    // walk starts again at S1 and reaches S3.
    box.Update();
    EXPECT_EQ((std::vector<std::string>{"S1.Update", "S2.Update", "S3.Update"}), ServiceCalls());
}

// IsAvailable tells whether the cache is filled, not whether the service is registered: adding
// leaves it false, and the first Instance() looks the service up and turns it true.
TEST_F(ToolBoxTest, SingletonToolCachesOnFirstUse) {
    auto owned = std::make_unique<CachedService>();
    CachedService* service = owned.get();
    ToolBox().Add(std::move(owned));

    EXPECT_FALSE(CachedService::IsAvailable()) << "registered all along, but nobody asked yet";
    EXPECT_EQ(service, CachedService::Instance());
    EXPECT_TRUE(CachedService::IsAvailable());
    EXPECT_EQ(service, CachedService::Instance());
}

TEST_F(ToolBoxTest, SingletonToolOfAnUnregisteredTypeThrowsAndCachesNothing) {
    EXPECT_THROW(NeverRegistered::Instance(), std::out_of_range);
    EXPECT_FALSE(NeverRegistered::IsAvailable());
}

TEST_F(ToolBoxTest, ResetForTestsEmptiesTheRegistryAndTheCaches) {
    ToolBox().Add(std::make_unique<CachedService>());
    ASSERT_NE(nullptr, CachedService::Instance());

    // The registry owned the service, so a cache that stayed filled would now point to a destroyed
    // object.
    ToolBox::ResetForTests();
    EXPECT_EQ(0u, ToolBox::Count());
    EXPECT_FALSE(CachedService::IsAvailable());
    EXPECT_THROW(CachedService::Instance(), std::out_of_range);

    auto again = std::make_unique<CachedService>();
    CachedService* fresh = again.get();
    ToolBox().Add(std::move(again));
    EXPECT_EQ(fresh, CachedService::Instance());
}

}  // namespace
