#include "game/levels/ReviveCounter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "game/frame/PrefsKeys.h"

namespace {

class ReviveCounterTest : public ::testing::Test {
protected:
    ReviveCounterTest() { Prefs::Use(&store); }
    ~ReviveCounterTest() override { Prefs::Use(nullptr); }

    PreferencesStore store;
};

TEST_F(ReviveCounterTest, CountsRevivesAgainstTheLimit) {
    struct Case {
        int max;
        int taken;
        bool valid;
        std::string text;
    };
    const Case cases[] = {
        {3, 0, true, "3 left"},
        {3, 2, true, "1 left"},
        // The fourth death of a run finds no revive left.
        {3, 3, false, "0 left"},
        {1, 0, true, "1 left"},
        {0, 0, false, "0 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " allowed, " << c.taken << " taken");
        PrefsKeys::Int(PrefKey::revive).Delete();
        ReviveCounter counter(c.max);
        for (int i = 0; i < c.taken; ++i) counter.Execute();
        EXPECT_EQ(counter.IsValid(), c.valid);
        EXPECT_EQ(counter.StringCount(), c.text);
    }
}

// The revives used are stored as they are taken: a counter made after a restart goes on from
// there, and only the end of the run gives them back.
TEST_F(ReviveCounterTest, RevivesUsedSurviveANewCounterUntilReset) {
    {
        ReviveCounter counter(3);
        counter.Execute();
        counter.Execute();
    }
    EXPECT_EQ(PrefsKeys::Int(PrefKey::revive).Get(), 2);
    ReviveCounter later(3);
    EXPECT_EQ(later.Used(), 2);
    EXPECT_EQ(later.StringCount(), "1 left");
    later.Execute();
    EXPECT_FALSE(later.IsValid());

    later.Reset();
    EXPECT_EQ(PrefsKeys::Int(PrefKey::revive).Get(), 0);
    EXPECT_TRUE(ReviveCounter(3).IsValid());
    EXPECT_EQ(ReviveCounter(3).StringCount(), "3 left");
}

// A higher limit arriving mid-run gives the run more revives at once.
TEST_F(ReviveCounterTest, ARaisedLimitReopensTheOffer) {
    ReviveCounter counter(1);
    counter.Execute();
    EXPECT_FALSE(counter.IsValid());
    counter.SetMaxCount(4);
    EXPECT_TRUE(counter.IsValid());
    EXPECT_EQ(counter.StringCount(), "3 left");
}

}  // namespace
