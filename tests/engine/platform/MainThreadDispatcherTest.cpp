/*
 * Checks that actions posted to the main thread wait in a queue which the engine empties once per
 * frame, in posting order, and that one throwing action is logged without stopping the next.
 * Without an engine there is no current dispatcher, and a posted action runs inside the call
 * itself.
 */
#include "engine/platform/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/support/EngineFixture.h"

namespace {

class MainThreadDispatcherTest : public EngineFixture {
protected:
    MainThreadDispatcher& Dispatcher() { return engine->Dispatcher(); }
    std::vector<std::string> ran;
};

TEST_F(MainThreadDispatcherTest, TheEngineRunsWhatWasPostedOnceAFrameInPostingOrder) {
    ASSERT_EQ(MainThreadDispatcher::Current(), &Dispatcher());
    PostToMainThread([&] { ran.push_back("a"); });
    PostToMainThread([&] {
        ran.push_back("b");
        // Posted while the queue runs: the next frame's.
        PostToMainThread([&] { ran.push_back("c"); });
    });
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Dispatcher().Pending(), 0u);
}

TEST_F(MainThreadDispatcherTest, PostsFromOtherThreadsAllArriveAndAThrowingActionStopsNoOther) {
    std::vector<std::thread> threads;
    // A plain int is enough: the threads only post, and the increments run later, in Step on the
    // test's thread. 4 threads times 250 posts gives 1000.
    int count = 0;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) Dispatcher().Post([&] { ++count; });
        });
    for (std::thread& thread : threads) thread.join();
    Dispatcher().Post([] { throw std::runtime_error("broken action"); });
    Dispatcher().Post([&] { ran.push_back("after"); });
    // Capturing starts before Step, because the exception is logged while the queue runs.
    LogCapture log;
    Step();
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Has(LogType::Exception, "broken action"));
}

TEST(MainThreadDispatcherWithoutEngine, RunsAtOnce) {
    ASSERT_EQ(MainThreadDispatcher::Current(), nullptr);
    bool ran = false;
    PostToMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
}

}  // namespace
