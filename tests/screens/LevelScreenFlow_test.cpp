/*
 * Follows a level from its start screen through its questions to the results, the pause panel or
 * the selection screen, and checks that the clock runs only while the level is active. Taps go to
 * the real buttons, and the game is then advanced by the length of the animation that follows,
 * since taps made during feedback or under a panel are ignored. The first-play help pages are
 * covered for the quiz and for arithmetic, each with its own flag in the save. The last test reads
 * the save file back after the game has gone to the background.
 */
#include <gtest/gtest.h>

#include "core/SaveJson.h"
#include "core/Serializer.h"
#include "support/FixtureData.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

TEST_F(LevelScreenTest, TheStartScreenCountsDownThenTheFirstQuestionGrowsInWithTheTimerRunning) {
    Open(1, 0, 0);
    EXPECT_TRUE(Active("Canvas/LevelStartScreen"));
    EXPECT_FALSE(Level().IsLevelActive());
    game.Advance(START_SCREEN);
    EXPECT_FALSE(Active("Canvas/LevelStartScreen"));
    EXPECT_TRUE(Level().IsLevelActive());
    EXPECT_EQ(Level().currentQuestionIndex, 0);
    EXPECT_EQ(Hearts(), 3);
    game.Advance(GROWN);
    for (engine::GameObject* item : Level().answerButtonObjects)
        EXPECT_FLOAT_EQ(item->rectTransform().localScale.x, 1.0f);
    // A question starts with 60 s, and the clock already runs while the answers grow in, so a
    // little of it is gone by now, but less than a second.
    EXPECT_LT(Level().timeRemaining, 60.0f);
    EXPECT_GT(Level().timeRemaining, 59.0f);
}

TEST_F(LevelScreenTest, ATimeOutCostsAHeartAndMovesOn) {
    Start(1, 0, 0);
    // The start has already used up a little of the 60 s, so advancing by the full time is sure to
    // run the clock out.
    game.Advance(60.0f);
    EXPECT_EQ(Hearts(), 2);
    game.Advance(ICON);
    EXPECT_EQ(Level().currentQuestionIndex, 1);
    EXPECT_EQ(Level().correctAnswersCount, 0);
}

// Three hearts allow two misses, each followed by the next question. The third miss leaves the
// level at index 2 of five, with no wait before the level ends.
TEST_F(LevelScreenTest, TheLastHeartEndsTheLevelAtOnceWithTheQuestionsLeftUnplayed) {
    Start(1, 0, 0);
    Answer(false);
    NextQuestion();
    Answer(false);
    NextQuestion();
    EXPECT_TRUE(Level().IsLevelActive());
    Answer(false);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Level().currentQuestionIndex, 2);
    EXPECT_FALSE(Level().IsLevelActive());
    EXPECT_TRUE(Shown("Canvas/EndLevelPan"));
    EXPECT_EQ(Saved(1, 0, 0).obtainedStars, 0);
}

TEST_F(LevelScreenTest, AnAnswerWhileTheLevelIsInactiveOrASecondTapIsIgnored) {
    Start(1, 0, 0);
    // Only the first tap counts, because it makes the level inactive. The second tap on the same
    // button must not cost another heart, and the tap on the right answer must not score.
    quiz::AnswerButtonHolder* wrong = Button(false);
    Tap(wrong->gameObject());
    Tap(wrong->gameObject());
    Tap(Button(true)->gameObject());
    game.Advance(ICON);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(Level().correctAnswersCount, 0);
}

TEST_F(LevelScreenTest, ThePauseButtonStopsTheTimerAndTheBackKeyResumesPlay) {
    Start(1, 0, 0);
    Tap(*game.FindObject("Canvas/TopBar/PauseBtn"));
    // The time is noted with no frame in between, so it shows that the clock stops with the tap
    // itself and not when the panel has finished opening.
    const float left = Level().timeRemaining;
    game.Advance(1.0f);
    EXPECT_FALSE(Level().IsLevelActive());
    EXPECT_FLOAT_EQ(Level().timeRemaining, left);
    EXPECT_TRUE(Shown("Canvas/PausePan"));

    // The last button chosen was restart, but a close by the back key goes back to play.
    Tap(*game.FindObject("Canvas/PausePan/Card/RestartBtn"));
    game.Advance(START_SCREEN + GROWN);
    Tap(*game.FindObject("Canvas/TopBar/PauseBtn"));
    game.Advance(0.5f);
    // The back key must not repeat the restart chosen the last time the panel was open. The
    // missing start screen below shows that the level goes on.
    game.PressBack();
    game.Advance(0.5f);
    EXPECT_FALSE(Shown("Canvas/PausePan"));
    EXPECT_FALSE(Active("Canvas/LevelStartScreen"));
    EXPECT_TRUE(Level().IsLevelActive());
}

