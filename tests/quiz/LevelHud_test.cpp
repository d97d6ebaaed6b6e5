/*
 * Reads the texts around a level question: the instruction, the level and question counter, and
 * the seconds on the timer disk. Open leaves the start screen up, while Start goes on to the first
 * question, so tests of the start itself use Open and advance by hand.
 */
#include "quiz/LevelHud.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "screens/Theme.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

constexpr const char* SECONDS = "Canvas/TopBar/TimerDisk/Face/Seconds";

class LevelHudTest : public LevelScreenTest {
protected:
    engine::Color SecondsColor() { return game.Find<engine::Text>(SECONDS)->color; }
};

TEST_F(LevelHudTest, EveryTestSaysWhatToDoOnTheStartScreenAndAboveTheQuestions) {
    const struct {
        int category, test;
        const char* instruction;
    } cases[] = {
        {0, 0, "Find the odd one out"},
        {2, 2, "Which square has a different shade?"},
        {1, 0, "Which number completes the grid?"},
        {3, 0, "What is the result of the addition?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instruction);
        Open(c.category, c.test, 0);
        game.Frames(1);
        EXPECT_EQ(TextOf("Canvas/LevelStartScreen/Instruction"), c.instruction);
        game.Advance(START_SCREEN + GROWN);
        EXPECT_TRUE(Active("Canvas/Instruction"));
        EXPECT_EQ(TextOf("Canvas/Instruction"), c.instruction);
        // It stays for the whole level.
        if (c.category != 3) Play("RR");
        EXPECT_EQ(TextOf("Canvas/Instruction"), c.instruction);
    }
}

TEST_F(LevelHudTest, TheCounterNamesTheLevelAndTheQuestionInTheLanguageShown) {
    Start(1, 0, 2);
    // The third argument counts levels from zero, so 2 reads as Level 3.
    EXPECT_EQ(TextOf("Canvas/Counter"), "Level 3 · 1/5");
    Play("R");
    EXPECT_EQ(TextOf("Canvas/Counter"), "Level 3 · 2/5");
    // One wrong and one right answer each move on by a question, so 2/5 becomes 4/5.
    Play("WR");
    EXPECT_EQ(TextOf("Canvas/Counter"), "Level 3 · 4/5");

    // The language changes before the next Start, so the new screen builds its texts in French.
    ASSERT_TRUE(core::LocalizationManager::Instance()->SwitchLanguage(false));
    Start(2, 2, 0);
    EXPECT_EQ(TextOf("Canvas/Counter"), "Niveau 1 · 1/5");
    EXPECT_EQ(TextOf("Canvas/Instruction"), "Quel carré a une nuance différente\u00a0?");
}

TEST_F(LevelHudTest, TheDiskShowsSixtyAtTheStartAndCountsDownInWholeSeconds) {
    Open(1, 0, 0);
    game.Advance(START_SCREEN);
    EXPECT_EQ(TextOf(SECONDS), "60");
    EXPECT_EQ(SecondsColor(), theme::TEXT_DARK);
    game.Advance(1.0f);
    EXPECT_EQ(TextOf(SECONDS), "59");
    // The seconds are rounded up: 10.5 shows 11, and 0.6 s later about 9.9 shows 10. The colour
    // changes at that same step, so the frame showing 11 must still be dark.
    Level().timeRemaining = 10.5f;
    game.Frames(1);
    EXPECT_EQ(TextOf(SECONDS), "11");
    EXPECT_EQ(SecondsColor(), theme::TEXT_DARK);
    game.Advance(0.6f);
    EXPECT_EQ(TextOf(SECONDS), "10");
    EXPECT_EQ(SecondsColor(), theme::DANGER);
    // A new question starts again from sixty.
    Play("R");
    EXPECT_EQ(TextOf(SECONDS), "60");
    EXPECT_EQ(SecondsColor(), theme::TEXT_DARK);
}

TEST_F(LevelHudTest, AnArithmeticTestCountsItsTwoMinutesAndHasNoLevelCounter) {
    Start(3, 0, 0);
    // This category runs on 120 s for the test instead of 60 s for a question.
    EXPECT_EQ(TextOf(SECONDS), "120");
    EXPECT_FALSE(Active("Canvas/Counter"));
}

}  // namespace
