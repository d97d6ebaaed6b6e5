/*
 * Plays levels to their end through the LevelScreenTest fixture and checks what the results panel
 * makes of the answers: stars, scores, coins, the saved record and where its buttons lead. A test
 * starts a level, gives its answers as a string of R and W or one at a time, and reads the result
 * data as soon as the panel is up. Labels, bars and paid coins are read only after the panel has
 * arrived and its counters have run. Saved records carry over between plays inside one test, so
 * the order of the plays decides what counts as a first play or a new best.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Locale.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "quiz/EndLevelMenuPan.h"
#include "support/CanvasRect.h"
#include "support/FullTextSize.h"
#include "support/LevelScreenFixture.h"
#include "ui/ReadingOptions.h"
#include "ui/SlidingPan.h"

namespace {

using level_testing::LevelScreenTest;

class LevelResultsTest : public LevelScreenTest {
protected:
    // Asks the singleton again on each call, so a check after another Start reads the panel that
    // is current then.
    const quiz::ResultData& Result() { return quiz::EndLevelMenuPan::Instance()->resultData; }
    // The results panel has popped in and its counts have finished.
    void SettleResults() { game.Advance(0.4f + 1.6f); }
    // A plain char pointer, so callers wrap it in std::string before appending a child's path; two
    // char pointers cannot be added.
    static constexpr const char* CARD = "Canvas/EndLevelPan/Card/";
};

TEST_F(LevelResultsTest, StarsSpeedAttentionAndTheBetterMeanFollowTheAnswersOfAFirstPlay) {
    // Speed is three times the seconds left on right answers, Attention 180 for each right answer.
    // With 10 seconds left, RRRRW gives 4 x 10 x 3 = 120 and 4 x 180 = 720. Five right answers
    // earn three stars, two to four earn two, a single one earns one. A third wrong answer ends
    // the level, so WWW stops after three questions.
    struct Case {
        const char* answers;
        int stars, speed, attention;
        bool better, earns;
    };
    const Case cases[] = {
        {"RRRRR", 3, 150, 900, true, true}, {"RRRRW", 2, 120, 720, true, true},
        {"RRRWW", 2, 90, 540, true, true},  {"RRWWW", 2, 60, 360, true, true},
        {"RWWW", 1, 30, 180, true, true},   {"WWW", 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        Start(1, 0, 0);
        // A blank record makes each case a first play. Otherwise RRRRW, with a mean of 420, would
        // be compared with the 525 left by RRRRR and would be neither better nor worth coins.
        Saved(1, 0, 0) = core::LevelButtonData();
        Play(c.answers, 10.0f);
        ASSERT_TRUE(Shown("Canvas/EndLevelPan"));
        EXPECT_EQ(Result().StarsCount, c.stars);
        EXPECT_EQ(Result().Speed, c.speed);
        EXPECT_EQ(Result().Attention, c.attention);
        EXPECT_EQ(Result().isFlexibilityHigher, c.better);
        EXPECT_EQ(Result().willEarnCoins, c.earns);
        EXPECT_EQ(Saved(1, 0, 0).obtainedStars, c.stars);
    }
}

TEST_F(LevelResultsTest, FiveRightAnswersWithTheirTimesLeftAddUpToTheSpeedSum) {
    Start(1, 0, 0);
    // The times add up to 147.3 seconds; three times that is 441.9, and the score drops the
    // fraction to 441.
    for (const float left : {42.7f, 30.2f, 60.0f, 12.9f, 1.5f}) AnswerWith(true, left);
    EXPECT_NEAR(Level().speed, 147.3f, 1e-3f);
    EXPECT_EQ(Result().Speed, 441);
    EXPECT_EQ(Result().Attention, 900);
    EXPECT_EQ(Result().StarsCount, 3);
    SettleResults();
    EXPECT_EQ(TextOf(std::string(CARD) + "Speed/Value"), "441");
    // The bar is filled against a highest score of 900: 441 / 900 = 0.49.
    EXPECT_FLOAT_EQ(game.Find<engine::Image>(std::string(CARD) + "Speed/Bar/Fill")->fillAmount,
                    0.49f);
    // Flexibility is the mean of the other two scores, again without its fraction: (441 + 900) / 2
    // = 670.5 shows as 670.
    EXPECT_EQ(TextOf(std::string(CARD) + "Flexibility/Value"), "670");
}

TEST_F(LevelResultsTest, AReplayKeepsTheBestStarsRaisesTheBestScoresAndComparesMeans) {
    Start(1, 0, 0);
    Play("RRRRR", 10.0f);  // Speed 150, Attention 900: mean 525
    EXPECT_EQ(Saved(1, 0, 0).obtainedStars, 3);
    // The test's star total after the first play. The replay earns two stars and must neither add
    // them to this total nor lower it.
    const int testStars =
        Data().gameData.categoryDataSavedList[1].testItemDataSavedList[0].TestItemStars;

    Start(1, 0, 0);
    Play("RRRRW", 50.0f);  // Speed 600, Attention 720: mean 660
    EXPECT_TRUE(Result().isFlexibilityHigher);
    EXPECT_FALSE(Result().willEarnCoins);
    EXPECT_EQ(Saved(1, 0, 0).obtainedStars, 3);
    EXPECT_EQ(Data().gameData.categoryDataSavedList[1].testItemDataSavedList[0].TestItemStars,
              testStars);
    // Speed and Attention keep their bests separately: 600 comes from this replay, 900 from the
    // first play. The saved mean is therefore 750, higher than either play reached by itself, and
    // the third play is measured against it.
    EXPECT_EQ(Saved(1, 0, 0).speed, 600);
    EXPECT_EQ(Saved(1, 0, 0).attention, 900);
    SettleResults();
    EXPECT_EQ(TextOf(std::string(CARD) + "Description"), "New high score!");
    EXPECT_EQ(game.Find<engine::Text>(std::string(CARD) + "Description")->color,
              quiz::EndLevelMenuPan::HIGH_SCORE_COLOR);
    EXPECT_FALSE(Active(std::string(CARD) + "CoinsEarned"));

    Start(1, 0, 0);
    Play("RRRRR", 30.0f);  // Speed 450, Attention 900: mean 675, not above 750
    EXPECT_FALSE(Result().isFlexibilityHigher);
    SettleResults();
    EXPECT_EQ(TextOf(std::string(CARD) + "Description"), "You can do better!");
    EXPECT_EQ(game.Find<engine::Text>(std::string(CARD) + "Description")->color,
              quiz::EndLevelMenuPan::BETTER_COLOR);
}

// Follows the 150 coins from the balance to the labels. The balance is unchanged when the panel is
// raised, jumps by the full amount on arrival, and only then do the labels count up to it.
TEST_F(LevelResultsTest, TheCoinsArePaidOnceWhenThePanelHasArrivedAndBothCountersCountTo150More) {
    Start(1, 0, 0);
    const int before = Data().gameData.coins;
    Play("RWW");
    Answer(false);
    ASSERT_TRUE(Shown("Canvas/EndLevelPan"));
    EXPECT_EQ(Data().gameData.coins, before);  // not before the panel has arrived
    EXPECT_EQ(TextOf(std::string(CARD) + "Mention"), "Well done");
    EXPECT_TRUE(Active(std::string(CARD) + "CoinsEarned"));
    EXPECT_FALSE(Active(std::string(CARD) + "Description"));

    // What the labels show in the frame the panel arrives: the first step of every count.
    std::vector<std::string> first;
    int coinsOnArrival = 0;
    // Subscribed before time moves on, because the arrival happens inside SettleResults. The
    // handler fills locals by reference, and these are checked before the next play could add to
    // them.
    game.Find<ui::SlidingPan>("Canvas/EndLevelPan")->OnLerpEnd.Subscribe([&](bool center) {
        if (!center) return;
        coinsOnArrival = Data().gameData.coins;
        for (const char* label : {"CoinsEarned/Amount", "Speed/Value", "Attention/Value"})
            first.push_back(TextOf(std::string(CARD) + label));
        first.push_back(TextOf("Canvas/TopBar/Coins/Amount"));
    });
    SettleResults();
    EXPECT_EQ(coinsOnArrival, before + 150);
    // The coins are already in the balance here, yet the top bar still shows the old amount, since
    // its counter starts from there.
    EXPECT_EQ(first, (std::vector<std::string>{"0", "0", "0", std::to_string(before)}));
    EXPECT_EQ(TextOf(std::string(CARD) + "CoinsEarned/Amount"), "150");
    EXPECT_EQ(TextOf("Canvas/TopBar/Coins/Amount"), std::to_string(before + 150));
    EXPECT_EQ(TextOf(std::string(CARD) + "Speed/Value"), "90");
    EXPECT_EQ(TextOf(std::string(CARD) + "Attention/Value"), "180");

    // Five right answers beat the earlier single star, but the level has already paid, so the
    // balance stays and the coin line is hidden.
    Start(1, 0, 0);
    Play("RRRRR");
    SettleResults();
    EXPECT_EQ(Data().gameData.coins, before + 150);
    EXPECT_FALSE(Active(std::string(CARD) + "CoinsEarned"));
}

// It is the first star that pays, not the first play: WWW saves no star, so the later RRWWW still
// brings the 150 coins.
TEST_F(LevelResultsTest, AFirstPlayWithoutStarsEarnsNothingAndLeavesTheNextPlayEligible) {
    Start(1, 0, 0);
    const int before = Data().gameData.coins;
    Play("WWW");
    SettleResults();
    EXPECT_EQ(TextOf(std::string(CARD) + "Mention"), "Too bad");
    EXPECT_FLOAT_EQ(
        game.FindObject(std::string(CARD) + "Stars/Star0/Full")->rectTransform().localScale.x,
        0.0f);
    EXPECT_EQ(Data().gameData.coins, before);
    Start(1, 0, 0);
    Play("RRWWW");
    SettleResults();
    EXPECT_EQ(Data().gameData.coins, before + 150);
    // Stars are numbered from 0, so two earned stars fill Star0 and Star1 and leave Star2 at scale
    // zero.
    EXPECT_FLOAT_EQ(
        game.FindObject(std::string(CARD) + "Stars/Star1/Full")->rectTransform().localScale.x,
        1.0f);
    EXPECT_FLOAT_EQ(
        game.FindObject(std::string(CARD) + "Stars/Star2/Full")->rectTransform().localScale.x,
        0.0f);
}

// With the next level locked, the button leads back to the selection screen; with it open, it goes
// straight to that level's start screen.
TEST_F(LevelResultsTest, NextOpensTheFollowingLevelOnlyWhenTheTestHoldsEnoughStars) {
    ASSERT_GE(LevelCount(1, 0), 2u) << "the test needs a second level";
    Start(1, 0, 0);
    Play("WWW");  // no star: level 2 stays locked
    SettleResults();
    Tap(*game.FindObject(std::string(CARD) + "NextBtn"));
    game.Advance(0.8f);
    EXPECT_EQ(game.scene().currentScreen(), screens::SELECTION);

    Start(1, 0, 0);
    Play("RWWW");  // one star opens level 2 (it needs 3 x 0 + 1)
    SettleResults();
    Tap(*game.FindObject(std::string(CARD) + "NextBtn"));
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::LEVEL);
    EXPECT_EQ(menus::SelectionManager::clickedLevelButtonIndex, 1);
    EXPECT_TRUE(Active("Canvas/LevelStartScreen"));
    game.Advance(START_SCREEN);
    EXPECT_TRUE(Level().IsLevelActive());
    // Compares addresses: the level screen works on the saved record of the second level itself,
    // not on a copy.
    EXPECT_EQ(Level().currentLevelButtonData, &Saved(1, 0, 1));
}

TEST_F(LevelResultsTest, TheLastLevelOfATestShowsTheBannerAndItsNextButtonDoesNothing) {
    // Levels are indexed from 0, so the last one is the count less one.
    const int last = static_cast<int>(LevelCount(1, 0)) - 1;
    Start(1, 0, last);
    Play("RRRRR");
    EXPECT_TRUE(Result().isTestEnd);
    SettleResults();
    EXPECT_FALSE(game.Find<engine::Button>(std::string(CARD) + "NextBtn")->interactable);
    EXPECT_TRUE(Active("Canvas/TestEndBanner"));
    EXPECT_EQ(
        TextOf("Canvas/TestEndBanner/TestType"),
        core::LocalizationManager::Instance()->LabelText(Data().tests[1].testItemData[0].name));
    // The tap is sent although the button is not interactable; the panel must stay up and the
    // screen must not change.
    Tap(*game.FindObject(std::string(CARD) + "NextBtn"));
    game.Advance(0.5f);
    EXPECT_TRUE(Shown("Canvas/EndLevelPan"));
    EXPECT_EQ(game.scene().currentScreen(), screens::LEVEL);
}

TEST_F(LevelResultsTest, RestartFromTheResultsPlaysTheLevelAgainAndTheBackKeyLeaves) {
    Start(1, 0, 0);
    Play("RRRRR");
    SettleResults();
    Tap(*game.FindObject(std::string(CARD) + "RestartBtn"));
    game.Advance(0.4f);
    EXPECT_TRUE(Active("Canvas/LevelStartScreen"));
    // Waits out the start screen and the growing-in of the first question, so that the second Play
    // meets a level that takes answers.
    game.Advance(START_SCREEN + GROWN);
    EXPECT_EQ(Level().currentQuestionIndex, 0);
    Play("RRRRR");
    SettleResults();
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::SELECTION);
}

TEST_F(LevelResultsTest, ARestartFromTheResultsOfATestsLastLevelTakesTheBannerAway) {
    const int last = static_cast<int>(LevelCount(1, 0)) - 1;
    Start(1, 0, last);
    Play("RRRRR");
    SettleResults();
    ASSERT_TRUE(Active("Canvas/TestEndBanner"));
    Tap(*game.FindObject(std::string(CARD) + "RestartBtn"));
    game.Advance(1.0f);
    EXPECT_FALSE(Active("Canvas/TestEndBanner"));
    game.Advance(START_SCREEN + GROWN);
    Tap(*game.FindObject("Canvas/TopBar/PauseBtn"));
    game.Advance(0.5f);
    EXPECT_TRUE(Shown("Canvas/PausePan"));
}

// A level opens once the test's star total reaches three for each level before the previous one,
// plus one: level 2 needs 1, level 3 needs 3 + 1 = 4. The total includes the stars just earned, so
// the padlock is judged after they are added.
TEST_F(LevelResultsTest, TheNextButtonCarriesAPadlockExactlyWhenTheNextLevelStaysLocked) {
    const int last = static_cast<int>(LevelCount(1, 0)) - 1;
    // The level field counts from 0 while the remarks beside the rows count from 1, so {1, 1, ...}
    // plays level 2 with one star already in the test: 1 + 3 = 4 opens level 3.
    const struct {
        int level, starsBefore;
        const char* answers;
        bool padlock;
    } cases[] = {
        {0, 0, "WWW", true},        // no star: level 2 needs one
        {0, 0, "RRRRR", false},     // three stars open level 2
        {1, 0, "RRRRR", true},      // level 3 needs four stars; three are not enough
        {1, 1, "RRRRR", false},     // one more from level 1 makes four
        {last, 0, "RRRRR", false},  // the last level has no next one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.answers);
        Start(1, 0, c.level);
        // Record and star total are both reset before the first answer, or stars from an earlier
        // row would count towards this one. The blank record gets its index back because it
        // replaces the whole saved entry.
        core::LevelButtonData fresh;
        fresh.index = c.level;
        Saved(1, 0, c.level) = fresh;
        Data().gameData.categoryDataSavedList[1].testItemDataSavedList[0].TestItemStars =
            c.starsBefore;
        Play(c.answers, 10.0f);
        ASSERT_TRUE(Shown("Canvas/EndLevelPan"));
        EXPECT_EQ(Active(std::string(CARD) + "NextBtn/Padlock"), c.padlock);
        // The last level is masked out, so the comparison holds there whatever IsNextLevelLocked
        // returns.
        EXPECT_EQ(Level().IsNextLevelLocked() && c.level != last, c.padlock);
        // The button itself keeps its rule: it works on every level but the last.
        EXPECT_EQ(game.Find<engine::Button>(std::string(CARD) + "NextBtn")->interactable,
                  c.level != last);
    }
}

class ResultsLayout : public LevelResultsTest, public ::testing::WithParamInterface<const char*> {
public:
    // Done in the destructor so that the language is put back even when a failed ASSERT leaves the
    // test body early.
    ~ResultsLayout() override { engine::Locale::Override(""); }
};

TEST_P(ResultsLayout, EachScoreKeepsClearOfItsBarAndItsNameOfTheBarsStart) {
    constexpr float GAP = 16.0f;  // canvas units between a bar's end and its widest value
    engine::Locale::Override(GetParam());
    Start(1, 0, 0);
    // Five answers with 60 seconds left give 300 x 3 = 900 for Speed and 5 x 180 = 900 for
    // Attention, so their mean is 900 too and all rows show three digits.
    Play("RRRRR", 60.0f);  // every score at its highest
    SettleResults();
    for (const char* row : {"Speed", "Attention", "Flexibility"}) {
        SCOPED_TRACE(row);
        const std::string path = std::string(CARD) + row;
        const auto& value = *game.Find<engine::Text>(path + "/Value");
        const auto& label = *game.Find<engine::Text>(path + "/Label");
        ASSERT_EQ(value.text.size(), 3u);
        const engine::Rect bar = testing_support::OnCanvas(*game.FindObject(path + "/Bar"));
        const engine::Rect valueBox = testing_support::OnCanvas(value.gameObject());
        const engine::Rect labelBox = testing_support::OnCanvas(label.gameObject());
        // The value is measured from the right end of its box and the label from the left end,
        // using the width of the text itself; the boxes may be wider than what is drawn in them.
        EXPECT_LE(bar.x + bar.width + GAP, valueBox.x + valueBox.width - value.PreferredWidth());
        EXPECT_LE(labelBox.x + label.PreferredWidth() + GAP / 2.0f, bar.x);
    }
}

TEST_P(ResultsLayout, AtTheLargestTextSizeTheNextLevelLabelKeepsItsSizeClearOfThePadlock) {
    // Set before the level opens, so that the screen is built with the larger text.
    engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, 150);
    engine::Locale::Override(GetParam());
    Start(1, 0, 0);
    // With a blank record and no right answer the next level stays locked, which is what puts the
    // padlock beside the label.
    Saved(1, 0, 0) = core::LevelButtonData();
    Play("WWW", 10.0f);
    SettleResults();
    const std::string next = std::string(CARD) + "NextBtn";
    ASSERT_TRUE(Active(next + "/Padlock"));
    const auto& label = *game.Find<engine::Text>(next + "/Label");
    const engine::Rect box = testing_support::OnCanvas(label.gameObject());
    EXPECT_FALSE(testing_support::Overlap(
        box, testing_support::OnCanvas(*game.FindObject(next + "/Padlock"))));
    testing_support::ExpectDrawnAtFullSize(label, 1.5f);
    // Back to the default reading aids, so the larger text does not reach the tests that follow.
    engine::SetReadingAids({});
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsLayout, ::testing::Values("en", "fr"));

}  // namespace
