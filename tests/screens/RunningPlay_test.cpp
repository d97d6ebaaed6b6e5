// What a running level or test keeps: its clock stands still while the game is in the background
// (the platform's pause), and no back key or home button throws it away without asking.

#include <gtest/gtest.h>

#include <string>

#include "core/ScreenIndex.h"
#include "iqtest/IQTestTimer.h"
#include "support/IQTestScreenFixture.h"
#include "support/LevelScreenFixture.h"

namespace {

// Seconds spent in the background, long enough that a clock still running would clearly show it.
constexpr float AWAY = 60.0f;
constexpr float PANEL_SHOWN = 0.4f;

struct PlayedLevel {
    const char* name;
    int category;
};
const PlayedLevel LEVELS[] = {{"a quiz level", 1},
                              {"an arithmetic test", core::ARITHMETIC_CATEGORY}};

// Runs each test on a quiz level and on an arithmetic test, which share the level screen and so
// must pause and resume alike.
class RunningLevelTest : public level_testing::LevelScreenTest,
                         public ::testing::WithParamInterface<PlayedLevel> {};

TEST_P(RunningLevelTest, TheClockStandsStillInTheBackgroundAndThePausePanelWaitsOnReturn) {
    Start(GetParam().category, 0, 0);
    const float before = Level().timeRemaining;
    // Time is still advanced while the app is paused, so an unchanged clock shows that the pause
    // holds it, not that no time went by.
    game.app().SetPaused(true);
    game.Advance(AWAY);
    EXPECT_FLOAT_EQ(Level().timeRemaining, before);
    EXPECT_EQ(Hearts(), 3) << "no time-out while away";

    game.app().SetPaused(false);
    game.Advance(PANEL_SHOWN);
    EXPECT_TRUE(Shown("Canvas/PausePan"));
    // Coming back does not restart play: the level stays inactive behind the pause panel until
    // Resume is clicked.
    EXPECT_FALSE(Level().isLevelActive);
    game.Click("Canvas/PausePan/Card/ResumeBtn");
    game.Advance(1.0f);
    EXPECT_TRUE(Level().isLevelActive);
    // Closing the panel uses up part of the second, so only a loss of more than 0.3 seconds is
    // asked for.
    EXPECT_LT(Level().timeRemaining, before - 0.3f) << "the clock goes on once resumed";
}

TEST_P(RunningLevelTest, TheBackKeyPausesAndASecondOneResumes) {
    Start(GetParam().category, 0, 0);
    // One right answer, followed by the wait for the next question, gives the level some progress
    // that pausing and resuming must preserve.
    Answer(true, ICON + GROWN);
    game.PressBack();
    game.Advance(PANEL_SHOWN);
    EXPECT_EQ(game.scene().currentScreen(), core::LEVEL);
    EXPECT_TRUE(Shown("Canvas/PausePan"));
    const float paused = Level().timeRemaining;
    game.Advance(2.0f);
    EXPECT_FLOAT_EQ(Level().timeRemaining, paused);

    game.PressBack();
    game.Advance(PANEL_SHOWN + 0.2f);
    EXPECT_FALSE(Shown("Canvas/PausePan"));
    EXPECT_TRUE(Level().isLevelActive);
    EXPECT_EQ(Level().correctAnswersCount, 1) << "the level went on where it was";
    EXPECT_EQ(game.scene().currentScreen(), core::LEVEL);
}

TEST_P(RunningLevelTest, TheBackKeyLeavesFromTheStartScreenBeforeAnythingIsPlayed) {
    // Open stops at the start screen, where Start would go on into play. With nothing to lose yet,
    // the back key leaves at once and no pause panel appears.
    Open(GetParam().category, 0, 0);
    game.Advance(0.5f);
    ASSERT_TRUE(Active("Canvas/LevelStartScreen"));
    game.PressBack();
    game.Advance(0.5f);
    EXPECT_EQ(game.scene().currentScreen(), core::SELECTION);
}

INSTANTIATE_TEST_SUITE_P(Modes, RunningLevelTest, ::testing::ValuesIn(LEVELS),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the spaced names in LEVELS cannot serve and the category
                             // picks one.
                             return std::string(info.param.category == 1 ? "Quiz" : "Arithmetic");
                         });

