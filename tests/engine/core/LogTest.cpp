/*
 * Checks the logging front end from the outside: messages go in through Info, Warning, Error and
 * Exception, and come out through listeners, a bounded history and an echo to standard error. That
 * state is shared rather than made per test, so the tests take their own listeners off again, the
 * history test empties the history before it counts, and the echo test puts the setting back.
 * LogCapture does the listening where a test only needs the entries.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/LogCapture.h"

TEST(LogTest, ListenersHearTheTypeTextAndPlace) {
    LogCapture log;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception(std::runtime_error("thrown"), "Hero.Update on hero");
    ASSERT_EQ(log.entries.size(), 4u);
    EXPECT_EQ(log.entries[0].type, LogType::Info);
    EXPECT_EQ(log.entries[0].text, "hello");
    EXPECT_EQ(log.entries[1].type, LogType::Warning);
    EXPECT_EQ(log.entries[2].type, LogType::Error);
    EXPECT_EQ(log.entries[2].text, "broken");
    EXPECT_EQ(log.entries[3].type, LogType::Exception);
    EXPECT_EQ(log.entries[3].text, "thrown");
    EXPECT_EQ(log.entries[3].where, "Hero.Update on hero");
    EXPECT_STREQ(LogTypeName(LogType::Exception), "exception");
    EXPECT_STREQ(LogTypeName(LogType::Warning), "warning");
}

TEST(LogTest, ARemovedListenerHearsNothingMore) {
    LogCapture outer;
    int heard = 0;
    // The lambda holds heard by reference while the listener list outlives this test, so the id
    // must be used to remove it before heard goes out of scope.
    const CallbackId id = Log::MessageReceived().Add([&](const std::string&, const std::string&, LogType) { ++heard; });
    Log::Info("one");
    Log::MessageReceived().Remove(id);
    Log::Info("two");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(outer.entries.size(), 2u);
}

TEST(LogTest, HistoryKeepsTheNewestMessagesInOrder) {
    LogCapture quiet;
    Log::ClearHistory();
    // ClearHistory empties the history but does not restart the sequence numbers, so a marker
    // message is logged to read the current one.
    const std::uint64_t before = [] {
        Log::Info("marker");
        return Log::History().back().sequence;
    }();
    // Twenty more than fit: messages 0 to 19 fall out, and the oldest one left is message 20.
    const std::size_t total = Log::HistorySize + 20;
    for (std::size_t i = 0; i < total; ++i) Log::Info("message " + std::to_string(i));
    const auto& history = Log::History();
    ASSERT_EQ(history.size(), Log::HistorySize);
    EXPECT_EQ(history.front().text, "message 20");
    EXPECT_EQ(history.back().text, "message " + std::to_string(total - 1));
    EXPECT_EQ(history.back().sequence, before + total);
    for (std::size_t i = 1; i < history.size(); ++i) ASSERT_EQ(history[i].sequence, history[i - 1].sequence + 1);
    Log::ClearHistory();
    EXPECT_TRUE(Log::History().empty());
    Log::Warning("after");
    EXPECT_EQ(Log::History().back().sequence, before + total + 1);
    EXPECT_EQ(Log::History().back().type, LogType::Warning);
}

TEST(LogTest, AListenerThatLogsDoesNotHearItself) {
    LogCapture quiet;
    int heard = 0;
    const CallbackId id = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType) {
        ++heard;
        // Logged from inside a delivery: the message still enters the history but is not handed to
        // this listener, so heard stays at 1.
        if (text == "first") Log::Info("echo from a listener");
    });
    Log::Info("first");
    Log::MessageReceived().Remove(id);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Log::History().back().text, "echo from a listener");
}

TEST(LogTest, AThrowingListenerDoesNotEscapeOrBlockLaterMessages) {
    LogCapture quiet;
    const CallbackId id = Log::MessageReceived().Add(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("listener broke"); });
    // The listener's failure goes to standard error, whatever the echo.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Log::Error("first"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("listener broke"), std::string::npos);
    Log::MessageReceived().Remove(id);
    Log::Info("second");
    EXPECT_EQ(quiet.entries.back().text, "second");
}

TEST(LogTest, EchoCanBeSilenced) {
    // No check here is an ASSERT, so a failed one still reaches the last line, which restores the
    // setting for later tests.
    const bool was = Log::Echo();
    Log::SetEcho(false);
    EXPECT_FALSE(Log::Echo());
    testing::internal::CaptureStderr();
    Log::Info("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    Log::SetEcho(true);
    testing::internal::CaptureStderr();
    Log::Warning("loud");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] loud\n");
    Log::SetEcho(was);
}
