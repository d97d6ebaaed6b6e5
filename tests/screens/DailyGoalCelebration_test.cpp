// The play that meets the day's goal is celebrated on the level screen with a toast and a sound;
// the plays before and after it are not.

#include <gtest/gtest.h>

#include <string>

#include "core/PlayHistory.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "menus/DailyGoal.h"
#include "support/FixtureData.h"
#include "support/LevelScreenFixture.h"

namespace {

// The clock is pinned to 15:00, later than the times PlaysThisMorning writes for the same date, so
// those records count as plays already made today. The override is given this object's address, so
// it lives at namespace scope and outlasts the fixture.
const engine::LocalDateTime TODAY{2026, 12, 24, 15, 0, 0};

// `count` quiz plays this morning.
std::string PlaysThisMorning(int count) {
    std::string records;
    // The index doubles as the hour's second digit, so a count of up to ten gives valid times: a
    // count of 2 writes plays at 00:00 and 01:00. The comma goes before each record but the first.
    for (int i = 0; i < count; ++i)
        records += std::string(i ? "," : "") + "{\"at\":\"2026-12-24T0" + std::to_string(i) +
                   ":00:00\",\"mode\":\"quiz\",\"category\":0,\"test\":0,\"level\":0,"
                   "\"stars\":2,\"speed\":300,\"score\":600,\"seconds\":30}";
    return "{\"version\":1,\"days\":[],\"records\":[" + records + "]}";
}

class DailyGoalCelebrationTest : public level_testing::LevelScreenTest {
public:
    DailyGoalCelebrationTest() {
        engine::Clock::SetOverride(&TODAY);
        core::PlayHistory::Reset();
    }
    ~DailyGoalCelebrationTest() override {
        core::PlayHistory::Reset();
        engine::Clock::SetOverride(nullptr);
    }
};

TEST_F(DailyGoalCelebrationTest, OnlyThePlayThatMeetsTheGoalIsCelebrated) {
    // The goal is set to 3 below and each case adds one play: 1 before makes 2, still short; 2
    // before makes 3 and meets it; 3 before makes 4, past it.
    const struct {
        int before;
        bool celebrated;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        engine::Prefs::SetInt(menus::DailyGoal::GOAL_KEY, 3);
        core::PlayHistory::Reset();
        fixtures::WriteFile(game.saveDir() + "/" + core::PlayHistory::FILE_NAME,
                            PlaysThisMorning(c.before));
        // The harness keeps counting over the cases, so the sound is judged by how much its count
        // rises during this play.
        const int chimes = game.Plays("sounds/wheel_stop.wav");
        Start(1, 0, 0);
        Play("RRRRR");
        game.Advance(0.2f);
        EXPECT_EQ(game.Plays("sounds/wheel_stop.wav"), chimes + (c.celebrated ? 1 : 0));
        const bool toast = Shown("Canvas/Toast") &&
                           game.TextOf("Canvas/Toast/Text") == "Daily goal met! Streak: 1";
        EXPECT_EQ(toast, c.celebrated);
    }
}

}  // namespace
