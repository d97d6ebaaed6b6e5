/*
 * Plays quiz levels with simulated taps and time to check the phase that shows items to remember
 * before a question is asked. The fixture writes such phases into the booted catalogue and then
 * opens the level, so those edits must come after the boot and before the opening. The tests
 * advance the clock in chosen steps and read the level's items, answer buttons and countdown
 * texts, which all change when the phase ends. One test plays memory levels with the phases their
 * own catalogue gives them and follows the stars into the totals. The last one needs no level and
 * parses a short JSON catalogue.
 */
#include "quiz/MemorisePhase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CatalogueReader.h"
#include "drawing/DrawDisplayer.h"
#include "quiz/QuestionItemHolder.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

constexpr const char* COUNTDOWN = "Canvas/MemoriseCountdown";
// The countdown test runs through this length in two advances of one second and expects the texts
// "2" and "1", so a change here must be matched there.
constexpr float SECONDS = 2.0f;

// A level of the number sequences whose first two questions first show three pictures to remember.
class MemorisePhaseTest : public LevelScreenTest {
protected:
    // Boots, edits the catalogue in memory, then opens the edited level. The order matters: Data()
    // is read after the boot, and the level must find the phases when it starts.
    void StartWithMemorise(bool oneByOne) {
        Boot();
        // Taken by reference so that the edits land in the live catalogue. The indices 0, 1, 0
        // must stay the same as those passed to Open below.
        auto& questions = Data().tests[0].testItemData[1].levelDataList[0].completeQuestionList;
        // The first two questions have a phase.
        for (std::size_t q = 0; q < 2; ++q)
            questions[q].memorise = {{Item("sprites/quiz/a.svg"), Item("sprites/quiz/b.svg"),
                                      Item("sprites/quiz/c.svg")},
                                     SECONDS,
                                     oneByOne,
                                     150.0f,
                                     3};
        // Counts the question's own items, not the three pictures, so a test can tell when the
        // level has moved from one to the other.
        asked = questions[0].questionItems.size();
        Open(0, 1, 0);
        game.Advance(START_SCREEN);
    }
    static core::QuestionItemData Item(const std::string& sprite) { return {sprite, "", false}; }

    // Reads the sprite names from the holders' data, in list order. The phase and the question
    // fill the same list, so the result depends on when it is called.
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

// Follows one phase of 2 s: full at the start, half gone after 1 s, finished after 2 s with the
// question in its place.
TEST_F(MemorisePhaseTest, ShowsWhatToRememberUnderACountdownThenHidesItAndAsks) {
    StartWithMemorise(false);
    EXPECT_EQ(ShownSprites(), (std::vector<std::string>{"sprites/quiz/a.svg", "sprites/quiz/b.svg",
                                                        "sprites/quiz/c.svg"}));
    EXPECT_TRUE(Level().answerButtonObjects.empty());
    EXPECT_TRUE(Active(COUNTDOWN));
    EXPECT_EQ(TextOf(std::string(COUNTDOWN) + "/Seconds"), "2");
    EXPECT_EQ(TextOf(std::string(COUNTDOWN) + "/Label"), "Remember what you see");
    // The step text belongs to phases that show one item at a time; here all three are visible
    // together.
    EXPECT_FALSE(Active(std::string(COUNTDOWN) + "/Step"));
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
    // The same list now holds the question's items instead of the three pictures.
    EXPECT_EQ(Level().questionItemObjects.size(), asked);
    EXPECT_FALSE(Level().answerButtonObjects.empty());
    // The margin of 0.2 s allows for question time that passes within the advance that ended the
    // phase.
    EXPECT_GT(Level().timeRemaining, quiz::LevelController::QUESTION_TIME - 0.2f);

    // The question then plays as any other.
    game.Advance(GROWN);
    // The wait after the answer reaches into the second question, which also has a phase, so
    // IsRunning() must be true again.
    Answer(true, ICON + GROWN);
    EXPECT_EQ(Level().correctAnswersCount, 1);
    EXPECT_TRUE(Phase().IsRunning());
}

TEST_F(MemorisePhaseTest, ADrawingPadLeftOpenClosesWhenTheNextQuestionShowsWhatToRemember) {
    StartWithMemorise(false);
    // Passes the first phase and lets the question grow in, because the pencil button is not
    // active before that.
    game.Advance(SECONDS + GROWN);
    game.Click("Canvas/PencilButton");
    game.Advance(0.5f);
    ASSERT_TRUE(Level().memorisePhase->drawingPad->IsInDrawMode());
    // The question times out under the pad; the next one shows its items to remember.
    game.Advance(quiz::LevelController::QUESTION_TIME + ICON);
    ASSERT_TRUE(Phase().IsRunning());
    EXPECT_FALSE(Level().memorisePhase->drawingPad->IsInDrawMode());
    EXPECT_FALSE(Active("Canvas/PencilButton"));
}

// Watches the phase frame by frame, so an item shown out of turn, or beside another, is noticed.
TEST_F(MemorisePhaseTest, AOneByOnePhaseShowsItsItemsInTurn) {
    StartWithMemorise(true);
    std::vector<std::string> seen;
    while (Phase().IsRunning()) {
        const std::vector<std::string> shown = ShownSprites();
        ASSERT_EQ(shown.size(), 1u);
        // An item stays for many frames and is recorded only when it changes. This relies on
        // neighbouring items having different sprites.
        if (seen.empty() || seen.back() != shown[0]) {
            seen.push_back(shown[0]);
            // The size after the push is the step number: the second sprite makes it 2, and the
            // text must read "2 of 3".
            EXPECT_EQ(TextOf(std::string(COUNTDOWN) + "/Step"),
                      std::to_string(seen.size()) + " of 3");
        }
        game.Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"sprites/quiz/a.svg", "sprites/quiz/b.svg",
                                              "sprites/quiz/c.svg"}));
}