TEST_F(LevelScreenTest, ThePauseButtonWaitsForPlaySoNoTimerRunsUnderThePausePanel) {
    Start(1, 0, 0);
    Tap(Button(true)->gameObject());  // the correction icon plays, the level is inactive
    Tap(*game.FindObject("Canvas/TopBar/PauseBtn"));
    game.Advance(ICON + GROWN);
    // The tap on the pause button is dropped, not kept for later: the next question comes and play
    // goes on with no panel.
    EXPECT_FALSE(Shown("Canvas/PausePan"));
    EXPECT_EQ(Level().currentQuestionIndex, 1);
    EXPECT_TRUE(Level().IsLevelActive());
}

TEST_F(LevelScreenTest, RestartFromThePauseShowsTheStartScreenAndPlaysFromTheFirstQuestion) {
    Start(1, 0, 0);
    // A miss first leaves two hearts and question index 1, so the values checked at the end can
    // only come from a real restart.
    Answer(false);
    NextQuestion();
    Tap(*game.FindObject("Canvas/TopBar/PauseBtn"));
    game.Advance(0.5f);
    Tap(*game.FindObject("Canvas/PausePan/Card/RestartBtn"));
    game.Advance(0.5f);
    EXPECT_TRUE(Active("Canvas/LevelStartScreen"));
    game.Advance(START_SCREEN);
    EXPECT_EQ(Level().currentQuestionIndex, 0);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_TRUE(Level().IsLevelActive());
}

TEST_F(LevelScreenTest, ExitFromThePauseFadesBackToTheSelectionWithTheListsToRestore) {
    Start(1, 0, 0);
    Tap(*game.FindObject("Canvas/TopBar/PauseBtn"));
    game.Advance(0.5f);
    Tap(*game.FindObject("Canvas/PausePan/Card/ExitBtn"));
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::SELECTION);
    // The selection screen is told that the player comes from a level, and which category and test
    // it was, so that it can open the same lists again.
    EXPECT_TRUE(Data().fromLevel);
    EXPECT_EQ(Data().clickedCategoryIndex, 1);
    EXPECT_EQ(Data().clickedTestIndex, 0);
}

TEST_F(LevelScreenTest, TheFirstPlayOpensTheHelpPagesWithTheTimerStoppedUntilTheyAreClosed) {
    Open(1, 0, 0, /*helpSeen=*/false);
    game.Advance(START_SCREEN + 1.1f);  // opened 0.7 s after the question, popped in by 1.0 s
    EXPECT_TRUE(Data().gameData.areIndicationsShown);
    EXPECT_TRUE(Active("Canvas/Indications/IndicationsPan"));
    // The clock has already run for a moment before the pages opened. It stays at this value while
    // they are open and falls below it once they are closed.
    const float left = Level().timeRemaining;
    EXPECT_FALSE(Level().IsLevelActive());
    Tap(*game.FindObject("Canvas/Indications/IndicationsPan/GotItButton"));
    game.Advance(0.5f);
    EXPECT_TRUE(Level().IsLevelActive());
    EXPECT_LT(Level().timeRemaining, left);
}

TEST_F(LevelScreenTest, AnArithmeticTestOpensTheHelpPagesOnItsOwnRulesThenTheSharedOnes) {
    Open(3, 0, 0, /*helpSeen=*/false);
    game.Advance(START_SCREEN + 1.1f);
    ASSERT_TRUE(Active("Canvas/Indications/IndicationsPan"));
    const std::string pages = "Canvas/Indications/IndicationsPan/Content/Page";
    EXPECT_EQ(TextOf(pages + "0/Title"), "How to play");
    // The quiz's first page speaks of five questions, which does not hold for an arithmetic test,
    // so its absence shows that the other text was chosen.
    EXPECT_EQ(TextOf(pages + "0/Text").find("five questions"), std::string::npos);
    // A page gets its text when it first shows.
    const auto next = [this] {
        Tap(*game.FindObject("Canvas/Indications/IndicationsPan/Navigation/NextButton"));
        game.Advance(0.4f);
    };
    next();
    EXPECT_EQ(TextOf(pages + "1/Title"), "One clock");
    // Two steps lead from page 1 to page 3; page 2 is passed without a check.
    next();
    next();
    EXPECT_EQ(TextOf(pages + "3/Title"), "Score and video");
    next();
    EXPECT_EQ(TextOf(pages + "4/Title"), "Fifty-fifty and votes");
}

