/*
 * Checks what the player sees after a miss: the right answer gets its mark while the correction
 * plays, and a time-out also shows a short message. The waits are placed inside and just after the
 * 0.75 s correction, so a change to that timing shifts what these tests see.
 */
#include "quiz/MissFeedback.h"

#include <gtest/gtest.h>

#include "quiz/AnswerButtonHolder.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

class MissFeedbackTest : public LevelScreenTest {
protected:
    // The answer buttons showing the right-answer mark.
    int Marked(bool correct) {
        // Tests activeInHierarchy, so a mark that is switched on under a hidden button does not
        // count.
        int marked = 0;
        for (engine::GameObject* button : Level().answerButtonObjects) {
            const auto* holder = button->GetComponent<quiz::AnswerButtonHolder>();
            if (holder->answerButtonData.isCorrect == correct &&
                holder->rightMark->activeInHierarchy())
                ++marked;
        }
        return marked;
    }
    float TimeUpScale() { return game.FindObject("Canvas/TimeUp")->rectTransform().localScale.x; }
};

TEST_F(MissFeedbackTest, AWrongAnswerOutlinesTheRightOneWhileTheIconPlays) {
    Start(2, 2, 0);
    Tap(Button(false)->gameObject());
    game.Advance(0.3f);
    EXPECT_EQ(Marked(true), 1);
    EXPECT_EQ(Marked(false), 0);
    EXPECT_EQ(TimeUpScale(), 0.0f);  // a wrong answer is not a time-out
    EXPECT_EQ(Level().currentQuestionIndex, 0);
    // The icon's timing is unchanged: the next question comes at 0.75 s, unmarked.
    game.Advance(0.5f);
    EXPECT_EQ(Level().currentQuestionIndex, 1);
    EXPECT_EQ(Marked(true), 0);
}

TEST_F(MissFeedbackTest, ARightAnswerMarksNothing) {
    Start(2, 2, 0);
    Tap(Button(true)->gameObject());
    game.Advance(0.3f);
    EXPECT_EQ(Marked(true), 0);
}

TEST_F(MissFeedbackTest, ATimeOutOutlinesTheRightAnswerAndSaysTimesUpBriefly) {
    Start(1, 0, 0);
    // With 0.05 s left the time-out falls early in the 0.3 s wait, so the checks see the
    // correction under way. The later 0.55 s makes 0.85 s in all, past its end at about 0.05 +
    // 0.75 = 0.80 s.
    Level().timeRemaining = 0.05f;
    game.Advance(0.3f);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(Marked(true), 1);
    EXPECT_EQ(TimeUpScale(), 1.0f);
    EXPECT_EQ(TextOf("Canvas/TimeUp/Text"), "Time's up!");
    game.Advance(0.55f);
    EXPECT_EQ(TimeUpScale(), 0.0f);
    EXPECT_EQ(Level().currentQuestionIndex, 1);
}

}  // namespace