TEST_F(MemorisePhaseTest, TheCountdownStandsStillUnderThePausePanelAndInTheBackground) {
    StartWithMemorise(false);
    game.Advance(0.5f);
    game.Click("Canvas/TopBar/PauseBtn");
    // Read after the tap on the pause button, so that time spent on the tap itself is not mistaken
    // for a running countdown.
    const float left = Phase().SecondsLeft();
    game.Advance(3.0f);
    EXPECT_TRUE(Phase().IsRunning());
    EXPECT_FLOAT_EQ(Phase().SecondsLeft(), left);
    game.Click("Canvas/PausePan/Card/ResumeBtn");
    // Of the 2 s, about 0.5 and 0.6 are now used, which leaves the phase running for the
    // background check.
    game.Advance(0.6f);
    EXPECT_TRUE(Phase().IsRunning());
    EXPECT_LT(Phase().SecondsLeft(), left);

    const float beforeBackground = Phase().SecondsLeft();
    game.app().SetPaused(true);
    game.Advance(3.0f);
    EXPECT_FLOAT_EQ(Phase().SecondsLeft(), beforeBackground);
    game.app().SetPaused(false);
    game.Advance(0.6f);  // back, the level waits under its pause panel
    EXPECT_FLOAT_EQ(Phase().SecondsLeft(), beforeBackground);
    game.Click("Canvas/PausePan/Card/ResumeBtn");
    // A full phase length is more than what is left, so the phase must end within it.
    game.Advance(SECONDS);
    EXPECT_FALSE(Phase().IsRunning());
    EXPECT_FALSE(Level().answerButtonObjects.empty());
}

TEST_F(MemorisePhaseTest, AMemoryLevelPlaysThroughItsPhasesToStarsThatCountInTheTotals) {
    for (int test = 0; test < 3; ++test) {
        SCOPED_TRACE(test);
        Open(core::MEMORY_CATEGORY, test, 0);
        game.Advance(START_SCREEN);
        for (int q = 0; q < core::QUESTIONS_PER_LEVEL; ++q) {
            ASSERT_TRUE(Phase().IsRunning()) << "question " << q;
            EXPECT_TRUE(Level().answerButtonObjects.empty());
            // Waits on the phase itself, so the test does not depend on how long the catalogue
            // makes each one.
            ASSERT_TRUE(game.AdvanceUntil([&] { return !Phase().IsRunning(); }));
            game.Advance(GROWN);
            // The explanation is offered, as in the other explained categories.
            EXPECT_TRUE(Active("Canvas/HelpBar/ExplanationButton"));
            Answer(true, ICON + 0.1f);
        }
        game.Advance(1.0f);
        EXPECT_EQ(Saved(core::MEMORY_CATEGORY, test, 0).obtainedStars, 3);
        // The totals are read only after this call. With three stars per test they must grow to 3,
        // 6 and 9.
        Data().UpdateDataValues();
        EXPECT_EQ(
            Data().gameData.categoryDataSavedList[core::MEMORY_CATEGORY].categoryObtainedStars,
            3 * (test + 1));
        EXPECT_EQ(Data().gameData.totalObtainedStars, 3 * (test + 1));
    }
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
    // The first question has no "memorise" entry, which is valid: it raises no issue and gives a
    // phase that is not shown.
    EXPECT_FALSE(questions[0].memorise.IsShown());
    const core::MemorisePhaseData& memorise = questions[1].memorise;
    EXPECT_TRUE(memorise.IsShown());
    ASSERT_EQ(memorise.items.size(), 1u);
    EXPECT_EQ(memorise.items[0].questionSprite, "sprites/quiz/m.svg");
    EXPECT_FLOAT_EQ(memorise.seconds, 2.5f);
    EXPECT_TRUE(memorise.oneByOne);
    // No level is passed here, so the grid values 300 and 1 can come only from the question's own
    // phase.
    EXPECT_EQ(core::MemoriseGrid(nullptr, questions[1]).cellSize, 300.0f);
    EXPECT_EQ(core::MemoriseGrid(nullptr, questions[1]).perLine, 1);
}

}  // namespace