class RunningIQTest : public iq_testing::IQTestScreenTest {
protected:
    float Left() { return Level().testTimer->timeRemaining; }
    static constexpr const char* LEAVE = "Canvas/LeaveDialog";
};

// Unlike a level, the IQ test goes on by itself after the pause: one second after the return the
// countdown is one second lower, give or take a tenth.
TEST_F(RunningIQTest, TheCountdownStandsStillInTheBackground) {
    Open();
    const float before = Left();
    game.app().SetPaused(true);
    game.Advance(AWAY + 1.0f);
    EXPECT_FLOAT_EQ(Left(), before);
    game.app().SetPaused(false);
    game.Advance(1.0f);
    EXPECT_NEAR(Left(), before - 1.0f, 0.1f);
}

struct LeaveWay {
    const char* name;
    bool homeButton;  // else the back key
};
class IQLeaveTest : public RunningIQTest, public ::testing::WithParamInterface<LeaveWay> {
protected:
    // Returns only once the dialog has had time to appear, so the caller can press a key or click
    // in it at once.
    void AskToLeave() {
        if (GetParam().homeButton) {
            game.Click("Canvas/TopBar/HomeButton");
        } else {
            game.PressBack();
        }
        game.Advance(PANEL_SHOWN);
    }
};

// Asks three times in one run. Enter and the back key both close the dialog and keep the test, so
// the next request starts from a running test; only the confirm button leaves for the main menu.
TEST_P(IQLeaveTest, LeavingARunningTestAsksWithStayAsTheDefault) {
    Open();
    // Gives the test an answer to lose; it must still be selected after the first stay.
    TapAnswer(RightAnswer());
    AskToLeave();
    ASSERT_TRUE(Shown(LEAVE));
    EXPECT_EQ(TextOf(std::string(LEAVE) + "/Text"), "Leave the test? Your answers will be lost");
    game.PressKey(engine::Key::Enter);  // no ring: the default
    game.Advance(PANEL_SHOWN);
    EXPECT_FALSE(Shown(LEAVE));
    EXPECT_EQ(game.scene().currentScreen(), core::IQ_TEST);
    EXPECT_TRUE(Answer(RightAnswer()).iQTestAnswerButtonData->isSelected);

    AskToLeave();
    // In the BackKey runs the same key opens the dialog and then closes it, so a second press must
    // never count as a yes.
    game.PressBack();  // the back key stays too
    game.Advance(PANEL_SHOWN);
    EXPECT_FALSE(Shown(LEAVE));
    EXPECT_EQ(game.scene().currentScreen(), core::IQ_TEST);

    AskToLeave();
    game.Click(std::string(LEAVE) + "/ConfirmButton");
    game.Advance(0.5f);
    EXPECT_EQ(game.scene().currentScreen(), core::MAIN_MENU);
}

INSTANTIATE_TEST_SUITE_P(Ways, IQLeaveTest,
                         ::testing::Values(LeaveWay{"HomeButton", true},
                                           LeaveWay{"BackKey", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the results menu is up there are no answers left to lose, so its exit button leaves without
// the dialog.
TEST_F(RunningIQTest, AFinishedTestIsLeftWithoutAQuestion) {
    Open();
    Play(3);
    game.Click("Canvas/IQTestEndLevelMenu/Card/ExitBtn");
    game.Advance(0.5f);
    EXPECT_FALSE(Shown(LEAVE));
    EXPECT_NE(game.scene().currentScreen(), core::IQ_TEST);
}

}  // namespace
