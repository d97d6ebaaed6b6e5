// The correction panel after a judged riddle and the end panel after the last one, which the
// rate prompt never covers.

#include <gtest/gtest.h>

#include <string>

#include "economy/Rater.h"
#include "engine/platform/Prefs.h"
#include "support/RiddleGame.h"

namespace {

using riddle_testing::RiddleGameTest;

constexpr const char* PANEL = "Canvas/RiddleCorrection";

class RiddleCorrectionTest : public RiddleGameTest {
protected:
    // Boots the game but opens no riddle, so that a test can change the save before OpenRiddle
    // loads the screen.
    void SetUp() override { Boot(); }

    // The panel has dropped and its buttons and coins have counted in.
    void WaitForThePanel() { game.Advance(1.2f); }
    // Its top edge: at the top of the screen when shown, above it when hidden.
    float PanelTop() {
        const engine::RectTransform& rect = game.FindObject(PANEL)->rectTransform();
        // Adds half the height to the centre: a panel 400 high at y = -200 has its top at 0 and is
        // in view, and at y = 200 its top is at 400, above the screen.
        return rect.anchoredPosition.y + rect.sizeDelta.y / 2.0f;
    }
    // Home is offered after every judgement, while next and restart exclude each other. A button
    // that is not offered is scaled to 0 and stays in the scene, so the scale is checked and not
    // the active flag.
    void ExpectButtons(bool next) {
        EXPECT_EQ(Scale(std::string(PANEL) + "/HomeBtn"), 1.0f);
        EXPECT_EQ(Scale(std::string(PANEL) + "/NextBtn"), next ? 1.0f : 0.0f);
        EXPECT_EQ(Scale(std::string(PANEL) + "/RestartBtn"), next ? 0.0f : 1.0f);
    }
};

TEST_F(RiddleCorrectionTest, AFirstRightAnswerCountsTwentyCoinsAndLeadsToTheNextRiddle) {
    OpenRiddle(0);
    EXPECT_GT(PanelTop(), 0.0f) << "out of view until a riddle is judged";
    Spell("ABC");
    WaitForThePanel();
    EXPECT_EQ(PanelTop(), 0.0f);
    EXPECT_EQ(Plays("sounds/end.wav"), 1);
    EXPECT_EQ(Text(std::string(PANEL) + "/Congrat"), "Awesome!");
    EXPECT_EQ(Text(std::string(PANEL) + "/Description"), "Right answer!");
    EXPECT_TRUE(Active(std::string(PANEL) + "/Coins"));
    EXPECT_EQ(Text(std::string(PANEL) + "/Coins/Sign"), "+");
    EXPECT_EQ(Text(std::string(PANEL) + "/Coins/Amount"), "20");
    ExpectButtons(true);
    game.Click(std::string(PANEL) + "/NextBtn");
    game.Click(std::string(PANEL) + "/NextBtn");  // a second tap while it leaves changes nothing
    game.Advance(DEALT);
    EXPECT_GT(PanelTop(), 0.0f);
    // Two clicks on the next button move only one riddle on. The number on screen counts from one,
    // so index 1 reads 2.
    EXPECT_EQ(Riddle().currentQuestionIndex, 1);
    EXPECT_EQ(Text("Canvas/TopBar/Number/Value"), "2");
    EXPECT_EQ(Slots(), "___");
}

TEST_F(RiddleCorrectionTest, AWrongAnswerToANewRiddleCountsFiveAndOffersARetry) {
    OpenRiddle(0);
    // The riddle has not been solved in this save, so a miss costs coins; sign and amount are
    // separate texts, here "-" and "5".
    Spell(WrongWord());
    WaitForThePanel();
    EXPECT_EQ(Text(std::string(PANEL) + "/Congrat"), "Oops!");
    EXPECT_EQ(Text(std::string(PANEL) + "/Description"), "Wrong answer");
    EXPECT_EQ(Text(std::string(PANEL) + "/Coins/Sign"), "-");
    EXPECT_EQ(Text(std::string(PANEL) + "/Coins/Amount"), "5");
    ExpectButtons(false);
    game.Click(std::string(PANEL) + "/RestartBtn");
    game.Advance(DEALT);
    // A retry stays on index 0 and deals the riddle again with empty slots.
    EXPECT_EQ(Riddle().currentQuestionIndex, 0);
    EXPECT_EQ(Slots(), "___");
}

TEST_F(RiddleCorrectionTest, ARiddleSolvedBeforeShowsNoCoins) {
    // Index 0 is marked as solved, so the right answer earns nothing a second time, yet it still
    // leads on to the next riddle.
    Save().lastSolvedRiddleIndex = 0;
    OpenRiddle(0);
    Spell("ABC");
    WaitForThePanel();
    EXPECT_FALSE(Active(std::string(PANEL) + "/Coins"));
    ExpectButtons(true);
}

TEST_F(RiddleCorrectionTest, HomeLeadsToTheMainMenu) {
    OpenRiddle(0);
    Spell("ABC");
    WaitForThePanel();
    game.Click(std::string(PANEL) + "/HomeBtn");
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), core::MAIN_MENU);
}

