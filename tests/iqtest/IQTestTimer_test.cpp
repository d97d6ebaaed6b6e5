/*
 * Checks the countdown of an IQ test: its text, its bar, the clock sound near the end and the two
 * ways it stops. Tests set timeRemaining by hand and then run frames, so fifty minutes need not be
 * played through. Sounds are checked by counting the calls the harness's audio has recorded.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "iqtest/IQTestTimer.h"
#include "support/IQTestScreenFixture.h"

namespace {

using iq_testing::IQTestScreenTest;

TEST(IQTestTimerText, ShowsWholeMinutesAndSecondsWithoutLeadingZeros) {
    // Fractions are dropped, not rounded: 125.5 gives 2 minutes and 5 seconds, and 59.99 stays at
    // 59. A value slightly below zero must read as zero, with no minus sign.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{3000.0f, "50 : 0"}, {2947.5f, "49 : 7"}, {125.5f, "2 : 5"},
                 {59.99f, "0 : 59"},  {0.4f, "0 : 0"},     {-0.02f, "0 : 0"}};
    for (const auto& c : cases) {
        char text[24];
        iqtest::IQTestTimer::FormatTime(c.seconds, text);
        EXPECT_STREQ(text, c.text) << c.seconds;
    }
}

class IQTestTimerTest : public IQTestScreenTest {
protected:
    iqtest::IQTestTimer& Timer() { return *Level().testTimer; }
    int Ticks(engine::AudioCall::Kind kind) {
        return game.audio().Count(kind, engine::Paths::Data("sounds/clock.wav"));
    }
};

TEST_F(IQTestTimerTest, TheBarStaysFullForTenMinutesThenEmptiesOverForty) {
    Open();
    EXPECT_EQ(TextOf("Canvas/TopBar/Time"), "49 : 59");
    EXPECT_FLOAT_EQ(Timer().timerBar->fillAmount, 1.0f);
    Timer().timeRemaining = 2400.5f;
    game.Frames(1);
    EXPECT_FLOAT_EQ(Timer().timerBar->fillAmount, 1.0f);
    // The frame about to run takes one step off, so adding it lands the timer on 1200, and 1200 /
    // 2400 is half a bar.
    Timer().timeRemaining = 1200.0f + game.step();
    game.Frames(1);
    EXPECT_NEAR(Timer().timerBar->fillAmount, 0.5f, 1e-4f);
    EXPECT_EQ(TextOf("Canvas/TopBar/Time"), "20 : 0");
    Timer().timeRemaining = 125.5f + game.step();
    game.Frames(1);
    EXPECT_EQ(TextOf("Canvas/TopBar/Time"), "2 : 5");
}

TEST_F(IQTestTimerTest, TheLastTenSecondsTickOnceAndRunningOutEndsTheTestAndTheTicking) {
    Open();
    // After 0.4 s there are 10.1 s left and no sound; 0.2 s later the timer is below ten and the
    // clock starts. The next 9 s must not start it again.
    Timer().timeRemaining = 10.5f;
    game.Advance(0.4f);
    EXPECT_EQ(Ticks(engine::AudioCall::Kind::Play), 0);
    game.Advance(0.2f);
    EXPECT_EQ(Ticks(engine::AudioCall::Kind::Play), 1);
    EXPECT_TRUE(Timer().clockTicking);
    game.Advance(9.0f);
    EXPECT_EQ(Ticks(engine::AudioCall::Kind::Play), 1);
    EXPECT_TRUE(Timer().isLevelActive);
    game.Advance(1.0f);
    EXPECT_FALSE(Timer().isLevelActive);
    EXPECT_FALSE(Timer().clockTicking);
    EXPECT_GE(Ticks(engine::AudioCall::Kind::Stop), 1);
    game.Advance(1.0f);
    EXPECT_TRUE(Shown("Canvas/IQTestEndLevelMenu"));
    EXPECT_EQ(TextOf("Canvas/TopBar/Time"), "0 : 0");
}

TEST_F(IQTestTimerTest, SubmittingStopsTheCountdownAndTheTickingAndEndsTheTestOnce) {
    Open();
    Timer().timeRemaining = 5.0f;
    game.Frames(2);
    ASSERT_TRUE(Timer().clockTicking);
    Submit();
    EXPECT_FALSE(Timer().isLevelActive);
    EXPECT_GE(Ticks(engine::AudioCall::Kind::Stop), 1);
    // The time is noted after submitting and compared once the results are up, to show that the
    // countdown has really stopped.
    const float left = Timer().timeRemaining;
    game.Advance(IQTestScreenTest::RESULTS_SHOWN);
    EXPECT_FLOAT_EQ(Timer().timeRemaining, left);
    EXPECT_TRUE(Shown("Canvas/IQTestEndLevelMenu"));
}

}  // namespace