TEST_F(LevelScreenTest, EachModeOpensItsHelpPagesTheFirstTimeThatModeIsPlayed) {
    const std::string pages = "Canvas/Indications/IndicationsPan";
    // Loads the level in the same run without going through Open again, so the flags set by
    // earlier plays still decide whether the help pages appear.
    const auto play = [this](int category) {
        menus::SelectionManager::clickedCategoryIndex = category;
        game.LoadScreen(screens::LEVEL);
        game.Advance(START_SCREEN + 1.1f);
    };
    Open(3, 0, 0, /*helpSeen=*/false);  // an arithmetic test first
    game.Advance(START_SCREEN + 1.1f);
    ASSERT_TRUE(Active(pages));
    play(1);
    EXPECT_TRUE(Active(pages)) << "the quiz's own pages, at its first level";
    EXPECT_NE(TextOf(pages + "/Content/Page0/Text").find("five questions"), std::string::npos);
    // Sending the game to the background writes the save, so both flags can be read from disk. The
    // game is then resumed for the plays below.
    game.app().SetPaused(true);
    const core::GameData saved = fixtures::SavedState(game.saveDir());
    EXPECT_TRUE(saved.areIndicationsShown);
    EXPECT_TRUE(saved.areArithmeticIndicationsShown);
    game.app().SetPaused(false);
    // By now each mode has shown its pages once, so neither may open them again, and the level is
    // active straight away.
    for (const int category : {3, 1}) {
        play(category);
        EXPECT_FALSE(Active(pages)) << "category " << category << " again";
        EXPECT_TRUE(Level().IsLevelActive());
    }
}

TEST_F(LevelScreenTest, AnAnswerTappedBeforeTheHelpPagesOpenCanStillBeGivenOnceTheyClose) {
    Open(1, 0, 0, /*helpSeen=*/false);
    game.Advance(START_SCREEN + 0.5f);  // the answers are in, the pages open 0.2 s later
    ASSERT_FALSE(Level().IsLevelActive());
    // The button is looked up once and tapped twice: the first tap falls on an inactive level and
    // must be ignored without using up the button, so that the second one can score.
    quiz::AnswerButtonHolder* right = Button(true);
    Tap(right->gameObject());
    game.Advance(0.5f);
    Tap(*game.FindObject("Canvas/Indications/IndicationsPan/GotItButton"));
    game.Advance(1.0f);  // the backdrop has faded away
    ASSERT_TRUE(Level().IsLevelActive());
    Tap(right->gameObject());
    game.Advance(ICON);
    EXPECT_EQ(Level().correctAnswersCount, 1);
}

// This one test has no question items to show: the panel for them is hidden, and the answers alone
// make up the question.
TEST_F(LevelScreenTest, InTheFirstTestOfTheFirstCategoryOnlyTheAnswersShow) {
    Start(0, 0, 0);
    EXPECT_FALSE(Active("Canvas/QuestionItems"));
    EXPECT_FALSE(Level().answerButtonObjects.empty());
}

}  // namespace

namespace {

TEST_F(LevelScreenTest, APlayedLevelReachesTheSaveFileWhenTheGameGoesToTheBackground) {
    Start(1, 0, 0);
    const int coins = Data().gameData.coins;
    // Five right answers with different times left, 147.3 s in all, from a full clock of 60 s down
    // to 1.5 s. They lead to three stars and to the speed of 441 checked below.
    for (const float left : {42.7f, 30.2f, 60.0f, 12.9f, 1.5f}) AnswerWith(true, left);
    // The coins are paid while the results count up, after the last answer. Going to the
    // background before that would save the level without its 150 coins.
    game.Advance(2.0f);  // the results have arrived and paid
    game.app().SetPaused(true);

    const core::GameData saved = fixtures::SavedState(game.saveDir());
    const core::LevelButtonData& level =
        saved.categoryDataSavedList[1].testItemDataSavedList[0].levelButtonDataList[0];
    EXPECT_EQ(level.obtainedStars, 3);
    EXPECT_EQ(level.speed, 441);
    EXPECT_EQ(level.attention, 900);
    EXPECT_EQ(saved.coins, coins + 150);
    EXPECT_TRUE(saved.areIndicationsShown);
}

}  // namespace
