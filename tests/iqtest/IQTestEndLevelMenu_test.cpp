/*
 * Checks what follows a finished IQ test: the score with its rating and graph cursor, the saved
 * best, and the solution bought with coins. The pure calculations are called directly, while the
 * other tests play through the real screen and then read the card, the save in memory and the save
 * file. A purchase closes the results and puts the level in explanation mode, where marks and
 * explanation texts replace answering. The best score and the purchase outlive a run, so several
 * tests open the same test twice. Values planted in the save go in after Boot and before Open.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/Serializer.h"
#include "economy/Rater.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "iqtest/IQGraph.h"
#include "iqtest/IQTestEndLevelMenu.h"
#include "support/CanvasRect.h"
#include "support/FixtureData.h"
#include "support/IQTestScreenFixture.h"

namespace {

using iq_testing::IQTestScreenTest;
using iqtest::IQTestEndLevelMenu;

TEST(IQScore, FourPointsPerRightAnswerAndTheRatingOfEachRange) {
    for (int right = 0; right <= 40; ++right)
        EXPECT_EQ(IQTestEndLevelMenu::ComputeIQ(right), 4 * right);
    // The cases stand on both sides of each border between ranges. For example, 36 right give 144
    // and still earn range_1, while 35 give 140 and fall to range_2.
    const struct {
        int right;
        const char* key;
    } cases[] = {{40, "range_1"}, {36, "range_1"}, {35, "range_2"}, {31, "range_2"},
                 {30, "range_3"}, {28, "range_3"}, {27, "range_4"}, {23, "range_4"},
                 {22, "range_5"}, {21, "range_5"}, {20, "range_6"}, {18, "range_6"},
                 {17, "range_7"}, {0, "range_7"}};
    for (const auto& c : cases)
        EXPECT_STREQ(IQTestEndLevelMenu::RatingKey(IQTestEndLevelMenu::ComputeIQ(c.right)), c.key)
            << c.right;
}

// Past fifty the cursor stands at (IQ - 40) / 120 of the width: 52 gives 12 / 120 of 600, which is
// 60, and 160 gives the full 600. At 48 the same sum would give 40, but low scores are held at 0,
// so the cursor jumps when it leaves the edge.
TEST(IQGraphCursor, ScoresUpToFiftyStayAtTheLeftEdgeThenTheCursorMovesLinearly) {
    EXPECT_FLOAT_EQ(iqtest::IQGraph::CursorTarget(0, 600.0f), 0.0f);
    EXPECT_FLOAT_EQ(iqtest::IQGraph::CursorTarget(48, 600.0f), 0.0f);
    EXPECT_FLOAT_EQ(iqtest::IQGraph::CursorTarget(52, 600.0f), 60.0f);
    EXPECT_FLOAT_EQ(iqtest::IQGraph::CursorTarget(160, 600.0f), 600.0f);
}

class IQTestResultsTest : public IQTestScreenTest {
protected:
    // Ends with a slash, so that a part's path can be appended as it is.
    static constexpr const char* CARD = "Canvas/IQTestEndLevelMenu/Card/";
    std::string Card(const std::string& part) { return TextOf(CARD + part); }
    float Cursor() {
        return game.FindObject(std::string(CARD) + "Graph/Cursor")
            ->rectTransform()
            .anchoredPosition.x;
    }
    float GraphWidth() {
        return game.FindObject(std::string(CARD) + "Graph")->rectTransform().Size().x;
    }
    // The save file on disk, deciphered.
    engine::JsonValue SavedFile() {
        // Read afresh on each call, so a check against it fails when a change was made only in
        // memory.
        return engine::JsonValue::parse(
            fixtures::DecryptSave(game.saveDir() + "/" + core::Serializer::SAVE_FILE));
    }
};

TEST_F(IQTestResultsTest, TwentyFiveRightGiveOneHundredAverageWithTheScoreCountingUpInOneSecond) {
    Open();
    // The three wrong answers cost nothing: 25 * 4 = 100.
    Play(25, 3);
    EXPECT_EQ(Card("Score/Value"), "100");
    EXPECT_EQ(Card("Rating"), "Average intelligence");
    EXPECT_EQ(Card("Title/Text"), "New best IQ!");
    EXPECT_EQ(Saved().IQ, 100);
    EXPECT_EQ(SavedFile()["iQTestSaveDataList"][0]["IQ"], 100);  // on disk at once
    EXPECT_EQ(game.FindObject(std::string(CARD) + "ExitBtn")->rectTransform().localScale.x, 1.0f);
}

TEST_F(IQTestResultsTest, TheScoreStartsAtZeroAndTheRatingIsTypedOutALetterAtATime) {
    Open();
    TapAnswer(RightAnswer());
    // Submitted directly rather than through Play, after which the other tests find the count
    // already finished; here the first moments of the card matter.
    Submit();
    EXPECT_EQ(Card("Rating"), "L");  // "Low": a letter at once, then one every 0.05 s
    game.Frames(2);
    EXPECT_EQ(Card("Rating"), "Lo");
    game.Advance(0.35f);  // the score's block has grown, its count not begun
    EXPECT_EQ(Card("Rating"), "Low");
    EXPECT_EQ(Card("Score/Value"), "0");
    game.Advance(1.5f);
    EXPECT_EQ(Card("Score/Value"), "4");
    EXPECT_EQ(Card("Rating"), "Low");
}

TEST(IQGraphCursor, ItIsDrawnWholeOnTheCurveAtEitherEnd) {
    // The third argument is the margin kept free at both ends. With 14 on a width of 600, a target
    // of 0 is moved to 14 and one of 600 to 586, while 60 and 300 lie between and stay as they
    // are.
    const struct {
        int IQ;
        float x;
    } cases[] = {{0, 14.0f}, {48, 14.0f}, {52, 60.0f}, {100, 300.0f}, {160, 586.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(iqtest::IQGraph::CursorPlace(c.IQ, 600.0f, 14.0f), c.x) << c.IQ;
}

TEST_F(IQTestResultsTest, AlmostNothingRightKeepsTheCursorOnTheCurveAboveTheAxisLabels) {
    Open();
    Play(0);
    EXPECT_EQ(Card("Score/Value"), "0");
    // The parts have different parents, so their rectangles can only be compared once they are all
    // expressed in canvas coordinates.
    const auto onCanvas = [this](const std::string& part) {
        return testing_support::OnCanvas(*game.FindObject(std::string(CARD) + part));
    };
    const engine::Rect graph = onCanvas("Graph");
    const engine::Rect line = onCanvas("Graph/Cursor");
    EXPECT_GE(onCanvas("Graph/Cursor/Head").x, graph.x) << "inside the curve's left end";
    // Canvas y points up: the axis stands 60 of the picture's 230 above its foot.
    EXPECT_GE(line.y, graph.y + graph.height * (60.0f / 230.0f) - 0.5f)
        << "the line stops at the axis, above its labels";
    // The foot of the line may touch the top of the rating text but not reach into it.
    const engine::Rect rating = onCanvas("Rating");
    EXPECT_GE(line.y, rating.y + rating.height);
    Open();
    Play(13);
    // 13 right give 52, the first score past fifty, and (52 - 40) / 120 is the 12 / 120 expected
    // here.
    EXPECT_NEAR(Cursor(), GraphWidth() * 12.0f / 120.0f, 0.01f);
}

TEST_F(IQTestResultsTest, OnlyAStrictlyHigherScoreReplacesTheBest) {
    Boot();
    Saved().IQ = 100;
    Open();
    // 25 right equal the planted best of 100, and a tie is not a new best. 26 give 104 and replace
    // it, and the 8 points of the last run leave it alone.
    Play(25);
    EXPECT_EQ(Card("Title/Text"), "Your IQ");
    EXPECT_EQ(Saved().IQ, 100);
    Open();
    Play(26);
    EXPECT_EQ(Card("Title/Text"), "New best IQ!");
    EXPECT_EQ(Saved().IQ, 104);
    Open();
    Play(2);
    EXPECT_EQ(Saved().IQ, 104);
}

TEST_F(IQTestResultsTest, ShortOfCoinsTheSolutionSaysSoOpensTheShopAndChargesNothing) {
    Boot();
    // One coin short of the price.
    Save().coins = 1999;
    Open();
    Play(0);
    EXPECT_EQ(Card("SolutionBtn/Label"), "Solution :   <color=\"#f44336\">2000</color>");
    EXPECT_TRUE(Active(std::string(CARD) + "SolutionBtn/Coin"));
    game.Click(std::string(CARD) + "SolutionBtn");
    game.Advance(0.5f);
    EXPECT_TRUE(Shown("Canvas/Toast"));
    EXPECT_EQ(TextOf("Canvas/Toast/Text"), "Not enough coins: you need 2000.");
    game.Advance(0.5f);
    // A refusal must leave no trace: coins, purchase flag and mode are as before, and the results
    // stay open under the shop, so the player can still buy afterwards.
    EXPECT_EQ(Save().coins, 1999);
    EXPECT_FALSE(Saved().isExplained);
    EXPECT_FALSE(Level().isInExplanationMode);
    EXPECT_TRUE(Shown("Canvas/ShopPan"));
    EXPECT_TRUE(Shown("Canvas/IQTestEndLevelMenu"));
}

TEST_F(IQTestResultsTest, TwoThousandCoinsBuyTheSolutionOnceAndItStaysFree) {
    Boot();
    // Exactly the price, which must be enough and leave 0.
    Save().coins = 2000;
    Open();
    Play(1);
    game.Click(std::string(CARD) + "SolutionBtn");
    game.Advance(1.0f);
    EXPECT_EQ(Save().coins, 0);
    EXPECT_TRUE(Saved().isExplained);
    // The purchase flag and the lowered balance are both checked on disk, as saving one without
    // the other would lose either the coins or the solution.
    EXPECT_TRUE(SavedFile()["iQTestSaveDataList"][0]["isExplained"]);
    EXPECT_EQ(SavedFile()["coins"], 0);
    EXPECT_TRUE(Level().isInExplanationMode);
    EXPECT_FALSE(Shown("Canvas/IQTestEndLevelMenu"));
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(Active("Canvas/BottomBar/SubmitButton"));
    EXPECT_TRUE(Active("Canvas/BottomBar/ExplanationButton"));

    // With no coins left, this run shows that an owned solution skips the balance check as well as
    // the charge.
    Open();  // a later run of the same test
    Play(0);
    EXPECT_EQ(Card("SolutionBtn/Label"), "Solution");
    EXPECT_FALSE(Active(std::string(CARD) + "SolutionBtn/Coin"));
    game.Click(std::string(CARD) + "SolutionBtn");
    game.Advance(1.0f);
    EXPECT_EQ(Save().coins, 0);
    EXPECT_TRUE(Level().isInExplanationMode);
}

TEST_F(IQTestResultsTest, ADuePromptWaitsUntilTheResultsHaveGoneToTheSolutions) {
    using economy::Rater;
    Boot();
    engine::Prefs::SetInt(Rater::FIRST_TIME_KEY, 1);
    engine::Prefs::SetInt(Rater::COUNTER_KEY, 1);  // due at the next occasion
    game.SetConnected(true);
    Save().coins = 2000;
    Open();
    Play(1);
    // Longer than the prompt's own delay, so it is the open results that hold it back and not the
    // time.
    game.Advance(Rater::SHOW_DELAY + 2.0f);
    EXPECT_TRUE(Shown("Canvas/IQTestEndLevelMenu"));
    EXPECT_FALSE(Active("Canvas/RaterPan"));
    game.Click(std::string(CARD) + "SolutionBtn");
    game.Advance(1.0f);
    ASSERT_FALSE(Shown("Canvas/IQTestEndLevelMenu"));
    // The full delay is waited again after the results have closed.
    game.Advance(Rater::SHOW_DELAY + 0.5f);
    EXPECT_TRUE(Shown("Canvas/RaterPan"));
    EXPECT_EQ(engine::Prefs::GetInt(Rater::COUNTER_KEY), 1) << "one occasion, counted once";
}

TEST_F(IQTestResultsTest, RestartOpensTheSameTestAfreshAndExitGoesHome) {
    Open(1);
    Play(3);
    game.Click(std::string(CARD) + "RestartBtn");
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::IQ_TEST);
    // Compares addresses, so the restart has to use the very same record of the second test (index
    // 1), not one that merely looks like it.
    EXPECT_EQ(Level().currentLevelData, &Level().iQTestDataController->iQTestLevelDatas->at(1));
    EXPECT_TRUE(Level().testTimer->isLevelActive);
    game.Advance(1.0f);
    Submit();
    game.Advance(RESULTS_SHOWN);
    game.PressBack();  // the open results: back leaves as their exit does
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::MAIN_MENU);
}

// Starts each test on the first question with the solution already bought. Should the purchase
// fail, the fatal assertion in SetUp keeps the test body from running on the wrong screen.
class IQTestExplanationTest : public IQTestResultsTest {
protected:
    // Question 1 answered right, question 2 wrong, question 3 left; the solution bought.
    void SetUp() override {
        Boot();
        Save().coins = 5000;
        Open();
        Play(1, 1);
        game.Click(std::string(CARD) + "SolutionBtn");
        game.Advance(1.0f);
        ASSERT_TRUE(Level().isInExplanationMode);
    }
};

TEST_F(IQTestExplanationTest, MarksShowTheRightAnswerAndAWrongChoiceWithATickAndACross) {
    // In page order, since the loop moves on with Next after each entry. The right answer is
    // marked on all three pages, and a cross appears only where a wrong answer was chosen.
    const struct {
        const char* question;
        bool chosenWrong;
    } pages[] = {{"right", false}, {"wrong", true}, {"unanswered", false}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.question);
        for (int i = 0; i < AnswerCount(); ++i) {
            const char* expected = i == RightAnswer()                       ? "right"
                                   : page.chosenWrong && i == WrongAnswer() ? "wrong"
                                                                            : "";
            EXPECT_EQ(Mark(i), expected) << i;
        }
        Next();
    }
    // The loop has paged three times, so this is the fourth question, which was never answered.
    EXPECT_EQ(Answer(RightAnswer()).correctionImg->color,
              iqtest::IQTestAnswerButtonHolder::CORRECT_MARK_COLOR);
}

// Every explanation the game ships, in both languages, fits the panel above its OK button.
TEST_F(IQTestExplanationTest, TheLongestShippedExplanationsFitThePanel) {
    // The panel is opened first so that the body is measured as the player sees it.
    game.Click("Canvas/BottomBar/ExplanationButton");
    game.Advance(0.5f);
    const engine::Text& body = *game.Find<engine::Text>("Canvas/ExplanationPan/Body");
    const engine::Vec2 size = body.rectTransform().Size();
    std::ifstream file(std::string(TAVRIN_SOURCE_DIR) + "/data/iqtests.json");
    const engine::JsonValue data = engine::JsonValue::parse(file);
    int checked = 0;
    for (const auto& test : data["iQTestLevelDatas"])
        for (const auto& question : test["iQTestCompleteQuestionData"])
            for (const char* key : {"ExplanationEn", "ExplanationFr"}) {
                const std::string text = question[key].get<std::string>();
                const float drawn = engine::BestFitFontSize(body, text, size, 1.0f);
                // Best fit stops at the label's minimum even if the text is still too long, so the
                // size it returns has to be tested again.
                EXPECT_TRUE(engine::TextFits(body, text, drawn, size, 1.0f)) << text;
                ++checked;
            }
    // An empty list would otherwise pass without a single text measured.
    EXPECT_GT(checked, 0);
}

TEST_F(IQTestExplanationTest, TapsChangeNothingAndTheExplanationPanelShowsTheQuestionsText) {
    const int wrong = WrongAnswer();
    TapAnswer(wrong);
    // Time enough for a highlight to fade in, had the tap been accepted.
    game.Advance(0.4f);
    EXPECT_FLOAT_EQ(Highlight(wrong), 0.0f);
    EXPECT_FALSE(Answer(wrong).iQTestAnswerButtonData->isSelected);
    EXPECT_EQ(Mark(RightAnswer()), "right");

    Next();
    game.Click("Canvas/BottomBar/ExplanationButton");
    game.Advance(0.5f);
    EXPECT_TRUE(Shown("Canvas/ExplanationPan"));
    EXPECT_EQ(TextOf("Canvas/ExplanationPan/Body"), "Explanation 2.");
    // Back closes the open panel first and leaves the screen only on the second press.
    game.PressBack();
    game.Advance(0.5f);
    EXPECT_FALSE(Shown("Canvas/ExplanationPan"));
    EXPECT_EQ(game.scene().currentScreen(), screens::IQ_TEST);
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::MAIN_MENU);
}

}  // namespace
