#include "quiz/MemorisePhase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CatalogueReader.h"
#include "quiz/QuestionItemHolder.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

constexpr const char* COUNTDOWN = "Canvas/MemoriseCountdown";
constexpr float SECONDS = 2.0f;

// A level of the number sequences whose first question first shows three pictures to remember.
class MemorisePhaseTest : public LevelScreenTest {
protected:
    void StartWithMemorise(bool oneByOne) {
        Boot();
        core::CompleteQuestionData& question =
            Data().tests[0].testItemData[1].levelDataList[0].completeQuestionList[0];
        question.memorise = {
            {Item("sprites/quiz/a.svg"), Item("sprites/quiz/b.svg"), Item("sprites/quiz/c.svg")},
            SECONDS,
            oneByOne,
            150.0f,
            3};
        asked = question.questionItems.size();
        Open(0, 1, 0);
        game.Advance(START_SCREEN);
    }
    static core::QuestionItemData Item(const std::string& sprite) { return {sprite, "", false}; }

    std::vector<std::string> ShownSprites() {
        std::vector<std::string> sprites;
        for (engine::GameObject* item : Level().questionItemObjects)
            sprites.push_back(
                item->GetComponent<quiz::QuestionItemHolder>()->questionItemData.questionSprite);
        return sprites;
    }
    quiz::MemorisePhase& Phase() { return *Level().memorisePhase; }

    std::size_t asked = 0;
};

TEST_F(MemorisePhaseTest, ShowsWhatToRememberUnderACountdownThenHidesItAndAsks) {
    StartWithMemorise(false);
    EXPECT_EQ(ShownSprites(), (std::vector<std::string>{"sprites/quiz/a.svg", "sprites/quiz/b.svg",
                                                        "sprites/quiz/c.svg"}));
    EXPECT_TRUE(Level().answerButtonObjects.empty());
    EXPECT_TRUE(Active(COUNTDOWN));
    EXPECT_EQ(TextOf(std::string(COUNTDOWN) + "/Seconds"), "2");
    EXPECT_EQ(TextOf(std::string(COUNTDOWN) + "/Label"), "Remember what you see");
    // Neither help nor the drawing pad is offered while the player memorises.
    EXPECT_FALSE(Active("Canvas/HelpBar"));
    EXPECT_FALSE(Active("Canvas/PencilButton"));

    game.Advance(1.0f);
    EXPECT_EQ(TextOf(std::string(COUNTDOWN) + "/Seconds"), "1");
    // The question's clock waits for the question.
    EXPECT_FLOAT_EQ(Level().timeRemaining, quiz::LevelController::QUESTION_TIME);

    game.Advance(1.0f);
    EXPECT_FALSE(Phase().IsRunning());
    EXPECT_FALSE(Active(COUNTDOWN));
    EXPECT_TRUE(Active("Canvas/HelpBar"));
    EXPECT_TRUE(Active("Canvas/PencilButton"));
    EXPECT_EQ(Level().questionItemObjects.size(), asked);
    EXPECT_FALSE(Level().answerButtonObjects.empty());
    EXPECT_GT(Level().timeRemaining, quiz::LevelController::QUESTION_TIME - 0.2f);

    // The question then plays as any other, and the next one is asked at once.
    game.Advance(GROWN);
    Answer(true, ICON + GROWN);
    EXPECT_EQ(Level().correctAnswersCount, 1);
    EXPECT_FALSE(Active(COUNTDOWN));
    EXPECT_FALSE(Level().answerButtonObjects.empty());
}

TEST_F(MemorisePhaseTest, AOneByOnePhaseShowsItsItemsInTurn) {
    StartWithMemorise(true);
    std::vector<std::string> seen;
    while (Phase().IsRunning()) {
        const std::vector<std::string> shown = ShownSprites();
        ASSERT_EQ(shown.size(), 1u);
        if (seen.empty() || seen.back() != shown[0]) seen.push_back(shown[0]);
        game.Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"sprites/quiz/a.svg", "sprites/quiz/b.svg",
                                              "sprites/quiz/c.svg"}));
}

TEST_F(MemorisePhaseTest, TheCountdownStandsStillUnderThePausePanelAndInTheBackground) {
    StartWithMemorise(false);
    game.Advance(0.5f);
    game.Click("Canvas/TopBar/PauseBtn");
    const float left = Phase().SecondsLeft();
    game.Advance(3.0f);
    EXPECT_TRUE(Phase().IsRunning());
    EXPECT_FLOAT_EQ(Phase().SecondsLeft(), left);
    game.Click("Canvas/PausePan/Card/ResumeBtn");
    game.Advance(0.6f);
    EXPECT_TRUE(Phase().IsRunning());
    EXPECT_LT(Phase().SecondsLeft(), left);

    const float beforeBackground = Phase().SecondsLeft();
    game.app().SetPaused(true);
    game.Advance(3.0f);
    EXPECT_FLOAT_EQ(Phase().SecondsLeft(), beforeBackground);
    game.app().SetPaused(false);
    game.Advance(SECONDS);
    EXPECT_FALSE(Phase().IsRunning());
    EXPECT_FALSE(Level().answerButtonObjects.empty());
}

TEST_F(MemorisePhaseTest, TheMemorisePhaseIsReadFromTheCatalogueAndOptional) {
    std::vector<std::string> issues;
    const auto catalogue = core::ParseCatalogue(
        R"({"tests":[{"testItemData":[{"levelDataList":[{"completeQuestionList":[
            {"answers":[{"answerText":"1","isCorrect":true}]},
            {"memorise":{"items":[{"questionSprite":"sprites/quiz/m.svg"}],"seconds":2.5,
                         "oneByOne":true,"cellSize":300,"constraintCount":1}}]}]}]}]})",
        issues);
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(issues.empty());
    const auto& questions = (*catalogue)[0].testItemData[0].levelDataList[0].completeQuestionList;
    EXPECT_FALSE(questions[0].memorise.IsShown());
    const core::MemorisePhaseData& memorise = questions[1].memorise;
    EXPECT_TRUE(memorise.IsShown());
    ASSERT_EQ(memorise.items.size(), 1u);
    EXPECT_EQ(memorise.items[0].questionSprite, "sprites/quiz/m.svg");
    EXPECT_FLOAT_EQ(memorise.seconds, 2.5f);
    EXPECT_TRUE(memorise.oneByOne);
    EXPECT_EQ(core::MemoriseGrid(nullptr, questions[1]).cellSize, 300.0f);
    EXPECT_EQ(core::MemoriseGrid(nullptr, questions[1]).perLine, 1);
}

}  // namespace
