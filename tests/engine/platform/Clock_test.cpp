/*
 * Checks the clock's text form, its date arithmetic and its override on fixed local times. Format
 * and Parse are tested against each other, as are AddSeconds and SecondsBetween.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace {

using engine::Clock;
using engine::LocalDateTime;

TEST(Clock, TextFormReadsBackToTheSameMoment) {
    const LocalDateTime t{2026, 2, 3, 4, 5, 6};
    EXPECT_EQ(Clock::Format(t), "2026-02-03T04:05:06");
    LocalDateTime back;
    ASSERT_TRUE(Clock::Parse(Clock::Format(t), back));
    EXPECT_EQ(back, t);
    ASSERT_TRUE(Clock::Parse("2024-02-29T23:59:59", back));  // leap day
}

TEST(Clock, TextThatIsNotARealDateIsRejected) {
    const char* bad[] = {"",
                         "2026-02-03",
                         "2026-02-03T04:05:06 ",
                         "2026-02-03 04:05:06",
                         "2026/02/03T04:05:06",
                         "2026-13-01T00:00:00",
                         "2026-00-10T00:00:00",
                         "2025-02-29T00:00:00",
                         "2026-04-31T00:00:00",
                         "2026-01-01T24:00:00",
                         "2026-01-01T00:60:00",
                         "12/23/2026 2:05:09 PM",
                         "2026-0a-01T00:00:00"};
    for (const char* text : bad) {
        // Filled with known values so that a parse which fails halfway but has already stored a
        // field is noticed.
        LocalDateTime out{1, 2, 3, 4, 5, 6};
        EXPECT_FALSE(Clock::Parse(text, out)) << text;
        EXPECT_EQ(out, (LocalDateTime{1, 2, 3, 4, 5, 6})) << text;
    }
}

TEST(Clock, ArithmeticCrossesMonthsYearsAndLeapDays) {
    struct Case {
        LocalDateTime from;
        long long seconds;
        LocalDateTime to;
    };
    // A day is 86400 seconds throughout: one day back from 1 March 2024 is 29 February. On 29
    // March 2026 clocks go forward in much of Europe, yet the last case still counts a full day.
    const Case cases[] = {
        {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
        {{2024, 3, 1, 12, 0, 0}, -86400, {2024, 2, 29, 12, 0, 0}},
        {{2026, 1, 1, 10, 0, 0}, -2LL * 86400, {2025, 12, 30, 10, 0, 0}},
        {{2026, 3, 29, 1, 30, 0}, 86400, {2026, 3, 30, 1, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Clock::Format(c.from));
        EXPECT_EQ(Clock::AddSeconds(c.from, c.seconds), c.to);
        EXPECT_EQ(Clock::SecondsBetween(c.from, c.to), c.seconds);
    }
}

TEST(Clock, OverrideFixesNowUntilCleared) {
    const LocalDateTime fixed{2030, 6, 15, 8, 0, 0};
    Clock::SetOverride(&fixed);
    EXPECT_EQ(Clock::Now(), fixed);
    // The override holds for the whole process, so it is cleared before the test ends. The real
    // time can only be checked against a lower bound.
    Clock::SetOverride(nullptr);
    EXPECT_GE(Clock::Now().year, 2024);
}

}  // namespace
