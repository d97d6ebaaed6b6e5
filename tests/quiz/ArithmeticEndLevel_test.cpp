/*
 * Plays arithmetic tests on the real level screen and checks the running score, the single clock
 * shared by all the questions, and the panel that ends a test. A test ends when the hearts are
 * gone or the clock runs out; from the panel the player can continue after a video, restart or go
 * back. The three ways out differ in what they keep: a continue keeps the score and count, a
 * restart clears them, and going back hands the selection to the next screen. Each right answer is
 * worth 12 points, which the expected scores build on.
 */
#include "quiz/ArithmeticEndLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "arithmetic/ArithmeticTestsLevelManager.h"
#include "core/SaveJson.h"
#include "core/Serializer.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "quiz/QuestionItemHolder.h"
#include "support/FixtureData.h"
#include "support/LevelScreenFixture.h"
#include "ui/KeyboardFocus.h"

namespace {

constexpr const char* PANEL = "Canvas/ArithmeticEndLevel";
constexpr const char* PANEL_SCORE = "Canvas/ArithmeticEndLevel/Card/Score";
constexpr const char* SCORE = "Canvas/ScorePill/Score";
constexpr float PANEL_SHOWN = 2.6f;  // the icon, the pop-in and the count of the score
// Long enough for the panel to have closed, yet short enough that after a restart the start screen
// is still up.
constexpr float PANEL_CLOSED = 1.0f;

// The level screen playing an arithmetic test, seeded, past its start screen.
class ArithmeticTest : public level_testing::LevelScreenTest {
public:
    // The seed is global to the process, so it is cleared here for the tests that follow. A
    // destructor also runs when a failed ASSERT leaves the test body early.
    ~ArithmeticTest() override { engine::Random::ClearGlobalSeed(); }

protected:
    void StartTest(int test = 0) {
        // Seeded before the screen starts, so that the questions drawn from then on are the same
        // in each run.
        engine::Random::SetGlobalSeed(3);
        Start(core::ARITHMETIC_CATEGORY, test, 0);
    }
    // `rights` right answers, then wrong ones until the hearts are gone and the panel shows.
    void EndWith(int rights) {
        for (int i = 0; i < rights; ++i) Answer(true, ICON + GROWN);
        while (Hearts() > 1) Answer(false, ICON + GROWN);
        // The loop stops at one heart, so with three hearts it gives two wrong answers and this is
        // the third. It is kept apart because it brings up the panel, which takes longer than the
        // next question.
        Answer(false, PANEL_SHOWN);
    }
    // Reads the best score in memory; whether it also reaches the file is checked separately
    // through the saved state.
    int SavedBest(int test) {
        return Data().gameData.arithmeticData[static_cast<std::size_t>(test)].score;
    }
};

TEST_F(ArithmeticTest, RightAnswersCountTheScoreUpWhileOneClockRunsAcrossTheQuestions) {
    StartTest();
    EXPECT_EQ(Level().timeLimit, 120.0f);
    EXPECT_EQ(TextOf(SCORE), "0");
    Answer(true, 1.0f + GROWN);
    EXPECT_EQ(TextOf(SCORE), "12");
    // The clock is read after the second question has appeared. A clock reset for each question
    // would still be close to 120 here.
    const float left = Level().timeRemaining;
    EXPECT_LT(left, 120.0f - 1.0f) << "the second question did not reset the clock";
    Answer(true, 0.5f);
    // Half a second after the answer the label must be between the old 12 and the new 24, which
    // shows that it counts up and does not jump. It has arrived by 1.1 s.
    const int halfway = std::stoi(TextOf(SCORE));
    EXPECT_GT(halfway, 12);
    EXPECT_LT(halfway, 24);
    game.Advance(0.6f);
    EXPECT_EQ(TextOf(SCORE), "24");
    EXPECT_EQ(Level().currentQuestionIndex, 2);
}

// One row of the table: the best score stored before the test is played and the one expected after
// it.
struct Best {
    int savedBefore;
    int savedAfter;
};

class BestScores : public ArithmeticTest, public ::testing::WithParamInterface<Best> {};

TEST_P(BestScores, SevenRightAnswersEndWith84AndOnlyABetterScoreReplacesTheBest) {
    StartTest(2);
    // The index must match the test started above, since each arithmetic test keeps a best score
    // of its own.
    Data().gameData.arithmeticData[2].score = GetParam().savedBefore;
    EndWith(7);
    EXPECT_TRUE(Shown(PANEL));
    // Seven right answers at 12 points each give 84, the figure that the table of saved scores is
    // built around.
    EXPECT_EQ(TextOf(PANEL_SCORE), "84");
    EXPECT_EQ(SavedBest(2), GetParam().savedAfter);
    EXPECT_EQ(TextOf("Canvas/ArithmeticEndLevel/Card/Best"),
              "Best score: " + std::to_string(GetParam().savedAfter));
    EXPECT_EQ(Level().correctAnswersCount, 7);

    // The best reaches the save file when the game goes to the background.
    game.app().SetPaused(true);
    const core::GameData saved = fixtures::SavedState(game.saveDir());
    EXPECT_EQ(saved.arithmeticData[2].score, GetParam().savedAfter);
}

// The rows surround 84: no score yet, one point below, a tie and a higher best. 83 must give way,
// while 120 must survive.
INSTANTIATE_TEST_SUITE_P(Arithmetic, BestScores,
                         ::testing::Values(Best{0, 84}, Best{83, 84}, Best{84, 84},
                                           Best{120, 120}));

TEST_F(ArithmeticTest, AFinishedVideoContinuesTheSameTestOnAFreshQuestionWithAFullClock) {
    StartTest();
    EndWith(2);
    // Remembered while the panel is up; the continue must move one past this question, whose
    // answer has already been shown.
    const int question = Level().currentQuestionIndex;
    game.Click("Canvas/ArithmeticEndLevel/Card/ContinueBtn");
    // An ASSERT, because the steps below finish the video and mean nothing if none is showing.
    ASSERT_TRUE(game.ads().rewardedVideoShowing());
    EXPECT_TRUE(Shown(PANEL)) << "the panel waits for the video";
    game.ads().FinishRewardedVideo();
    game.Advance(PANEL_CLOSED);
    EXPECT_FALSE(Shown(PANEL));
    EXPECT_TRUE(Level().IsLevelActive());
    EXPECT_EQ(Level().currentQuestionIndex, question + 1) << "not the missed one, answer shown";
    for (const engine::GameObject* button : Level().answerButtonObjects)
        EXPECT_FALSE(button->Find("RightMark")->activeSelf());
    EXPECT_EQ(Level().correctAnswersCount, 2);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(Level().timeLimit, 120.0f);
    // Not an exact 120, because play has resumed during the wait for the panel to close and the
    // clock has already begun to run.
    EXPECT_GT(Level().timeRemaining, 119.0f);
    Answer(true, 1.2f);
    // Two right answers before the video and one after it: 3 times 12 is 36.
    EXPECT_EQ(TextOf(SCORE), "36") << "the score goes on from where it was";
}

TEST_F(ArithmeticTest, AVideoThatFailsOrIsClosedEarlyLeavesThePanelOpenWithItsScore) {
    StartTest();
    EndWith(1);
    // First half: loads no longer complete by themselves and this one fails, so the click finds no
    // video and gives a toast.
    game.ads().SetLoadsCompleteAtOnce(false);
    game.ads().FailRewardedLoad("no fill");
    game.Click("Canvas/ArithmeticEndLevel/Card/ContinueBtn");
    game.Advance(0.5f);
    EXPECT_TRUE(Shown(PANEL));
    EXPECT_EQ(TextOf("Canvas/Toast/Text"), "No video available right now");

    // Second half: loading works again and the video does start, but it is closed before its end,
    // which must earn nothing.
    game.ads().SetLoadsCompleteAtOnce(true);
    game.ads().CompleteLoads();
    game.Advance(1.5f);
    game.Click("Canvas/ArithmeticEndLevel/Card/ContinueBtn");
    ASSERT_TRUE(game.ads().rewardedVideoShowing());
    game.ads().CloseRewardedVideo();
    game.Advance(PANEL_CLOSED);
    EXPECT_TRUE(Shown(PANEL));
    EXPECT_EQ(TextOf(PANEL_SCORE), "12");
    EXPECT_FALSE(Level().IsLevelActive());
}

TEST_F(ArithmeticTest, ARestartFromThePauseKeepsTheTimeLeftButStartsTheCountAgain) {
    StartTest();
    Answer(true, ICON + GROWN);
    game.Advance(5.0f);
    game.Click("Canvas/TopBar/PauseBtn");
    game.Advance(0.6f);
    game.Click("Canvas/PausePan/Card/RestartBtn");
    game.Advance(PANEL_CLOSED + START_SCREEN + GROWN);
    EXPECT_TRUE(Level().IsLevelActive());
    EXPECT_EQ(Level().currentQuestionIndex, 0);
    EXPECT_EQ(Level().correctAnswersCount, 0);
    EXPECT_EQ(TextOf(SCORE), "0");
    // Five seconds of play and the waits around them use up more than 6 s. A refilled clock would
    // still be above 114 at this point, unlike after a restart from the end panel, which does
    // refill it.
    EXPECT_LT(Level().timeRemaining, 120.0f - 6.0f) << "the seconds left were kept";
}

// Restart is the panel's main action (the video is the player's choice, never Enter's):
// a click, Enter with no ring and the first Tab stop all start again.
enum class RestartBy { Click, Enter, FirstTabStop };
// Runs the same test body once for each way of restarting, with GetParam naming the way.
class EndPanelRestart : public ArithmeticTest, public ::testing::WithParamInterface<RestartBy> {};

TEST_P(EndPanelRestart, StartsAgainWithAFullClock) {
    StartTest();
    EndWith(3);
    if (GetParam() == RestartBy::Click) game.Click("Canvas/ArithmeticEndLevel/Card/RestartBtn");
    if (GetParam() == RestartBy::FirstTabStop) {
        game.PressKey(engine::Key::Tab);
        const ui::KeyboardFocus* keys = ui::KeyboardFocus::Instance();
        // Guards the line below, which would otherwise dereference a null pointer when nothing has
        // the focus.
        ASSERT_TRUE(keys && keys->focused());
        EXPECT_EQ(keys->focused()->gameObject().name(), "RestartBtn");
    }
    // Both keyboard ways end in Enter: one with no ring on screen, the other after Tab has put the
    // ring on the restart button.
    if (GetParam() != RestartBy::Click) game.PressKey(engine::Key::Enter);
    game.Advance(PANEL_CLOSED);
    EXPECT_FALSE(Shown(PANEL));
    // Checked while the start screen is still up and the clock stands, so the comparison can be
    // exact.
    EXPECT_EQ(Level().timeRemaining, 120.0f) << "the closing gave a full clock";
    EXPECT_EQ(Hearts(), 3);
    game.Advance(START_SCREEN + GROWN);
    EXPECT_TRUE(Level().IsLevelActive());
    EXPECT_EQ(Level().currentQuestionIndex, 0);
    EXPECT_EQ(Level().correctAnswersCount, 0);
    EXPECT_EQ(TextOf(SCORE), "0");
}
INSTANTIATE_TEST_SUITE_P(Arithmetic, EndPanelRestart,
                         ::testing::Values(RestartBy::Click, RestartBy::Enter,
                                           RestartBy::FirstTabStop));

TEST_F(ArithmeticTest, TheBackKeyOnTheEndPanelLeavesForTheTestsList) {
    StartTest(4);
    EndWith(0);
    game.PressBack();
    // Checked straight after the key with no time advanced: the back key leaves the screen at once
    // and does not spend itself on closing the panel.
    EXPECT_TRUE(Shown(PANEL)) << "the panel does not close first";
    game.Advance(0.5f);
    EXPECT_EQ(game.scene().currentScreen(), screens::SELECTION);
    // These three fields are what the selection screen reads to reopen the right list when the
    // player comes back.
    EXPECT_TRUE(Data().fromLevel);
    EXPECT_EQ(Data().clickedCategoryIndex, core::ARITHMETIC_CATEGORY);
    EXPECT_EQ(Data().clickedTestIndex, 4);
}

TEST_F(ArithmeticTest, TheClockRunningOutCostsAHeartAndEndsTheTest) {
    StartTest();
    Answer(true, ICON + GROWN);
    // Set by hand to spare the test two minutes of play; the 0.5 s below then carries the clock
    // past zero.
    Level().timeRemaining = 0.3f;
    game.Advance(0.5f);
    // Running out of time takes one heart, yet the test ends with two left. With wrong answers it
    // ends when the last one goes.
    EXPECT_EQ(Hearts(), 2);
    game.Advance(ICON + PANEL_SHOWN);
    EXPECT_TRUE(Shown(PANEL));
    EXPECT_EQ(TextOf(PANEL_SCORE), "12");
}

TEST_F(ArithmeticTest, ASkipCountsAsARightAnswerOnTheScoreLabel) {
    StartTest();
    game.Click("Canvas/HelpBar/SkipButton");
    game.Advance(1.0f + GROWN);
    EXPECT_EQ(Level().correctAnswersCount, 1);
    EXPECT_EQ(TextOf(SCORE), "12");
}

// Late questions: three operands, products up to six digits, four-digit negative answers.
TEST_F(ArithmeticTest, LongNumbersShrinkToFitTheirCells) {
    for (const int test : {1, 3}) {
        StartTest(test);
        // Jumps ahead to where the operands are long; the eight answers below then check one new
        // question each.
        Level().currentQuestionIndex = 64;
        for (int question = 0; question < 8; ++question) {
            Answer(true, ICON + GROWN);
            std::vector<engine::Text*> labels;
            for (engine::GameObject* item : Level().questionItemObjects)
                labels.push_back(item->GetComponent<quiz::QuestionItemHolder>()->questionItemText);
            for (engine::GameObject* button : Level().answerButtonObjects)
                labels.push_back(
                    button->GetComponent<quiz::AnswerButtonHolder>()->answerButtonText);
            // Question cells and answer buttons together must make eleven, so a missing label
            // fails here and does not go unmeasured.
            ASSERT_EQ(labels.size(), 11u);
            for (const engine::Text* label : labels)
                EXPECT_LE(label->PreferredWidth(), label->gameObject().rectTransform().Size().x)
                    << '"' << label->text << "\" overflows its cell";
        }
    }
}

}  // namespace
