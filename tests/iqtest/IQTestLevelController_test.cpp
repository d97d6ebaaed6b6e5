/*
 * Plays the IQ test screen as a player would: opening a test, choosing and changing answers,
 * paging between questions and submitting. A tap updates the answer's own record, its highlight
 * and the level's list of right answers, and the tests check that these agree after each change.
 * The answer helpers refer to the question on display, so paging changes what they return. Waits
 * after a tap let the highlight finish fading.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "support/IQTestScreenFixture.h"

namespace {

using iq_testing::IQTestScreenTest;

class IQTestFlowTest : public IQTestScreenTest {
protected:
    // Counts flags rather than taps, so changing an answer back and forth cannot add up.
    int RightCount() {
        return static_cast<int>(
            std::count(Level().correctAnswers.begin(), Level().correctAnswers.end(), true));
    }
};

TEST_F(IQTestFlowTest, TheFirstQuestionOpensWithItsTextPicturesAndAnswers) {
    Open();
    EXPECT_EQ(TextOf("Canvas/Question/Text"), "Question 1: which figure comes next?");
    EXPECT_EQ(Level().spawnedQuestionItems.size(), 9u);
    EXPECT_EQ(Level().spawnedAnswerButtons.size(), 6u);
    EXPECT_EQ(TextOf("Canvas/BottomBar/Page"), "1");
    EXPECT_EQ(TextOf("Canvas/BottomBar/Count"), "/ 40");
    EXPECT_FALSE(game.Find<engine::Button>("Canvas/BottomBar/PreviousButton")->interactable);
    EXPECT_TRUE(game.Find<engine::Button>("Canvas/BottomBar/NextButton")->interactable);
    EXPECT_EQ(Answer(0).answerImage->sprite, fixtures::IQPicture(7));
}

TEST_F(IQTestFlowTest, AChangedAnswerCountsOnlyItsLastChoice) {
    Open();
    TapAnswer(WrongAnswer());
    TapAnswer(RightAnswer());  // question 1: wrong, then right
    Next();
    TapAnswer(RightAnswer());
    TapAnswer(WrongAnswer());  // question 2: right, then wrong
    Next();
    TapAnswer(RightAnswer());
    TapAnswer(RightAnswer());  // question 3: the same answer twice stays chosen
    // Questions 1 and 3 ended on the right answer and question 2 did not, hence 2 here and 2 * 4 =
    // 8 as the score below.
    EXPECT_EQ(RightCount(), 2);
    // Read straight after the tap, to show that the highlight does not jump to its final 0.3.
    EXPECT_LT(Highlight(RightAnswer()), 0.29f);  // fading in
    game.Advance(0.4f);
    EXPECT_NEAR(Highlight(RightAnswer()), 0.3f, 0.01f);
    Submit();
    game.Advance(RESULTS_SHOWN);
    EXPECT_EQ(Saved().IQ, 8);
    EXPECT_EQ(TextOf("Canvas/IQTestEndLevelMenu/Card/Score/Value"), "8");
}

TEST_F(IQTestFlowTest, PagingAwayAndBackShowsTheChoiceAndAnotherChoiceClearsIt) {
    Open();
    Next();
    Next();  // question 3
    // Kept in a variable because WrongAnswer would speak of another question once the page has
    // changed.
    const int chosen = WrongAnswer();
    TapAnswer(chosen);
    game.Advance(0.4f);
    Next();
    EXPECT_EQ(TextOf("Canvas/BottomBar/Page"), "4");
    for (int i = 0; i < AnswerCount(); ++i) {
        EXPECT_FLOAT_EQ(Highlight(i), 0.0f) << i;
        EXPECT_FALSE(Marked(i)) << i;
    }
    Previous();
    // Pages count from 0, so this is question 3 again. The checks below mean nothing on another
    // page.
    ASSERT_EQ(Page(), 2);
    for (int i = 0; i < AnswerCount(); ++i) {
        EXPECT_NEAR(Highlight(i), i == chosen ? 0.3f : 0.0f, 0.01f) << i;
        EXPECT_EQ(Marked(i), i == chosen) << i;
    }

    TapAnswer(RightAnswer());
    game.Advance(0.4f);
    EXPECT_FLOAT_EQ(Highlight(chosen), 0.0f);
    EXPECT_NEAR(Highlight(RightAnswer()), 0.3f, 0.01f);
    EXPECT_FALSE(Marked(chosen));
    EXPECT_TRUE(Marked(RightAnswer()));
    // The record must be cleared along with the highlight, or the old choice would come back on
    // the next visit to this page.
    EXPECT_FALSE(Answer(chosen).iQTestAnswerButtonData->isSelected);
    EXPECT_EQ(RightCount(), 1);
}

TEST_F(IQTestFlowTest, PagingStopsAtTheFirstAndTheLastQuestion) {
    Open();
    auto& pages = *Level().pageIndicator;
    Previous();
    EXPECT_EQ(Page(), 0);
    // 39 steps lead from the first question to the last of 40, so the other six must have no
    // effect.
    for (int i = 0; i < 45; ++i) Next();
    EXPECT_EQ(Page(), 39);
    EXPECT_EQ(TextOf("Canvas/BottomBar/Page"), "40");
    EXPECT_FALSE(pages.nextBtn->interactable);
    EXPECT_TRUE(pages.previousBtn->interactable);
    Next();  // one more tap on the greyed button
    EXPECT_EQ(Page(), 39);
}

TEST_F(IQTestFlowTest, ASecondRunOfTheSameTestStartsWithNoAnswerChosen) {
    Open();
    TapAnswer(RightAnswer());
    Next();
    TapAnswer(RightAnswer());
    Open();  // the same test again, its records shared with the first run
    EXPECT_EQ(RightCount(), 0);
    for (int i = 0; i < AnswerCount(); ++i) EXPECT_FLOAT_EQ(Highlight(i), 0.0f) << i;
    // The second question was answered too. Clearing only the page on display would leave its
    // choice behind.
    Next();
    for (int i = 0; i < AnswerCount(); ++i)
        EXPECT_FALSE(Answer(i).iQTestAnswerButtonData->isSelected) << i;
}

TEST_F(IQTestFlowTest, TheTestTakesTheColoursOfItsTheme) {
    // Index 1 is the second test, not the one the other tests open by default.
    Open(1);
    const auto* gradient = game.Find<engine::Gradient>("Canvas/Background");
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->color1, (engine::Color{0x26, 0xA6, 0x9A, 0xFF}));
    EXPECT_EQ(gradient->color2, (engine::Color{0x00, 0x69, 0x5C, 0xFF}));
}

}  // namespace