TEST_F(RiddleCorrectionTest, TheLastRiddleAnsweredRightOpensTheEndPanelInstead) {
    // Makes the last riddle the first unsolved one: its index is RIDDLE_COUNT - 1 and everything
    // up to RIDDLE_COUNT - 2 is solved. Solving it below must raise the saved index by one.
    Save().lastSolvedRiddleIndex = fixtures::RIDDLE_COUNT - 2;
    OpenRiddle(fixtures::RIDDLE_COUNT - 1);
    Spell(WrongWord());
    WaitForThePanel();
    EXPECT_EQ(PanelTop(), 0.0f) << "a miss on the last riddle offers a retry as any other";
    game.Click(std::string(PANEL) + "/RestartBtn");
    game.Advance(DEALT);
    // The word is read from the riddle on screen after the new deal, so the test does not depend
    // on which riddle comes last.
    Spell(Riddle().correctAnswer);
    WaitForThePanel();
    // The correction panel must stay out of view here, because the end panel takes its place.
    EXPECT_GT(PanelTop(), 0.0f);
    EXPECT_EQ(Scale("Canvas/RiddleEndPan"), 1.0f);
    EXPECT_EQ(Text("Canvas/RiddleEndPan/Card/Title"), "All riddles solved!");
    EXPECT_EQ(Save().lastSolvedRiddleIndex, fixtures::RIDDLE_COUNT - 1);
    // Its back key goes home.
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), core::MAIN_MENU);
}

TEST_F(RiddleCorrectionTest, ADuePromptWaitsBehindTheEndPanelWhereAnEarlierRiddleShowsIt) {
    using economy::Rater;
    engine::Prefs::SetInt(Rater::FIRST_TIME_KEY, 1);
    engine::Prefs::SetInt(Rater::COUNTER_KEY, 1);  // due at the next occasion
    // With a connection and a due counter, the end panel is the one thing left that can hold the
    // prompt back.
    game.SetConnected(true);
    Save().lastSolvedRiddleIndex = fixtures::RIDDLE_COUNT - 2;
    OpenRiddle(fixtures::RIDDLE_COUNT - 1);
    Spell(Riddle().correctAnswer);
    // Waits 1.5 s beyond the prompt's own delay, so a prompt that was on its way would be up by
    // now.
    game.Advance(Rater::SHOW_DELAY + 1.5f);
    EXPECT_EQ(Scale("Canvas/RiddleEndPan"), 1.0f);
    EXPECT_FALSE(Active("Canvas/RaterPan")) << "nothing covers the end of the collection";
    // The counter must not be used up by the occasion that was passed over, or the second half of
    // this test would have no prompt to show.
    EXPECT_EQ(engine::Prefs::GetInt(Rater::COUNTER_KEY), 1) << "still due";

    // This riddle already counts as solved, but it still ends in the correction panel, where the
    // prompt may appear.
    OpenRiddle(fixtures::RIDDLE_COUNT - 2);  // over a correction panel it comes as before
    Spell(Riddle().correctAnswer);
    game.Advance(Rater::SHOW_DELAY + 1.5f);
    EXPECT_TRUE(Active("Canvas/RaterPan"));
}

}  // namespace
