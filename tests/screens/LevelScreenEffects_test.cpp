/*
 * Exercises the helps and explanations of the level screen and checks what they do to the answer
 * buttons, the clock, the hearts and the score. Effects that involve chance are drawn many times
 * on one question, by calling the level directly, because the help bar would not sell them again.
 * The buttons are pooled and reused from question to question, so several tests go on to another
 * question and check that nothing of the last effect stays on them. After each action the game is
 * advanced long enough for the animation to end before scales and fills are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "quiz/Help.h"
#include "support/LevelScreenFixture.h"
#include "ui/Toast.h"

namespace {

using level_testing::LevelScreenTest;

// The share is the bar's fill, from 0 for empty to 1 for full, so it is read while the bar is
// growing as well as at its end.
float VoteOf(engine::GameObject* button) {
    return button->GetComponent<quiz::AnswerButtonHolder>()->voteFill->fillAmount;
}
bool IsCorrect(engine::GameObject* button) {
    return button->GetComponent<quiz::AnswerButtonHolder>()->answerButtonData.isCorrect;
}

// Many draws on one question call the level's own effect: the help bar sells it once a question.
TEST_F(LevelScreenTest, VoteSharesGiveTheRightAnswerTheLargestBarAndNeverAddUpPastTheWhole) {
    Start(1, 0, 0);
    for (int draw = 0; draw < 40; ++draw) {
        SCOPED_TRACE(draw);
        Level().OnVoteBtnClick();
        // The bars grow for half a second, so 0.6 s lets them reach their final shares before they
        // are added up.
        game.Advance(0.6f);
        float right = 0.0f, total = 0.0f, largestWrong = 0.0f;
        for (engine::GameObject* button : Level().answerButtonObjects) {
            const float share = VoteOf(button);
            total += share;
            if (IsCorrect(button)) {
                right = share;
                EXPECT_EQ(button->GetComponent<quiz::AnswerButtonHolder>()->voteFill->color,
                          quiz::AnswerButtonHolder::CORRECT_VOTE_COLOR);
            } else {
                largestWrong = std::max(largestWrong, share);
            }
        }
        // With at least 0.55 for the right answer and a total of at most 1, the wrong answers have
        // 0.45 or less between them, so none can overtake it.
        EXPECT_GE(right, 0.55f);
        EXPECT_LE(right, 0.89f);
        EXPECT_GT(right, largestWrong);
        // The small margin allows for rounding when the float shares are added.
        EXPECT_LE(total, 1.0f + 1e-4f);
    }
}

TEST_F(LevelScreenTest, AVoteBarGrowsOverHalfASecondAndANewQuestionEmptiesIt) {
    Start(1, 0, 0);
    game.Click("Canvas/HelpBar/VoteButton");
    // One frame is enough for the growth to begin but not to end, so the fill read next must be
    // below the final one.
    game.Frames(1);
    engine::GameObject* right = *std::find_if(Level().answerButtonObjects.begin(),
                                              Level().answerButtonObjects.end(), IsCorrect);
    const float early = VoteOf(right);
    game.Advance(0.6f);
    EXPECT_LT(early, VoteOf(right));
    Play("R");
    for (engine::GameObject* button : Level().answerButtonObjects)
        EXPECT_FLOAT_EQ(VoteOf(button), 0.0f);
}

// Many draws, as for the votes above.
TEST_F(LevelScreenTest, FiftyFiftyShrinksHalfTheButtonsAndNeverTheRightOne) {
    Start(1, 0, 0);
    for (int draw = 0; draw < 20; ++draw) {
        SCOPED_TRACE(draw);
        // Showing the question again brings back the buttons that the previous draw shrank, so
        // each draw starts from a full set.
        Level().ShowQuestion();
        game.Advance(GROWN);
        Level().OnFifityBtnClick();
        game.Advance(0.6f);
        std::size_t gone = 0;
        for (engine::GameObject* button : Level().answerButtonObjects) {
            const bool shrunk = button->rectTransform().localScale.x == 0.0f;
            gone += shrunk ? 1 : 0;
            if (IsCorrect(button)) {
                EXPECT_FALSE(shrunk);
            }
        }
        // Integer division rounds down: four buttons lose two, and five would also lose two and
        // keep three.
        EXPECT_EQ(gone, Level().answerButtonObjects.size() / 2);
    }
}

// Many draws, and a second one on the way to the next question, which no tap can reach.
TEST_F(LevelScreenTest,
       AFiftyFiftyBoughtWhileTheAnswersGrowInStillTakesHalfAwayAndStaysOnItsQuestion) {
    Start(1, 0, 0);
    const auto scales = [this] {
        std::vector<float> out;
        for (engine::GameObject* button : Level().answerButtonObjects)
            out.push_back(button->rectTransform().localScale.x);
        return out;
    };
    for (int draw = 0; draw < 10; ++draw) {
        SCOPED_TRACE(draw);
        Level().ShowQuestion();
        // The buttons are still growing when the fifty-fifty comes, so two animations want the
        // same scales. If the entrance won, the buttons taken away would grow back.
        game.Frames(1);  // the entrance has only begun
        Level().OnFifityBtnClick();
        game.Advance(1.0f);
        const std::vector<float> after = scales();
        // After a second the scales must be exactly 0 or 1. The two counts add up to the number of
        // buttons, so a button stuck halfway would fail one of them.
        EXPECT_EQ(std::count(after.begin(), after.end(), 0.0f),
                  static_cast<long>(after.size() / 2));
        EXPECT_EQ(std::count(after.begin(), after.end(), 1.0f),
                  static_cast<long>(after.size() - after.size() / 2));

        // The next question reuses the pooled buttons: none of them may be taken away.
        Level().OnFifityBtnClick();
        // No frame runs between the two calls, so the shrinking has only been asked for when the
        // buttons are shown again. It must not carry on and take them away.
        Level().ShowQuestion();
        game.Advance(1.0f);
        const std::vector<float> next = scales();
        EXPECT_EQ(std::count(next.begin(), next.end(), 1.0f), static_cast<long>(next.size()));
    }
}

TEST_F(LevelScreenTest, ASkipCountsAsARightAnswerWithTheTimeLeftAndSkippingTheLastEndsTheLevel) {
    Start(1, 0, 0);
    Play("RRRR", 20.0f);
    // The time left is set from within the click, so the skip counts exactly 12.5 s, with no frame
    // time taken off.
    game.Click("Canvas/HelpBar/SkipButton", [this] { Level().timeRemaining = 12.5f; });
    EXPECT_EQ(Level().correctAnswersCount, 5);
    // The speed adds up the time left at each right answer: four times 20 s is 80, and the skip's
    // 12.5 makes 92.5.
    EXPECT_FLOAT_EQ(Level().speed, 92.5f);
    EXPECT_FALSE(Level().IsLevelActive());
    // The skipped question was the last of five, so the level has ended and its clock must stand
    // still from here on.
    const float left = Level().timeRemaining;
    game.Advance(1.0f);
    EXPECT_FLOAT_EQ(Level().timeRemaining, left);
    EXPECT_TRUE(Shown("Canvas/EndLevelPan"));
}

TEST_F(LevelScreenTest, AFrozenOrExplainedQuestionKeepsItsTimeUntilTheFreezeEnds) {
    Start(1, 0, 0);
    quiz::Help& help = *quiz::Help::Instance();
    // The freeze is switched on directly, without buying it, and the level's own updates bring it
    // to an end.
    help.isTimeFrozen = true;
    const float left = Level().timeRemaining;
    game.Advance(10.0f);
    EXPECT_FLOAT_EQ(Level().timeRemaining, left);
    // Together with the 10 s above this makes 15.2 s, so the clock has run for about 0.2 s since
    // the freeze ended.
    game.Advance(5.2f);  // the 15 s freeze is over
    EXPECT_FALSE(help.isTimeFrozen);
    EXPECT_LT(Level().timeRemaining, left);
    help.explaining = true;
    const float explained = Level().timeRemaining;
    game.Advance(2.0f);
    EXPECT_FLOAT_EQ(Level().timeRemaining, explained);
    // Answering moves on to the next question, which must clear the explaining flag, or the clock
    // would stay stopped there too.
    Play("R");
    EXPECT_FALSE(help.explaining);
}

TEST_F(LevelScreenTest, AHeartComesBackOnlyWithinTheLimitOfTheQuestionReached) {
    Start(1, 0, 0);
    // Called directly for the verdict it returns, which decides whether the help bar charges.
    quiz::LevelHearts& hearts = *quiz::LevelHearts::Instance();
    // A reference to the toast's text, so each comparison below reads the message shown at that
    // moment.
    const std::string& toast = ui::Toast::Instance()->ToastDescription->text;
    EXPECT_FALSE(hearts.OnHeartsBtnClick());  // all three show
    EXPECT_EQ(toast, "Maximum number of Lives");
    Play("W");
    EXPECT_EQ(Hearts(), 2);
    EXPECT_TRUE(hearts.OnHeartsBtnClick());  // question 2: fewer than 4 show
    EXPECT_EQ(Hearts(), 3);
    // One more miss takes the hearts from 3 to 2, and the three answers lead from index 1 to index
    // 4. Two hearts were few enough to buy one on question 2, but on the last question they are
    // refused.
    Play("WRR");  // question 5 (index 4) reached with two hearts
    EXPECT_EQ(Level().currentQuestionIndex, 3 + 1);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_FALSE(hearts.OnHeartsBtnClick());
    EXPECT_EQ(toast, "You have enough Lives for now");
    EXPECT_EQ(Hearts(), 2);
}

}  // namespace

namespace {

TEST_F(LevelScreenTest, TheExplanationOfTheQuestionOnScreenComesFromTheLanguageFile) {
    Start(1, 0, 0);
    Play("R");
    // One right answer has led to question index 1, so the item must be the one at category 1,
    // test 0, level 0, question 1, the path followed by hand below.
    const core::ExplanationItem item = Level().FetchExplanationData();
    EXPECT_EQ(item.expIndex, 1);
    const core::ExplanationData& all = core::LocalizationManager::Instance()->GetExplanationData();
    const std::string& expected = all.categoryExplanations.at(1)
                                      .TestExplanations.at(0)
                                      .levelExplanations.at(0)
                                      .explanationItems.at(1)
                                      .explanationText;
    // Without this check two empty texts would pass as equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(item.explanationText, expected);

    Start(2, 0, 0);  // a category without explanations
    const core::ExplanationItem none = Level().FetchExplanationData();
    // A category without explanations gives an item with index 0 and no text, so callers can ask
    // for one without checking the category first.
    EXPECT_EQ(none.expIndex, 0);
    EXPECT_TRUE(none.explanationText.empty());
}

}  // namespace
